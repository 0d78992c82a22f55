#include "programtimes.h"

#include "examflow.h"
#include "chapterwindow.h"
#include "examsession.h"
#include "messageservice.h"
#include "papercatalogue.h"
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
#include <QElapsedTimer>
#include <QPushButton>

#include <functional>

#include <algorithm>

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
    AppContext &context = parts.context;
    WindowRegistry &windows = parts.windows;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// What the candidate waits for: the click's work, whatever it left for the event loop,
// and the page then on screen painted. The window system would paint at its next frame;
// painting here, all of the page, counts that work without waiting for the frame.
double timed(Program &program, const std::function<void()> &click)
{
    QElapsedTimer timer;
    timer.start();
    click();
    QCoreApplication::processEvents();
    if (QuestionPage *page = ExamFlow::visiblePage(program.context))
        page->repaint();
    return timer.nsecsElapsed() / 1e6;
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

double clickNext(Program &program)
{
    QuestionPage *page = ExamFlow::visiblePage(program.context);
    return timed(program, [page] { page->area()->nextButton()->click(); });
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
        starts << timed(program, [ok] { ok->click(); });
        if (program.context.store.currentQuestion() != 1 || !ExamFlow::visiblePage(program.context))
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
        for (int n = single.first; n < single.last; ++n)
            moves << clickNext(program);
        // The next section's page is built when the candidate first reaches it.
        firstHandOvers << clickNext(program);
        if (program.context.store.currentQuestion() != single.last + 1)
            return {};
        ExamFlow::moveTo(program.context, single.last);
        settle();
        laterHandOvers << clickNext(program);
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
        QElapsedTimer timer;
        timer.start();
        start->click();
        QCoreApplication::processEvents();
        AppWindow *page = program.windows.find(PracticePages::idOf(SectionKind::SingleChoice));
        if (!page || !page->isVisible())
            return times;
        page->repaint();
        openings << timer.nsecsElapsed() / 1e6;
        if (auto *back = page->findChild<QPushButton *>(QStringLiteral("Command5")))
            back->click();
        settle();
    }
    times.practiceOpen = median(openings);

    times.valid = true;
    return times;
}
