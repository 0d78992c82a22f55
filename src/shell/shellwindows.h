#pragma once

#include "pageset.h"

class AppContext;

// The subject's mock examination pages, leaving to the paper chooser and quitting to the
// examination's subject choice.
PageSet mockExaminationPages(Subject subject);

// Teaches the registry the shell's windows.
void registerShellWindows(AppContext &context);
