#pragma once

#include "appcontext.h"

class ExamSession;

// Whether a page judges each answer at once (training) or leaves it to the hand-in.
enum class PracticeMode { TrainingMode, ExamMode };

// What the examination's windows and ways share beyond every window's context: the run in
// progress and the mode its answers are judged in.
class ExamContext : public AppContext
{
public:
    ExamSession *session = nullptr;
    // Set by the mode chooser's "确定" and by the examination start; read by every answer check.
    PracticeMode mode = PracticeMode::TrainingMode;
};
