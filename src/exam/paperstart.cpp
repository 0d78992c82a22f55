#include "paperstart.h"

#include "analysiswindow.h"
#include "examcontext.h"
#include "examflow.h"
#include "examsession.h"
#include "papercatalogue.h"
#include "resultwindow.h"
#include "windowregistry.h"

#include <QPixmapCache>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Once the paper's windows are gone (they go at the next turn of the event loop, after
// whatever handler left the paper), what they held goes back to the system: Qt's pixmap
// cache keeps the style's pictures of their buttons under their palettes, which no later
// window asks for, and the C library keeps freed memory for reuse unless told otherwise.
void releaseWhenUnloaded(WindowRegistry &windows)
{
    // A child of the registry, so that it goes with it should the program end first.
    auto *last = new QObject(&windows);
    QObject::connect(last, &QObject::destroyed, &windows, [] {
        QPixmapCache::clear();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    // Deleted after the windows, whose deletion was asked for first.
    last->deleteLater();
}

} // namespace

namespace PaperStart {

bool startTraining(ExamContext &context, Subject subject, const QString &paperName, const PageSet &pages)
{
    if (context.papers.loadPaper(context.store, subject, paperName) != PaperLibrary::LoadResult::Loaded)
        return false;
    context.session->begin(subject, pages);
    context.session->setHandInLeaves(true);
    context.session->setAnalysisButtonsVisible(true);
    ExamFlow::moveTo(context, 1);
    return true;
}

bool startExamination(ExamContext &context, Subject subject, const PageSet &pages)
{
    // A window left open from a training run must not show a key during the examination.
    AnalysisWindow::close(context);
    if (context.papers.loadPaper(context.store, subject, PaperCatalogue::FirstPaper)
        != PaperLibrary::LoadResult::Loaded)
        return false;
    context.mode = PracticeMode::ExamMode;
    context.session->begin(subject, pages);
    context.session->setAnalysisButtonsVisible(false);
    context.session->countdown().start();
    ExamFlow::moveTo(context, 1);
    return true;
}

void leavePaper(ExamContext &context)
{
    context.session->end();
    for (const QString &page : context.session->pages().pages())
        context.windows->unload(page);
    context.windows->unload(ResultWindow::Id);
    AnalysisWindow::close(context);
    releaseWhenUnloaded(*context.windows);
}

} // namespace PaperStart
