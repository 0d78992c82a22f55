#pragma once

#include "examflow.h"
#include "examsession.h"
#include "practicecontent.h"
#include "shellcontext.h"
#include "windowregistry.h"

class MessageService;

// The objects a running program shares, wired to each other and to every window as main
// wires them. What differs between the program, the tests and the bench (how message
// boxes are answered, the papers, the practice content, links and "退出") is handed in or
// set on the context afterwards. The message service must outlive the parts.
class ProgramParts
{
public:
    explicit ProgramParts(MessageService &messages, const QString &practiceRoot = PracticeContent::DefaultRoot);

    // The context of the topmost layer, which holds every lower layer's.
    ShellContext context;
    ExamSession session;
    const PracticeContent practice;
    // Last, so that the windows go before what they were built with.
    WindowRegistry windows;
    // Runs the session's countdown once a second; the registry owns it, as it shows the
    // time warning and ends the run's pages.
    ExamClock *clock = nullptr;
};
