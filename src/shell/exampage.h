#pragma once

// What a paper start asks of the single-choice page it opens.
class ExamPage
{
public:
    virtual ~ExamPage() = default;
    // Puts question n on the page with its own answer, mark and grid, and writes its
    // analysis text; the caller has set the current question.
    virtual void enterQuestion(int n) = 0;
};
