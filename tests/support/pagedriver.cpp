#include "pagedriver.h"

#include "answerkeyformat.h"
#include "answerpanel.h"
#include "examflow.h"
#include "numbergrid.h"
#include "questionpage.h"
#include "resultwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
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

void clickButton(QWidget *parent, const char *objectName)
{
    auto *button = parent->findChild<QAbstractButton *>(QLatin1String(objectName));
    QVERIFY2(button, objectName);
    button->click();
}
