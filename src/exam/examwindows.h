#pragma once

class AppContext;

// Teaches the registry the result window and the time notice, and starts the clock.
void registerExamWindows(AppContext &context);
