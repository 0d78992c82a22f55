#include "paperstart.h"

#include "analysiswindow.h"
#include "appcontext.h"
#include "examflow.h"
#include "examsession.h"
#include "papercatalogue.h"
#include "resultwindow.h"
#include "windowregistry.h"

namespace PaperStart {

bool startTraining(AppContext &context, Subject subject, const QString &paperName, const PageSet &pages)
{
    if (context.papers.loadPaper(context.store, subject, paperName) != PaperLibrary::LoadResult::Loaded)
        return false;
    context.session->begin(subject, pages);
    context.session->setHandInLeaves(true);
    context.session->setAnalysisButtonsVisible(true);
    ExamFlow::moveTo(context, 1);
    return true;
}

bool startExamination(AppContext &context, Subject subject, const PageSet &pages)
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

void leavePaper(AppContext &context)
{
    context.session->end();
    for (const QString &page : context.session->pages().pages())
        context.windows->unload(page);
    context.windows->unload(ResultWindow::Id);
    AnalysisWindow::close(context);
}

} // namespace PaperStart
