// Measures the program's resident memory as papers are started and left, and times what a
// candidate waits for: loading each paper into the store, the moves between questions and
// pages and the start of a paper in the running program, and the start of the program up
// to the main menu compared with a bare Qt window.
#include "papercatalogue.h"
#include "paperlibrary.h"
#include "programtimes.h"
#include "questionstore.h"
#include "screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream out(stdout);

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The start-ups of the program and of the bare window by turns, so that both meet the
// same state of the machine; the medians in milliseconds.
QPair<double, double> startupMs(const QString &program, const QString &bare, int runs)
{
    const auto run = [](const QString &path, const QStringList &arguments) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(path, arguments);
        process.waitForFinished(30000);
        return timer.nsecsElapsed() / 1e6;
    };
    QList<double> programTimes;
    QList<double> bareTimes;
    for (int i = 0; i < runs; ++i) {
        programTimes << run(program, {QStringLiteral("--self-test")});
        bareTimes << run(bare, {});
    }
    return {medianOf(programTimes), medianOf(bareTimes)};
}

double mb(long long kB)
{
    return kB / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Set up as main sets it up, so that the pages measure and paint with the same fonts.
    Screen::installFonts();
    Screen::installTranslations(app);

    // First, while the process holds no more than the program would.
    const ProgramMemory memory = measureMemory();
    out << "resident memory (/proc/self/status): VmRSS now (RssAnon heap and stacks + RssFile mapped files) / VmHWM peak:\n";
    if (!memory.valid) {
        out << "  a road did not lead where it should after " << memory.papers << " papers; not measured\n";
    } else {
        const auto line = [](const QString &where, const Resident &r) {
            out << "  " << where << ": " << mb(r.now) << " MB (" << mb(r.anonymous) << " + " << mb(r.files)
                << ") / " << mb(r.peak) << " MB\n";
        };
        line(QStringLiteral("main menu"), memory.menu);
        line(QStringLiteral("after one paper started and left"), memory.onePaper);
        line(QStringLiteral("after all %1 papers started and left, one after another").arg(memory.papers),
             memory.allPapers);
        // What stays is Qt's by design: FreeType maps the font files and more of a Chinese
        // font is read in as more of its characters are drawn (shared with the page cache,
        // which the system may drop); each font keeps the glyphs it has drawn; the pixmap
        // cache keeps the artwork of windows that were shown; every window that exists
        // keeps a back buffer of its size.
    }

    // One library serves every start, as in the running program.
    out << "paper load into the store (median of 20 starts with one library; the first start in brackets):\n";
    double slowest = 0;
    for (Subject subject : allSubjects) {
        for (const QString &name : PaperLibrary().availableNames(subject)) {
            PaperLibrary library;
            QuestionStore store;
            QList<double> times;
            for (int i = 0; i < 20; ++i) {
                QElapsedTimer timer;
                timer.start();
                library.loadPaper(store, subject, name);
                times << timer.nsecsElapsed() / 1e6;
            }
            const double median = medianOf(times);
            slowest = std::max(slowest, median);
            out << "  " << subjectName(subject) << ' ' << name << ": " << median << " ms (" << times.first()
                << " ms)\n";
        }
    }
    out << "  slowest median: " << slowest << " ms\n";

    const ProgramTimes times = timeProgram();
    out << "in the running program (median of 20; a frame is 16 ms):\n";
    if (!times.valid) {
        out << "  a road did not lead where it should; nothing timed\n";
    } else {
        out << "  move between two questions of one page: " << times.move << " ms\n";
        out << "  hand-over to the next section's page: " << times.firstHandOver << " ms on first arrival, "
            << times.laterHandOver << " ms later\n";
        out << "  paper start, \"确定\" to question 1 on screen: " << times.paperStart << " ms\n";
        out << "  opening a practice page: " << times.practiceOpen << " ms\n";
    }

    // tessivo_bench <path to tessivo> <path to a bare-window program>
    if (args.size() >= 3) {
        const auto [program, bare] = startupMs(args.at(1), args.at(2), 10);
        out << "start-up to the main menu (by turns with the bare window, median of 10): " << program
            << " ms; bare window: " << bare << " ms; ratio " << program / bare << '\n';
    }
    out.flush();
    return 0;
}
