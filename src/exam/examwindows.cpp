#include "examwindows.h"

#include "appcontext.h"
#include "examflow.h"
#include "pagespec.h"
#include "questionpage.h"
#include "resultwindow.h"
#include "windowregistry.h"

void registerExamWindows(AppContext &context)
{
    WindowRegistry &windows = *context.windows;
    for (Subject subject : allSubjects) {
        const PageSpec spec = PageSpecs::singleChoice(subject);
        windows.add(spec.id, [&context, spec] { return new QuestionPage(context, spec); });
    }
    windows.add(QStringLiteral("Form71"), [&context] { return new ResultWindow(context); });
    windows.add(QStringLiteral("Form17"), [&context] { return new TimeNotice(context); });
    new ExamClock(context, &windows);
}
