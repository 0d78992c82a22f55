#pragma once

#include "pageset.h"
#include "unitbank.h"

class ExamContext;

// A unit run: one paper's examination on the unit page and the first subject's section
// pages, with its own answer sheet and the two-hour countdown.
namespace UnitRun {

// Writes the set's whole collection, begins a run on the given pages with a fresh sheet
// and a running countdown, and opens question 1. False, with nothing changed and nothing
// opened, when the collection is not in the build.
bool start(ExamContext &context, const UnitBank::Set &set, const PageSet &pages);

// Whether the run in progress is a unit run whose page is still there.
bool isRunning(const ExamContext &context);

// Brings the run in progress back on screen as the candidate left it.
void resume(ExamContext &context);

} // namespace UnitRun
