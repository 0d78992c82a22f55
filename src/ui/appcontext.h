#pragma once

#include "paperlibrary.h"
#include "questionstore.h"
#include "shellsettings.h"
#include "types.h"

#include <QCoreApplication>
#include <QUrl>

#include <functional>

class MessageService;
class WindowRegistry;
class ExamSession;
class PracticeContent;

// What the windows share. main() builds one; tests build their own with fakes.
class AppContext
{
public:
    QuestionStore store;
    PaperLibrary papers;
    ShellSettings settings;
    // Set by the mode chooser's "确定" and by the examination start; read by every answer check.
    PracticeMode mode = PracticeMode::TrainingMode;
    // The paper name the candidate last confirmed with the paper chooser's "确定", for as
    // long as the program runs; the unit road takes its set from it. Empty until then.
    QString paperChoice;

    MessageService *messages = nullptr;
    WindowRegistry *windows = nullptr;
    ExamSession *session = nullptr;
    // The overviews and practice sets of the chapter study road.
    const PracticeContent *practice = nullptr;
    // Hands a web or mail address to the desktop; the result is of no interest.
    std::function<void(const QUrl &)> openUrl;
    // Ends the program at once, whatever windows are open ("退出").
    std::function<void()> endProgram = [] { QCoreApplication::exit(0); };
};
