#include "programtimes.h"

#include "examflow.h"
#include "chapterwindow.h"
#include "examsession.h"
#include "messageservice.h"
#include "papercatalogue.h"
#include "mainmenu.h"
#include "modechooser.h"
#include "paperchooser.h"
#include "paperlayout.h"
#include "paperstart.h"
#include "practicepage.h"
#include "mockexamination.h"
#include "questionarea.h"
#include "questionpage.h"
#include "programparts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int Runs = 20;
constexpr Subject TimedSubject = Subject::AccountingPractice;

// No box is expected on these roads; one that came would say Ok or Yes without waiting.
class SilentMessages : public MessageService
{
public:
    Answer show(QWidget *, const QString &, const QString &, Buttons buttons, Icon) override
    {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
};

// The program as main wires it, with the shipped papers.
struct Program
{
    Program() { context.openUrl = [](const QUrl &) {}; }

    SilentMessages messages;
    ProgramParts parts{messages};
    ShellContext &context = parts.context;
    WindowRegistry &windows = parts.windows;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Counts the paint events that reach each window's widgets.
class PaintCounter : public QObject
{
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int total = 0;
    QHash<const QWidget *, int> byWindow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++total;
            ++byWindow[static_cast<QWidget *>(watched)->window()];
        }
        return false;
    }
};

// What the candidate waits for, from the click until the page is painted: the click's
// work, what it left for the event loop (showing and hiding, layouts), and every widget of
// the page whose look changed painted into the window's back buffer and that buffer handed
// to the window system; the event loop runs until a round paints nothing more. Not in the
// figure: the window system putting the buffer on the display at its next frame. A click
// after which nothing of the page painted is not a move to time: empty.
std::optional<double> timedUntilPainted(const std::function<void()> &click, const std::function<QWidget *()> &page)
{
    PaintCounter paints;
    QElapsedTimer timer;
    timer.start();
    click();
    for (int before = -1; before != paints.total;) {
        before = paints.total;
        QCoreApplication::processEvents();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    QWidget *shown = page();
    if (!shown || !shown->isVisible() || paints.byWindow.value(shown) == 0)
        return std::nullopt;
    return ms;
}

std::optional<double> timed(Program &program, const std::function<void()> &click)
{
    return timedUntilPainted(click, [&program]() -> QWidget * { return ExamFlow::visiblePage(program.context); });
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool startPaper(Program &program)
{
    const bool started = PaperStart::startTraining(program.context, TimedSubject, PaperCatalogue::FirstPaper,
                                                   mockExaminationPages(TimedSubject));
    settle();
    return started;
}

std::optional<double> clickNext(Program &program)
{
    QuestionPage *page = ExamFlow::visiblePage(program.context);
    return timed(program, [page] { page->area()->nextButton()->click(); });
}

// Adds a figure to the list; false when there was none.
bool add(QList<double> &figures, std::optional<double> figure)
{
    if (figure)
        figures << *figure;
    return figure.has_value();
}

} // namespace

ProgramTimes timeProgram()
{
    ProgramTimes times;
    const PaperLayout::Section single = PaperLayout::section(TimedSubject, SectionKind::SingleChoice);

    // "确定" on the paper chooser of a program that has not read the paper yet.
    QList<double> starts;
    for (int i = 0; i < Runs; ++i) {
        Program program;
        program.windows.show(PaperChooser::Id);
        settle();
        auto *ok = program.windows.find(PaperChooser::Id)->findChild<QPushButton *>(QStringLiteral("Command2"));
        if (!add(starts, timed(program, [ok] { ok->click(); })) || program.context.store.currentQuestion() != 1)
            return {};
    }
    times.paperStart = median(starts);

    Program program;
    QList<double> moves;
    QList<double> firstHandOvers;
    QList<double> laterHandOvers;
    for (int i = 0; i < Runs; ++i) {
        if (!startPaper(program))
            return {};
        for (int n = single.first; n < single.last; ++n) {
            if (!add(moves, clickNext(program)))
                return {};
        }
        // The next section's page is built when the candidate first reaches it.
        if (!add(firstHandOvers, clickNext(program)) || program.context.store.currentQuestion() != single.last + 1)
            return {};
        ExamFlow::moveTo(program.context, single.last);
        settle();
        if (!add(laterHandOvers, clickNext(program)))
            return {};
        PaperStart::leavePaper(program.context);
        settle();
    }
    times.move = median(moves);
    times.firstHandOver = median(firstHandOvers);
    times.laterHandOver = median(laterHandOvers);

    // Opening a practice page: from the chapter window's start button to the page's first
    // question on screen, and back to the chapter window between runs.
    QList<double> openings;
    for (int run = 0; run < Runs; ++run) {
        program.windows.show(ChapterWindow::AccountingId);
        AppWindow *chapters = program.windows.find(ChapterWindow::AccountingId);
        auto *start = chapters ? chapters->findChild<QPushButton *>(QStringLiteral("Command1")) : nullptr;
        if (!start)
            return times;
        const QString pageId = PracticePages::idOf(SectionKind::SingleChoice);
        if (!add(openings, timedUntilPainted([start] { start->click(); },
                                             [&program, &pageId]() -> QWidget * { return program.windows.find(pageId); })))
            return times;
        AppWindow *page = program.windows.find(pageId);
        if (auto *back = page->findChild<QPushButton *>(QStringLiteral("Command5")))
            back->click();
        settle();
    }
    times.practiceOpen = median(openings);

    times.valid = true;
    return times;
}

namespace {

Resident resident()
{
    Resident figures;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2)
            continue;
        const QByteArray &name = words.first();
        long long *figure = name == "VmRSS:"     ? &figures.now
                            : name == "RssAnon:" ? &figures.anonymous
                            : name == "RssFile:" ? &figures.files
                            : name == "VmHWM:"   ? &figures.peak
                                                 : nullptr;
        if (figure)
            *figure = words.at(1).toLongLong();
    }
    return figures;
}

bool click(QWidget *window, const char *button)
{
    auto *found = window ? window->findChild<QAbstractButton *>(QLatin1String(button)) : nullptr;
    if (!found || !found->isVisible())
        return false;
    found->click();
    settle();
    return true;
}

// As a candidate does it: the paper chosen on the paper chooser and "确定", each section's
// page opened, and "返回" on the page, which leads back to the chooser.
bool startAndLeave(Program &program, Subject subject, const QString &name)
{
    auto *chooser = program.windows.findAs<PaperChooser>(PaperChooser::Id);
    if (!chooser || !chooser->isVisible())
        return false;
    chooser->subjectOption(subject)->click();
    chooser->setPaperName(name);
    if (!click(chooser, "Command2") || program.context.store.currentQuestion() != 1)
        return false;
    for (SectionKind kind : allSections) {
        ExamFlow::openSection(program.context, kind);
        settle();
    }
    QuestionPage *page = ExamFlow::visiblePage(program.context);
    if (!page)
        return false;
    page->handInButton()->click();
    settle();
    return !ExamFlow::visiblePage(program.context) && chooser->isVisible();
}

} // namespace

ProgramMemory measureMemory()
{
    ProgramMemory memory;
    Program program;
    program.windows.show(MainMenu::Id);
    settle();
    memory.menu = resident();
    // "模拟考试", then "确定" on the mode chooser with training chosen.
    if (!click(program.windows.find(MainMenu::Id), "Command4") || !click(program.windows.find(ModeChooser::Id), "Command4"))
        return memory;
    bool first = true;
    for (Subject subject : allSubjects) {
        for (const QString &name : program.context.papers.availableNames(subject)) {
            if (!startAndLeave(program, subject, name))
                return memory;
            ++memory.papers;
            if (first)
                memory.onePaper = resident();
            first = false;
        }
    }
    memory.allPapers = resident();
    memory.valid = true;
    return memory;
}
