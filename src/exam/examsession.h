#pragma once

#include "answersheet.h"
#include "countdown.h"
#include "pageset.h"
#include "types.h"

#include <QObject>

// The examination in progress: which subject, its answer sheet, its countdown and the
// state that all four of its pages show alike.
class ExamSession : public QObject
{
    Q_OBJECT

public:
    explicit ExamSession(QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    Subject subject() const { return m_subject; }
    AnswerSheet &sheet() { return m_sheet; }
    const AnswerSheet &sheet() const { return m_sheet; }
    Countdown &countdown() { return m_countdown; }
    const PageSet &pages() const { return m_pages; }
    // The window of this run that shows question n.
    QString pageOf(int n) const;
    const Countdown &countdown() const { return m_countdown; }

    // A paper starts on the given pages: a fresh sheet and a full countdown, hand-in
    // reading "交卷".
    void begin(Subject subject, const PageSet &pages);
    // Leaving the paper by any way back.
    void end();

    // What the hand-in button of every page reads: "交卷" hands in, "返回" leaves.
    bool handInLeaves() const { return m_handInLeaves; }
    void setHandInLeaves(bool leaves);
    bool analysisButtonsVisible() const { return m_analysisVisible; }
    void setAnalysisButtonsVisible(bool visible);
    bool reminderVisible() const { return m_reminderVisible; }
    void setReminderVisible(bool visible);
    // Once the time is up the run is over: the pages stay for review, "返回" leaves, and
    // no answer, mark or grading changes any more.
    bool isTimeUp() const { return m_timeUp; }
    void endTime();

    // The latest grading: its score and the questions it found right, whose numbers the
    // pages paint until the next grading.
    void recordGrade(int scoreTenths, const QList<int> &correct);
    int scoreTenths() const { return m_scoreTenths; }
    bool isPaintedCorrect(int n) const { return m_paintedCorrect.contains(n); }

Q_SIGNALS:
    void stateChanged();
    // A grading was recorded, whatever its score.
    void graded();

private:
    AnswerSheet m_sheet;
    Countdown m_countdown;
    Subject m_subject = Subject::AccountingPractice;
    PageSet m_pages;
    bool m_active = false;
    bool m_handInLeaves = false;
    bool m_analysisVisible = true;
    bool m_reminderVisible = false;
    bool m_timeUp = false;
    int m_scoreTenths = 0;
    QList<int> m_paintedCorrect;
};
