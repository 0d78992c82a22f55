#include "practicerun.h"

#include "answercheck.h"
#include "answerkeyformat.h"

PracticeRun::PracticeRun(PracticeSet set)
    : m_set(std::move(set))
    , m_current(m_set.isEmpty() ? 0 : 1)
{
}

const QuestionRecord &PracticeRun::question() const
{
    static const QuestionRecord none;
    // Never a record from outside the set, whatever a step did to the position.
    return m_current >= 1 && m_current <= size() ? m_set.at(m_current - 1) : none;
}

PracticeRun::Step PracticeRun::previous()
{
    if (isEmpty())
        return Step::NoSet;
    if (m_current == 1)
        return Step::BeforeFirst;
    --m_current;
    return Step::Moved;
}

PracticeRun::Step PracticeRun::next()
{
    if (isEmpty())
        return Step::NoSet;
    if (m_current == size())
        return Step::PastLast;
    ++m_current;
    return Step::Moved;
}

namespace PracticeCheck {

QString verdict(SectionKind kind, const QString &answer, const QString &key)
{
    const AnswerCheck::Verdict v = AnswerCheck::judge(kind, answer, key);
    if (v == AnswerCheck::Verdict::None)
        return {};
    if (kind == SectionKind::TrueFalse || kind == SectionKind::IndefiniteChoice) {
        // These pages mark the whole choice: an incomplete one is not right yet.
        return v == AnswerCheck::Verdict::Correct ? AnswerKeyFormat::True : AnswerKeyFormat::False;
    }
    return AnswerCheck::verdictText(kind, v);
}

QString keyLine(SectionKind kind, const QString &key)
{
    switch (kind) {
    case SectionKind::SingleChoice: return {};
    case SectionKind::MultipleChoice: return key;
    case SectionKind::TrueFalse:
        return QStringLiteral("本题答案选择：") + (key == AnswerKeyFormat::True ? QStringLiteral("对") : QStringLiteral("错"));
    case SectionKind::IndefiniteChoice: break;
    }
    return QStringLiteral("本题正确答案：") + key;
}

QString analysisText(SectionKind kind, const QuestionRecord &question)
{
    if (kind == SectionKind::SingleChoice)
        return question.analysis;
    return keyLine(kind, question.key) + QStringLiteral("\r\n") + question.analysis;
}

} // namespace PracticeCheck
