#include "loginwindow.h"

#include "shellcontext.h"
#include "candidatenotice.h"
#include "examsubjectchooser.h"
#include "messageservice.h"
#include "screen.h"
#include "windowregistry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

LoginWindow::LoginWindow(ShellContext &context)
    : AppWindow(context, Id)
    , m_shell(context)
    , m_ticket(new QLineEdit)
    , m_id(new QLineEdit)
{
    // The login's title bar carries no text; an empty title would carry the program's name.
    setWindowTitle(QStringLiteral(" "));
    Screen::setClientSize(this, 7785, 5925);
    Screen::setBackground(this, 0x00FFC0C0);

    auto *title = Screen::label(this, QStringLiteral("Label7"),
                            QStringLiteral("全国会计专业技术资格无纸化考试考生答题系统 "),
                            Screen::rect(240, 360, 7305, 495));
    title->setFont(Screen::font(Screen::Hei, 14.25, true));
    title->setAlignment(Qt::AlignCenter);
    Screen::setForeground(title, 0x00FF0000);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(Screen::rect(960, 1320, 5895, 2655));
    frame->setFrameShape(QFrame::Box);

    const struct { const char *name; const char *text; int top; QLineEdit *field; const char *fieldName; } rows[] = {
        {.name = "Label8", .text = "准考证号：", .top = 1800, .field = m_ticket, .fieldName = "Text1"},
        {.name = "Label9", .text = "证件号：", .top = 2520, .field = m_id, .fieldName = "Text2"},
    };
    for (const auto &row : rows) {
        auto *caption = Screen::label(this, QLatin1String(row.name), QString::fromUtf8(row.text),
                                  Screen::rect(1320, row.top + 60, 1335, 315));
        caption->setFont(Screen::font(Screen::Song, 10.5));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.field->setParent(this);
        row.field->setObjectName(QLatin1String(row.fieldName));
        row.field->setGeometry(Screen::rect(2760, row.top, 3615, 405));
    }

    auto *login = Screen::button(this, QStringLiteral("Command1"), QStringLiteral("登 录"),
                                 Screen::rect(2520, 3240, 1215, 495), Screen::font(Screen::Kai, 10.5, true));
    connect(login, &QPushButton::clicked, this, &LoginWindow::logIn);

    auto *resetButton = Screen::button(this, QStringLiteral("Command2"), QStringLiteral("重置"),
                                       Screen::rect(4200, 3240, 1215, 495), Screen::font(Screen::Kai, 10.5, true));
    connect(resetButton, &QPushButton::clicked, this, &LoginWindow::reset);

    Screen::label(this, QStringLiteral("Label10"),
              QStringLiteral("说明：请使用准考证号：") + context.settings.ticketNumber + QStringLiteral("，证件号：")
                  + context.settings.idNumber,
              Screen::rect(240, 4680, 7305, 375));

    setTabOrder(m_ticket, m_id);
    setTabOrder(m_id, login);
    setTabOrder(login, resetButton);
    m_ticket->setFocus();
}

void LoginWindow::logIn()
{
    if (m_ticket->text() == m_shell.settings.ticketNumber && m_id->text() == m_shell.settings.idNumber) {
        auto *notice = m_context.windows->touchAs<CandidateNotice>(CandidateNotice::Id);
        notice->timer()->start();
        m_context.windows->show(CandidateNotice::Id);
        unloadSelf();
        return;
    }
    const auto answer = m_context.messages->show(this, Screen::ProgramName,
                                                 QStringLiteral("您输入的准考证号或证件号不正确，请修改或重新输入？"),
                                                 MessageService::Buttons::YesNo, MessageService::Icon::Exclamation);
    if (answer == MessageService::Answer::Yes) {
        m_ticket->clear();
        m_id->clear();
    }
    m_ticket->setFocus();
}

void LoginWindow::reset()
{
    m_ticket->clear();
    m_id->clear();
    m_ticket->setFocus();
}

void LoginWindow::closeByBox()
{
    m_context.windows->unload(CandidateNotice::Id);
    unloadSelf();
    m_context.windows->show(ExamSubjectChooser::Id);
}
