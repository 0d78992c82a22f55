#pragma once

#include "campaigninput.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>

class QWidget;
struct Program;

// One seeded run of random candidate input against the whole program, started as main
// starts it: clicks, double and right clicks, keys, typing, close boxes, message-box
// answers and the passing of time, on whatever window is on screen, popup menus
// included. After every step it checks what must always hold; the first failure ends
// the run and is kept with the steps that led to it, in words, for a replay.
class Campaign
{
public:
    // Longer than any step is allowed to take.
    static constexpr int StepLimitMs = 2000;

    Campaign(quint32 seed, int events);
    ~Campaign();

    // Runs the events inside the application's event loop, starting the program again
    // whenever "退出" ends it.
    void run();

    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    // The failure with the seed, the event it happened on and the last steps.
    QString report() const;
    // The seed, the event reached and the last steps.
    QString stepsText() const;
    const QSet<QString> &reachedWindows() const { return m_reached; }
    // The ids every program of the run could load.
    const QStringList &knownWindows() const { return m_known; }
    // How often "退出" was clicked and left the program running.
    int quitsThatDidNotEnd() const { return m_quitsThatDidNotEnd; }
    int programStarts() const { return m_starts; }
    int timeUps() const { return m_timeUps; }
    // Steps after which a paper whose time is up was still open, and those of them with one
    // of its pages on screen: where the checks of a finished time act.
    int stepsAfterTimeUp() const { return m_stepsAfterTimeUp; }
    int reviewSteps() const { return m_reviewSteps; }
    // Clicks on "上一题" on the first question and on "下一题" on the last of a practice
    // set: where a page could leave its set.
    int practiceFirstClicks() const { return m_practiceFirstClicks; }
    int practiceLastClicks() const { return m_practiceLastClicks; }
    qint64 slowestStepMs() const { return m_slowestMs; }

    // Called by the program's message boxes and by the quit watch.
    void log(const QString &line);
    void noteQuitAsked() { m_quitAsked = true; }
    QRandomGenerator &random() { return m_random; }

private:
    // The input reads the seed's random numbers, logs its steps under the event's number,
    // reaches the program and notes where the checks act.
    friend class CampaignInput;

    void startProgram();
    void endProgram();
    void step();
    void answerInside();
    void turn(bool inside);
    void watch();
    void fail(const QString &what);
    // The checks that hold after every step; empty when they all hold.
    QString brokenRule() const;
    // Counts where the checks acted, and forgets the gradings of a time that is over.
    void noteRunState();
    void notePracticeEndClick(QWidget *widget);
    void parkTimers();
    void noteVisibleWindows();

    const quint32 m_seed;
    const int m_events;
    QRandomGenerator m_random;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<QObject> m_quitWatch;
    CampaignInput m_input;
    QTimer m_next;
    QTimer m_watchdog;
    QElapsedTimer m_turnClock;
    // How many steps are running, one inside the other while a step waits in a loop of its own.
    int m_depth = 0;
    bool m_stopping = false;
    bool m_quitAsked = false;
    int m_done = 0;
    int m_starts = 0;
    int m_quitsThatDidNotEnd = 0;
    int m_timeUps = 0;
    // Gradings since the countdown of the paper in progress reached zero, the time-up's own
    // included.
    int m_gradingsAfterTime = 0;
    int m_stepsAfterTimeUp = 0;
    int m_reviewSteps = 0;
    int m_practiceFirstClicks = 0;
    int m_practiceLastClicks = 0;
    qint64 m_slowestMs = 0;
    QString m_failure;
    std::deque<QString> m_steps;
    QSet<QString> m_reached;
    QStringList m_known;
};
