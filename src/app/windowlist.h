#pragma once

class AppContext;

// Teaches the registry every window of the program and starts the examination clock.
// The program and the tests wire themselves with this one list.
void registerWindows(AppContext &context);
