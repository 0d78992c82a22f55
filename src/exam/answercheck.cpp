#include "answercheck.h"

namespace AnswerCheck {

Verdict judge(SectionKind kind, const QString &answer, const QString &key)
{
    if (answer.isEmpty())
        return Verdict::None;
    if (answer == key)
        return Verdict::Correct;
    const bool letterSet = kind == SectionKind::MultipleChoice || kind == SectionKind::IndefiniteChoice;
    if (letterSet && !key.isEmpty()
        && std::all_of(answer.cbegin(), answer.cend(), [&key](QChar letter) { return key.contains(letter); }))
        return Verdict::Incomplete;
    return Verdict::Wrong;
}

QString verdictText(SectionKind kind, Verdict verdict)
{
    switch (verdict) {
    case Verdict::None:
        return {};
    case Verdict::Correct:
        if (kind == SectionKind::TrueFalse)
            return QStringLiteral("恭喜您，判断正确！");
        if (kind == SectionKind::SingleChoice)
            return QStringLiteral("恭喜您，选择正确！");
        return QStringLiteral("恭喜您，选择正确");
    case Verdict::Incomplete:
        return QStringLiteral("您的选择不全，请继续选择！");
    case Verdict::Wrong:
        return kind == SectionKind::TrueFalse ? QStringLiteral("您的判断不正确！")
                                              : QStringLiteral("您的选择不正确，请重新选择！");
    }
    return {};
}

} // namespace AnswerCheck
