#pragma once

#include "testcontext.h"

class QLabel;
class QuestionPage;
class QWidget;
class ResultWindow;

// A test's program with its pages driven as the candidate drives them: clicks on the
// page on screen, by object name where the page has no accessor. A helper that finds
// nothing to click records a failure and clicks nothing, so a test stops on a failed
// check rather than on a null page; starts return whether they worked, for the test's
// own QVERIFY.
struct PageDriver : TestContext
{
    // A training or an examination start of the subject's paper 1.
    bool start(Subject subject = Subject::AccountingPractice, bool examMode = false);

    // The page of the run now on screen, if any.
    QuestionPage *page();
    int current() const;
    ResultWindow *result();
    // The number cell of question n on the page on screen, if any.
    QLabel *cell(int n);

    void choose(int option);
    // Ticks exactly the given answer ("" for none), as the candidate would.
    void answerWith(const QString &answer);
    void mark();
    // A click on the number cell of question n.
    void go(int n);
    // A click on a button or on a label (tabs, number cells) of the page on screen.
    void press(const QString &objectName);
};

// A click on the button of that object name inside parent.
void clickButton(QWidget *parent, const char *objectName);
