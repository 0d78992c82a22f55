#include "examwindows.h"

#include "appcontext.h"
#include "examflow.h"
#include "resultwindow.h"
#include "windowregistry.h"

void registerExamWindows(AppContext &context)
{
    WindowRegistry &windows = *context.windows;
    windows.add(QStringLiteral("Form71"), [&context] { return new ResultWindow(context); });
    windows.add(QStringLiteral("Form17"), [&context] { return new TimeNotice(context); });
    new ExamClock(context, &windows);
}
