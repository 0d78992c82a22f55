#pragma once

#include "campaign.h"
#include "mainmenu.h"
#include "messageservice.h"
#include "programparts.h"
#include "testcontext.h"

#include <QRandomGenerator>

// Answers every message box at random, as a candidate who reads none of them would.
class AnsweringMessages : public MessageService
{
public:
    explicit AnsweringMessages(Campaign &campaign)
        : m_campaign(campaign)
    {
    }

    Answer show(QWidget *, const QString &title, const QString &text, Buttons buttons, Icon) override
    {
        const Answer answer = buttons == Buttons::Ok ? Answer::Ok
                              : m_campaign.random().bounded(2) ? Answer::Yes
                                                               : Answer::No;
        m_campaign.log(QStringLiteral("      box %1“%2” answered %3")
                           .arg(title.isEmpty() ? QString() : title + QStringLiteral(": "), text,
                                answer == Answer::Ok    ? QStringLiteral("确定")
                                : answer == Answer::Yes ? QStringLiteral("是")
                                                        : QStringLiteral("否")));
        return answer;
    }

private:
    Campaign &m_campaign;
};

// A program as main builds it: the one wiring list, the main menu on screen. Only what
// cannot run in a test differs: message boxes are answered, links are not opened, the
// settings are the built-in ones rather than this machine's, and every other program
// reads the test papers, so that small fixture papers are walked as well as shipped ones.
struct Program
{
    Program(Campaign &campaign, bool testPapers)
        : messages(campaign)
    {
        if (testPapers)
            context.papers = PaperLibrary(FixturePapers);
        context.openUrl = [&campaign](const QUrl &url) { campaign.log(QStringLiteral("      opens ") + url.toString()); };
        context.endProgram = [&campaign] {
            campaign.noteQuitAsked();
            QCoreApplication::exit(0);
        };
        windows.show(MainMenu::Id);
    }

    AnsweringMessages messages;
    ProgramParts parts{messages};
    ShellContext &context = parts.context;
    ExamSession &session = parts.session;
    WindowRegistry &windows = parts.windows;
};
