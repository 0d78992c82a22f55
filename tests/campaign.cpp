#include "campaign.h"

#include "answerpanel.h"
#include "appwindow.h"
#include "campaignprogram.h"
#include "candidatenotice.h"
#include "examflow.h"
#include "practicepage.h"
#include "questionarea.h"
#include "questionpage.h"
#include "resultwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

// The program's own timers are parked: the campaign lets time pass by calling the ticks
// they would call, so that a seed replays the same steps.
constexpr std::chrono::hours Parked{24};
constexpr std::size_t StepsKept = 30;
// Answers given inside a step beyond the campaign's events before it counts as stuck.
constexpr int InsideTurnsLimit = 1000;

// The paper in progress has run out of time: its countdown stands at zero.
bool timeIsUp(const ExamSession &session)
{
    return session.isActive() && session.countdown().remaining() == 0;
}

// Notices the program asking to end. A quit asked for inside a step is the candidate's
// "退出"; Qt's own quit after the last window closed arrives later and is not one.
class QuitWatch : public QObject
{
public:
    QuitWatch(Campaign &campaign, const int &stepDepth)
        : m_campaign(campaign)
        , m_stepDepth(stepDepth)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && m_stepDepth > 0)
            m_campaign.noteQuitAsked();
        return false;
    }

private:
    Campaign &m_campaign;
    const int &m_stepDepth;
};

// A crash ends the test before any check can report it. The steps that led to it are kept
// written out, ready for a signal handler, which may do no more than write them; Qt
// Test's own handler then reports the crash as usual.
class CrashNote
{
public:
    CrashNote()
    {
        for (std::size_t i = 0; i < std::size(Signals); ++i) {
            struct sigaction action = {};
            action.sa_handler = &CrashNote::handle;
            sigemptyset(&action.sa_mask);
            sigaction(Signals[i], &action, &s_previous[i]);
        }
    }
    ~CrashNote()
    {
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            sigaction(Signals[i], &s_previous[i], nullptr);
    }
    CrashNote(const CrashNote &) = delete;
    CrashNote &operator=(const CrashNote &) = delete;

    // Two buffers, so that the handler never reads one being written.
    static void keep(const QByteArray &text)
    {
        const int next = 1 - s_current;
        s_lengths[next] = std::min(std::size_t(text.size()), sizeof s_buffers[next]);
        std::memcpy(s_buffers[next], text.constData(), s_lengths[next]);
        s_current = next;
    }

private:
    static constexpr int Signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

    static void handle(int signal)
    {
        const int current = s_current;
        [[maybe_unused]] const auto written = write(STDERR_FILENO, s_buffers[current], s_lengths[current]);
        for (std::size_t i = 0; i < std::size(Signals); ++i) {
            if (Signals[i] == signal)
                sigaction(signal, &s_previous[i], nullptr);
        }
        raise(signal);
    }

    static inline char s_buffers[2][16384];
    static inline std::size_t s_lengths[2] = {};
    static inline volatile sig_atomic_t s_current = 0;
    static inline struct sigaction s_previous[std::size(Signals)] = {};
};

} // namespace

Campaign::Campaign(quint32 seed, int events)
    : m_seed(seed)
    , m_events(events)
    , m_random(seed)
    , m_quitWatch(std::make_unique<QuitWatch>(*this, m_depth))
    , m_input(*this)
{
    QCoreApplication::instance()->installEventFilter(m_quitWatch.get());
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    QObject::connect(&m_next, &QTimer::timeout, &m_next, [this] { step(); });
    // A step that never returns to the event loop cannot be caught here; one that waits
    // in a loop of its own (a dialog or menu run modally) can.
    m_watchdog.setInterval(250);
    QObject::connect(&m_watchdog, &QTimer::timeout, &m_watchdog, [this] { watch(); });
}

Campaign::~Campaign() = default;

void Campaign::run()
{
    const CrashNote crashNote;
    m_watchdog.start();
    while (m_done < m_events && !failed()) {
        startProgram();
        m_next.start();
        QApplication::exec();
        m_next.stop();
        if (!m_stopping) {
            if (m_quitAsked)
                log(QStringLiteral("      the program ends"));
            else
                m_failure = QStringLiteral("the program ended without “退出”");
        }
        endProgram();
    }
    m_watchdog.stop();
}

void Campaign::startProgram()
{
    ++m_starts;
    m_stopping = false;
    m_quitAsked = false;
    log(QStringLiteral("#%1 the program starts").arg(m_done));
    m_program = std::make_unique<Program>(*this, m_starts % 2 == 1);
    m_known = m_program->windows.ids();
    QObject::connect(&m_program->session.countdown(), &Countdown::timeUp, &m_program->session, [this] { ++m_timeUps; });
    m_gradingsAfterTime = 0;
    QObject::connect(&m_program->session, &ExamSession::graded, &m_program->session, [this] {
        if (m_program->session.countdown().remaining() == 0) {
            ++m_gradingsAfterTime;
            log(QStringLiteral("      graded with the time up"));
        }
    });
    parkTimers();
    noteVisibleWindows();
}

void Campaign::endProgram()
{
    // Windows that unloaded themselves go while what they were built with is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Campaign::log(const QString &line)
{
    m_steps.push_back(line);
    while (m_steps.size() > StepsKept)
        m_steps.pop_front();
    CrashNote::keep((QStringLiteral("\nthe program crashed, ") + stepsText() + QLatin1Char('\n')).toUtf8());
}

void Campaign::step()
{
    if (m_depth > 0)
        return answerInside();
    if (m_quitAsked) {
        // Still here, so "退出" did not end the program.
        ++m_quitsThatDidNotEnd;
        m_quitAsked = false;
        log(QStringLiteral("      the program goes on after “退出”"));
    }
    if (const QString broken = brokenRule(); !broken.isEmpty())
        return fail(broken);
    noteRunState();
    if (m_done >= m_events) {
        m_stopping = true;
        QCoreApplication::exit(0);
        return;
    }
    ++m_done;
    turn(false);
    if (failed())
        return;
    parkTimers();
    noteVisibleWindows();
    m_next.start();
}

void Campaign::answerInside()
{
    // The step is waiting in a loop of its own, a menu run modally: the candidate answers
    // it. The next turn stays due for as long as that loop runs.
    if (++m_done > m_events + InsideTurnsLimit)
        return fail(QStringLiteral("a step waits in a loop that no input ends"));
    turn(true);
}

void Campaign::turn(bool inside)
{
    ++m_depth;
    m_turnClock.start();
    m_next.start();
    m_input.act(inside);
    --m_depth;
    if (!inside)
        m_next.stop();
    if (failed())
        return;
    // Measured from the candidate's last input, which may have been given inside the step.
    const qint64 ms = m_turnClock.elapsed();
    m_slowestMs = qMax(m_slowestMs, ms);
    if (ms > StepLimitMs)
        fail(QStringLiteral("the step took %1 ms").arg(ms));
}

void Campaign::watch()
{
    if (m_depth > 0 && m_turnClock.elapsed() > StepLimitMs)
        fail(QStringLiteral("the step has not returned after %1 ms").arg(m_turnClock.elapsed()));
}

void Campaign::fail(const QString &what)
{
    if (failed())
        return;
    m_failure = what;
    m_stopping = true;
    // Leaves every event loop, a modal one that a step is stuck in too.
    QCoreApplication::exit(1);
}

QString Campaign::report() const
{
    return m_failure + QLatin1Char('\n') + stepsText();
}

QString Campaign::stepsText() const
{
    QString text = QStringLiteral("seed %1, event %2 of %3, program start %4; the last steps:\n")
                       .arg(m_seed)
                       .arg(m_done)
                       .arg(m_events)
                       .arg(m_starts);
    for (const QString &line : m_steps)
        text += QStringLiteral("  ") + line + QLatin1Char('\n');
    text += QStringLiteral("replay with TESSIVO_CAMPAIGN_SEEDS=%1 TESSIVO_CAMPAIGN_EVENTS=%2").arg(m_seed).arg(m_done);
    return text;
}

QString Campaign::brokenRule() const
{
    const WindowRegistry &windows = m_program->windows;
    const ExamSession &session = m_program->session;

    const QList<QWidget *> shown = m_input.visibleWindows();
    if (std::none_of(shown.cbegin(), shown.cend(), [](QWidget *w) { return qobject_cast<AppWindow *>(w); }))
        return QStringLiteral("no window is visible");

    // A paper's pages, its answer sheet and its result window live and go together.
    const QStringList runPages = session.pages().pages();
    for (const QString &id : m_known) {
        if (windows.findAs<QuestionPage>(id) && (!session.isActive() || !runPages.contains(id)))
            return QStringLiteral("the page %1 is open outside the run of its paper").arg(id);
    }
    const bool runOpen = windows.isLoaded(ResultWindow::Id)
                         || std::any_of(runPages.cbegin(), runPages.cend(),
                                        [&windows](const QString &id) { return windows.isLoaded(id); });
    if (session.isActive() && !runOpen)
        return QStringLiteral("a paper is in progress with none of its windows left");
    if (!session.isActive()) {
        for (int n = 1; n <= 61; ++n) {
            if (session.sheet().isAnswered(n) || session.sheet().isMarked(n))
                return QStringLiteral("the answer sheet of a finished paper still holds question %1").arg(n);
        }
        if (session.countdown().isRunning())
            return QStringLiteral("the countdown of a finished paper still runs");
        if (runOpen)
            return QStringLiteral("the result window outlives its paper");
    }

    // Once the time is up its pages are for reading: nothing on them answers or marks,
    // and the grading the time-up made is the last.
    if (timeIsUp(session)) {
        for (const QString &id : runPages) {
            const auto *page = windows.findAs<QuestionPage>(id);
            if (!page || !page->isVisible())
                continue;
            const AnswerPanel *answers = page->answers();
            for (int i = 0; i < answers->buttonCount(); ++i) {
                if (answers->button(i)->isEnabled())
                    return QStringLiteral("the time is up and the page %1 is on screen with its answer control %2 enabled")
                        .arg(id, answers->button(i)->objectName());
            }
            if (page->markBox() && page->markBox()->isEnabled())
                return QStringLiteral("the time is up and the page %1 is on screen with “标记” (%2) enabled")
                    .arg(id, page->markBox()->objectName());
        }
    }
    if (m_gradingsAfterTime > 1)
        return QStringLiteral("the paper was graded %1 times after its time was up").arg(m_gradingsAfterTime);

    // A practice page stays inside its own set, whatever was clicked at either end.
    for (const PracticePageDesign &design : PracticePages::designs()) {
        const auto *page = windows.findAs<PracticePage>(design.id);
        if (!page || !page->isVisible())
            continue;
        const PracticeRun &run = page->run();
        if (run.current() < (run.isEmpty() ? 0 : 1) || run.current() > run.size())
            return QStringLiteral("the practice page %1 shows question %2 of a set of %3")
                .arg(design.id)
                .arg(run.current())
                .arg(run.size());
    }
    return {};
}

void Campaign::noteRunState()
{
    const ExamSession &session = m_program->session;
    if (!timeIsUp(session)) {
        m_gradingsAfterTime = 0;
        return;
    }
    ++m_stepsAfterTimeUp;
    const QStringList runPages = session.pages().pages();
    if (std::any_of(runPages.cbegin(), runPages.cend(), [this](const QString &id) {
            const AppWindow *page = m_program->windows.find(id);
            return page && page->isVisible();
        }))
        ++m_reviewSteps;
}

void Campaign::notePracticeEndClick(QWidget *widget)
{
    const auto *page = qobject_cast<PracticePage *>(widget->window());
    if (!page || page->run().isEmpty())
        return;
    const PracticeRun &run = page->run();
    if (widget == page->area()->previousButton() && run.current() == 1)
        ++m_practiceFirstClicks;
    if (widget == page->area()->nextButton() && run.current() == run.size())
        ++m_practiceLastClicks;
}

void Campaign::parkTimers()
{
    QList<QTimer *> timers;
    if (auto *clock = m_program->windows.findChild<ExamClock *>())
        timers << clock->timer();
    if (auto *notice = m_program->windows.findAs<CandidateNotice>(CandidateNotice::Id))
        timers << notice->timer();
    for (QTimer *timer : timers) {
        if (timer->intervalAsDuration() != Parked)
            timer->setInterval(Parked);
    }
}

void Campaign::noteVisibleWindows()
{
    for (QWidget *window : m_input.visibleWindows()) {
        if (auto *appWindow = qobject_cast<AppWindow *>(window))
            m_reached.insert(appWindow->id());
    }
}
