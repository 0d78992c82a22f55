#include "paperstart.h"

#include "analysiswindow.h"
#include "appcontext.h"
#include "appwindow.h"
#include "examsession.h"
#include "papercatalogue.h"
#include "exampage.h"
#include "paperlayout.h"
#include "windowregistry.h"

namespace PaperStart {
namespace {

// Puts question 1 on the subject's first page and shows it.
void openFirstPage(AppContext &context, Subject subject)
{
    context.store.setCurrentQuestion(1);
    AppWindow *window = context.windows->touch(firstPageId(subject));
    dynamic_cast<ExamPage &>(*window).enterQuestion(1);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString firstPageId(Subject subject)
{
    return QLatin1String(PaperLayout::section(subject, SectionKind::SingleChoice).pageId);
}

bool startTraining(AppContext &context, Subject subject, const QString &paperName)
{
    if (context.papers.loadPaper(context.store, subject, paperName) != PaperLibrary::LoadResult::Loaded)
        return false;
    context.session->begin(subject);
    context.session->setHandInLeaves(true);
    context.session->setAnalysisButtonsVisible(true);
    openFirstPage(context, subject);
    return true;
}

bool startExamination(AppContext &context, Subject subject)
{
    // A window left open from a training run must not show a key during the examination.
    AnalysisWindow::close(context);
    if (context.papers.loadPaper(context.store, subject, PaperCatalogue::FirstPaper)
        != PaperLibrary::LoadResult::Loaded)
        return false;
    context.mode = PracticeMode::ExamMode;
    context.session->begin(subject);
    context.session->setAnalysisButtonsVisible(false);
    context.session->countdown().start();
    openFirstPage(context, subject);
    return true;
}

void leavePaper(AppContext &context)
{
    const Subject subject = context.session->subject();
    context.session->end();
    for (SectionKind kind : allSections)
        context.windows->unload(QLatin1String(PaperLayout::section(subject, kind).pageId));
    context.windows->unload(QStringLiteral("Form71"));
    AnalysisWindow::close(context);
}

} // namespace PaperStart
