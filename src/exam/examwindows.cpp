#include "examwindows.h"

#include "appcontext.h"
#include "examflow.h"
#include "pagedesign.h"
#include "questionpage.h"
#include "resultwindow.h"
#include "windowregistry.h"

void registerExamWindows(AppContext &context)
{
    WindowRegistry &windows = *context.windows;
    for (Subject subject : allSubjects) {
        const PageDesign design = PageDesigns::singleChoice(subject);
        windows.add(design.id, [&context, design] { return new QuestionPage(context, design); });
    }
    windows.add(QStringLiteral("Form71"), [&context] { return new ResultWindow(context); });
    windows.add(QStringLiteral("Form17"), [&context] { return new TimeNotice(context); });
    new ExamClock(context, &windows);
}
