#include "paperstart.h"

#include "analysiswindow.h"
#include "appcontext.h"
#include "examflow.h"
#include "examsession.h"
#include "papercatalogue.h"
#include "paperlayout.h"
#include "windowregistry.h"

namespace PaperStart {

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
    ExamFlow::moveTo(context, 1);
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
    ExamFlow::moveTo(context, 1);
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
