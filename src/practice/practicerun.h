#pragma once

#include "practicecontent.h"

// Where a practice page stands in its own set. The page knows the size of its set and
// nothing of any other page's; an empty set has nowhere to go.
class PracticeRun
{
public:
    enum class Step {
        Moved,
        BeforeFirst, // "上一题" on the first question: it stays
        PastLast,    // "下一题" on the last question: it stays
        NoSet,
    };

    explicit PracticeRun(PracticeSet set = {});

    bool isEmpty() const { return m_set.isEmpty(); }
    int size() const { return int(m_set.size()); }
    // 1 to size(), 0 for an empty set.
    int current() const { return m_current; }
    // The question at current(); an empty record where there is none.
    const QuestionRecord &question() const;

    Step previous();
    Step next();

private:
    PracticeSet m_set;
    int m_current = 0;
};

// What the practice pages say about an answer and about a question's key.
namespace PracticeCheck {

// The verdict line for the candidate's answer: the sentences of the choice pages, "√" or
// "×" on the true/false and indefinite-choice pages, and "" for no answer.
QString verdict(SectionKind kind, const QString &answer, const QString &key);

// The line that names the answer above the explanation ("" on the single-choice page,
// which shows the explanation alone).
QString keyLine(SectionKind kind, const QString &key);

// What "试题评析" writes into the analysis window for the question.
QString analysisText(SectionKind kind, const QuestionRecord &question);

} // namespace PracticeCheck
