#pragma once

// Medians, in milliseconds, of what the candidate waits for in the running program, each
// from the click until the page has painted and handed its buffer to the window system.
// One frame is 16 ms.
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
    // The chapter window's start button to the practice page's first question on screen.
    double practiceOpen = 0;
};

// Runs the program's own windows on the shipped papers; not valid when a road did not
// lead where it should.
ProgramTimes timeProgram();

// Resident memory in kB, from /proc/self/status: VmRSS now, made of RssAnon (the heap,
// stacks) and RssFile (mapped files: the program, the libraries and the fonts that
// FreeType maps), and VmHWM, the peak of VmRSS so far.
struct Resident
{
    long long now = 0;
    long long anonymous = 0;
    long long files = 0;
    long long peak = 0;
};

// The program's resident memory at the main menu, after one paper and after every paper
// of the build, each started from the paper chooser, taken through its section pages and
// left by "返回"; not valid when a road did not lead where it should.
struct ProgramMemory
{
    bool valid = false;
    int papers = 0;
    Resident menu;
    Resident onePaper;
    Resident allPapers;
};

ProgramMemory measureMemory();
