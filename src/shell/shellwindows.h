#pragma once

class AppContext;

// Teaches the registry the shell's windows.
void registerShellWindows(AppContext &context);
