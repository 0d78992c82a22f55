#pragma once

class PracticeContent;
class ShellContext;

// Teaches the registry every window of the program.
// The program and the tests wire themselves with this one list.
void registerWindows(ShellContext &context, const PracticeContent &practice);
