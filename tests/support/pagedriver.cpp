#include "pagedriver.h"

#include "analysiswindow.h"
#include "answerkeyformat.h"
#include "answerpanel.h"
#include "chapterwindow.h"
#include "examflow.h"
#include "hintwindow.h"
#include "mainmenu.h"
#include "numbergrid.h"
#include "practicepage.h"
#include "questionarea.h"
#include "questionpage.h"
#include "resultwindow.h"
#include "practicesubjectchooser.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

bool PageDriver::start(Subject subject, bool examMode)
{
    return examMode ? startExamination(subject) : startTraining(subject);
}

QuestionPage *PageDriver::page()
{
    return ExamFlow::visiblePage(context);
}

int PageDriver::current() const
{
    return context.store.currentQuestion();
}

ResultWindow *PageDriver::result()
{
    return windows.findAs<ResultWindow>(ResultWindow::Id);
}

QLabel *PageDriver::cell(int n)
{
    QuestionPage *onScreen = page();
    return onScreen && onScreen->grid() ? onScreen->grid()->cell(n) : nullptr;
}

void PageDriver::choose(int option)
{
    QuestionPage *onScreen = page();
    QVERIFY2(onScreen, "no page on screen");
    QVERIFY(option < onScreen->answers()->buttonCount());
    onScreen->answers()->button(option)->click();
}

void PageDriver::answerWith(const QString &answer)
{
    QuestionPage *onScreen = page();
    QVERIFY2(onScreen, "no page on screen");
    AnswerPanel *panel = onScreen->answers();
    for (int i = 0; i < panel->buttonCount(); ++i) {
        QAbstractButton *button = panel->button(i);
        const QString value = panel->kind() == SectionKind::TrueFalse
                                  ? (i == 0 ? AnswerKeyFormat::True : AnswerKeyFormat::False)
                                  : QString(QChar(u'A' + i));
        if (answer.contains(value) != button->isChecked())
            button->click();
    }
}

void PageDriver::mark()
{
    QuestionPage *onScreen = page();
    QVERIFY2(onScreen && onScreen->markBox(), "no mark box on screen");
    onScreen->markBox()->click();
}

void PageDriver::go(int n)
{
    QuestionPage *onScreen = page();
    QVERIFY2(onScreen && onScreen->grid() && onScreen->grid()->cell(n), "no such number cell on screen");
    QTest::mouseClick(onScreen->grid()->cell(n), Qt::LeftButton);
}

void PageDriver::press(const QString &objectName)
{
    QuestionPage *onScreen = page();
    QVERIFY2(onScreen, "no page on screen");
    if (auto *button = onScreen->findChild<QAbstractButton *>(objectName)) {
        button->click();
        return;
    }
    auto *label = onScreen->findChild<QLabel *>(objectName);
    QVERIFY2(label, qPrintable(objectName));
    QTest::mouseClick(label, Qt::LeftButton);
}

ChapterWindow *PageDriver::enterChapters(Subject subject)
{
    windows.show(MainMenu::Id);
    clickButton(windows.find(MainMenu::Id), "Command1");
    auto *chooser = windows.findAs<PracticeSubjectChooser>(PracticeSubjectChooser::Id);
    if (!chooser)
        return nullptr;
    (subject == Subject::AccountingPractice ? chooser->accountingOption() : chooser->lawOption())->click();
    clickButton(chooser, "Command4");
    settle();
    return windows.findAs<ChapterWindow>(ChapterWindow::idOf(subject));
}

void PageDriver::chooseSection(ChapterWindow *window, int chapter, int position)
{
    window->chapterOption(chapter)->click();
    window->sectionList()->setCurrentRow(position);
}

PracticePage *PageDriver::startPractice(Subject subject, int chapter, int position)
{
    ChapterWindow *window = enterChapters(subject);
    if (!window)
        return nullptr;
    chooseSection(window, chapter, position);
    clickButton(window, "Command1");
    return practicePage();
}

PracticePage *PageDriver::practicePage()
{
    for (const PracticePageDesign &design : PracticePages::designs()) {
        auto *p = windows.findAs<PracticePage>(design.id);
        if (p && p->isVisible())
            return p;
    }
    return nullptr;
}

PracticePage *PageDriver::switchTo(SectionKind kind)
{
    PracticePage *from = practicePage();
    if (!from)
        return nullptr;
    from->typeButton(kind)->click();
    settle();
    return practicePage();
}

QuestionArea *PageDriver::area()
{
    if (PracticePage *practice = practicePage())
        return practice->area();
    QuestionPage *onScreen = page();
    return onScreen ? onScreen->area() : nullptr;
}

QString PageDriver::question()
{
    QuestionArea *onScreen = area();
    return onScreen ? onScreen->textBox()->toPlainText() : QString();
}

QString PageDriver::verdict()
{
    QuestionArea *onScreen = area();
    return onScreen ? onScreen->feedback()->text() : QString();
}

QString PageDriver::hint()
{
    auto *window = windows.findAs<HintWindow>(HintWindow::Id);
    return window && window->isVisible() ? window->text() : QString();
}

QString PageDriver::analysis()
{
    auto *window = windows.findAs<AnalysisWindow>(AnalysisWindow::Id);
    return window && window->isVisible() ? window->text() : QString();
}

void clickButton(QWidget *parent, const char *objectName)
{
    auto *button = parent->findChild<QAbstractButton *>(QLatin1String(objectName));
    QVERIFY2(button, objectName);
    button->click();
}
