#pragma once

#include "paperlibrary.h"
#include "questionstore.h"

#include <QCoreApplication>
#include <QUrl>

#include <functional>

class MessageService;
class WindowRegistry;

// What every window shares: the loaded paper, the papers, message boxes, the registry and
// the program's ways out. A layer that shares more extends it; the wiring builds one for
// the whole program, and tests build their own with fakes.
class AppContext
{
public:
    QuestionStore store;
    PaperLibrary papers;

    MessageService *messages = nullptr;
    WindowRegistry *windows = nullptr;
    // Hands a web or mail address to the desktop; the result is of no interest.
    std::function<void(const QUrl &)> openUrl;
    // Ends the program at once, whatever windows are open ("退出").
    std::function<void()> endProgram = [] { QCoreApplication::exit(0); };
};
