#include "unitrun.h"

#include "examcontext.h"
#include "examflow.h"
#include "examsession.h"
#include "questionpage.h"
#include "unitpage.h"
#include "windowregistry.h"

namespace UnitRun {

bool start(ExamContext &context, const UnitBank::Set &set, const PageSet &pages)
{
    if (context.papers.loadPaper(context.store, Subject::AccountingPractice, set.collection)
        != PaperLibrary::LoadResult::Loaded)
        return false;
    ExamSession &session = *context.session;
    session.begin(Subject::AccountingPractice, pages);
    // The unit page always offers the analysis and always counts down; whether answers get
    // verdicts is the mode's to say.
    session.setAnalysisButtonsVisible(true);
    session.countdown().start();
    ExamFlow::moveTo(context, 1);
    return true;
}

bool isRunning(const ExamContext &context)
{
    const ExamSession &session = *context.session;
    return session.isActive() && session.pages().page(SectionKind::SingleChoice) == UnitPage::Id
           && context.windows->isLoaded(UnitPage::Id);
}

void resume(ExamContext &context)
{
    if (QuestionPage *page = ExamFlow::visiblePage(context)) {
        page->raise();
        page->activateWindow();
        return;
    }
    ExamFlow::bringPageForward(context);
}

} // namespace UnitRun
