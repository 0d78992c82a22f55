#include "windowlist.h"

#include "analysiswindow.h"
#include "appcontext.h"
#include "candidatenotice.h"
#include "chapterwindow.h"
#include "examflow.h"
#include "examinationpages.h"
#include "examsubjectchooser.h"
#include "hintwindow.h"
#include "loginwindow.h"
#include "mainmenu.h"
#include "modechooser.h"
#include "paperchooser.h"
#include "practicepage.h"
#include "questionpage.h"
#include "resultwindow.h"
#include "timenotice.h"
#include "subjectchooser.h"
#include "syllabuswindow.h"
#include "unitchooser.h"
#include "unitpage.h"
#include "windowregistry.h"

namespace {

template<class Window>
void add(AppContext &context)
{
    context.windows->add(Window::Id, [&context] { return new Window(context); });
}

// The unit road sits below the shell: the shell's screens it leads to are handed down.
UnitRoad unitRoad()
{
    return {MainMenu::Id, PaperChooser::Id, ExamSubjectChooser::Id};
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
    for (const PageDesign &design : ExaminationPages::designs() + QList<PageDesign>{UnitPage::design()})
        context.windows->add(design.id, [&context, design] { return new QuestionPage(context, design); });
    context.windows->add(UnitChooser::Id, [&context] { return new UnitChooser(context, unitRoad()); });

    // The chapter study road: its subject chooser leads back to the menu.
    context.windows->add(PracticeSubjectChooser::Id,
                         [&context] { return new PracticeSubjectChooser(context, MainMenu::Id); });
    for (Subject subject : allSubjects)
        context.windows->add(ChapterWindow::idOf(subject), [&context, subject] { return new ChapterWindow(context, subject); });
    for (const PracticePageDesign &design : PracticePages::designs())
        context.windows->add(design.id, [&context, design] { return new PracticePage(context, design); });
    add<HintWindow>(context);

    new ExamClock(context, context.windows);
}
