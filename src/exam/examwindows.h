#pragma once

class AppContext;

// Teaches the registry the examination's windows and starts its clock.
void registerExamWindows(AppContext &context);
