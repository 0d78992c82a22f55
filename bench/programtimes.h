#pragma once

#include <optional>

// Medians, in milliseconds, of what the candidate waits for in the running program,
// each from the click to the screen repainted. One frame is 16 ms.
struct ProgramTimes
{
    bool valid = false;
    // "下一题" between two questions of one page.
    double move = 0;
    // "下一题" from a section's last question to the next section's page: built on the
    // first arrival in a run, shown again later.
    double firstHandOver = 0;
    double laterHandOver = 0;
    // The paper chooser's "确定" to question 1 on screen, the paper not read before.
    double paperStart = 0;
    // Opening a practice page; empty while the program has none.
    std::optional<double> practiceOpen;
};

// Runs the program's own windows on the shipped papers; not valid when a road did not
// lead where it should.
ProgramTimes timeProgram();
