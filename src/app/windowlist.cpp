#include "windowlist.h"

#include "analysiswindow.h"
#include "appcontext.h"
#include "examentry.h"
#include "examflow.h"
#include "examinationpages.h"
#include "mainmenu.h"
#include "modechooser.h"
#include "paperchooser.h"
#include "questionpage.h"
#include "resultwindow.h"
#include "syllabuswindow.h"
#include "windowregistry.h"

namespace {

template<class Window>
void add(AppContext &context)
{
    context.windows->add(Window::Id, [&context] { return new Window(context); });
}

} // namespace

void registerWindows(AppContext &context)
{
    add<MainMenu>(context);
    add<SyllabusWindow>(context);
    add<ModeChooser>(context);
    add<PaperChooser>(context);
    add<ExamSubjectChooser>(context);
    add<LoginWindow>(context);
    add<CandidateNotice>(context);
    add<AnalysisWindow>(context);
    add<ResultWindow>(context);
    add<TimeNotice>(context);
    // One class for every examination page, one instance per design.
    for (const PageDesign &design : PageDesigns::examinationPages())
        context.windows->add(design.id, [&context, design] { return new QuestionPage(context, design); });

    new ExamClock(context, context.windows);
}
