#include "shellwindows.h"

#include "analysiswindow.h"
#include "appcontext.h"
#include "examentry.h"
#include "examinationpages.h"
#include "mainmenu.h"
#include "modechooser.h"
#include "paperchooser.h"
#include "syllabuswindow.h"
#include "windowregistry.h"

namespace {

template<class Window>
void add(AppContext &context, const char *id)
{
    context.windows->add(QLatin1String(id), [&context] { return new Window(context); });
}

} // namespace

PageSet mockExaminationPages(Subject subject)
{
    PageSet pages = PageDesigns::examinationPageSet(subject);
    pages.leaveTo = QStringLiteral("Form10");
    pages.quitTo = QStringLiteral("Form70");
    return pages;
}

void registerShellWindows(AppContext &context)
{
    add<MainMenu>(context, "Form59");
    add<ModeChooser>(context, "Form21");
    add<PaperChooser>(context, "Form10");
    add<ExamSubjectChooser>(context, "Form70");
    add<LoginWindow>(context, "Form12");
    add<CandidateNotice>(context, "Form14");
    add<AnalysisWindow>(context, "Form9");
    add<SyllabusWindow>(context, "Form64");
}
