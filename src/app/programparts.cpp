#include "programparts.h"

#include "windowlist.h"

ProgramParts::ProgramParts(MessageService &messages, const QString &practiceRoot)
    : practice(practiceRoot)
{
    context.messages = &messages;
    context.windows = &windows;
    context.session = &session;
    registerWindows(context, practice);
    clock = new ExamClock(context, &windows);
}
