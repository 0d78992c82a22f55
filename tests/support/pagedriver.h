#pragma once

#include "testcontext.h"

class ChapterWindow;
class PracticePage;
class QLabel;
class QuestionArea;
class QuestionPage;
class QWidget;
class ResultWindow;

// A test's program with its pages driven as the candidate drives them: clicks on the
// page on screen, by object name where the page has no accessor. A helper that finds
// nothing to click records a failure and clicks nothing, so a test stops on a failed
// check rather than on a null page; starts return whether they worked, for the test's
// own QVERIFY (the practice road's return what they reached, or null).
struct PageDriver : TestContext
{
    using TestContext::TestContext;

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

    // The practice road: the subject's chapter window, entered from the main menu through
    // the subject chooser.
    ChapterWindow *enterChapters(Subject subject);
    // Chooses the chapter by a click on its option and the section by making it the list's
    // current row, which runs the same handler as the candidate's click.
    static void chooseSection(ChapterWindow *window, int chapter, int position);
    // The single-choice practice page of that section, started from its chapter window.
    PracticePage *startPractice(Subject subject, int chapter, int position);
    // The practice page on screen, if any.
    PracticePage *practicePage();
    // A click on the practice page's button of that kind; the practice page then on screen.
    PracticePage *switchTo(SectionKind kind);

    // The question text and the verdict of the practice or examination page on screen.
    QString question();
    QString verdict();
    // The text of the hint and of the analysis window, "" when it is not on screen.
    QString hint();
    QString analysis();

private:
    QuestionArea *area();
};

// A click on the button of that object name inside parent.
void clickButton(QWidget *parent, const char *objectName);
