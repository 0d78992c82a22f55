#pragma once

#include "examcontext.h"
#include "shellsettings.h"

#include <QString>

// What the shell's screens share beyond the examination's context; the wiring builds one
// for the whole program.
class ShellContext : public ExamContext
{
public:
    ShellSettings settings;
    // The paper name the candidate last confirmed with the paper chooser's "确定", for as
    // long as the program runs: the chooser unloads on every way back to the menu. The
    // unit road takes its set from it. Empty until then.
    QString paperChoice;
};
