#include "windowlist.h"

#include "analysiswindow.h"
#include "candidatenotice.h"
#include "chapterwindow.h"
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
#include "shellcontext.h"
#include "practicesubjectchooser.h"
#include "syllabuswindow.h"
#include "timenotice.h"
#include "unitchooser.h"
#include "unitpage.h"
#include "windowregistry.h"

namespace {

template<class Window>
void add(ShellContext &context)
{
    context.windows->add(Window::Id, [&context] { return new Window(context); });
}

// The unit road sits below the shell: the shell's screens it leads to and the shell's
// paper choice are handed down.
UnitRoad unitRoad(const ShellContext &context)
{
    return {MainMenu::Id, PaperChooser::Id, ExamSubjectChooser::Id, [&context] { return context.paperChoice; }};
}

} // namespace

void registerWindows(ShellContext &context, const PracticeContent &practice)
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
    context.windows->add(UnitChooser::Id, [&context] { return new UnitChooser(context, unitRoad(context)); });

    // The chapter study road: its subject chooser leads back to the menu, and its windows
    // read the practice content.
    context.windows->add(PracticeSubjectChooser::Id,
                         [&context] { return new PracticeSubjectChooser(context, MainMenu::Id); });
    for (Subject subject : allSubjects)
        context.windows->add(ChapterWindow::idOf(subject), [&context, &practice, subject] { return new ChapterWindow(context, practice, subject); });
    for (const PracticePageDesign &design : PracticePages::designs())
        context.windows->add(design.id, [&context, &practice, design] { return new PracticePage(context, practice, design); });
    add<HintWindow>(context);
}
