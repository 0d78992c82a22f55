#include "grading.h"

#include "answersheet.h"
#include "paperlayout.h"
#include "questionstore.h"

namespace Grading {

int sectionWeightTenths(SectionKind kind)
{
    switch (kind) {
    case SectionKind::SingleChoice: return 15;
    case SectionKind::MultipleChoice: return 20;
    case SectionKind::TrueFalse: return 10;
    case SectionKind::IndefiniteChoice: return 20;
    }
    return 0;
}

bool isCorrect(const AnswerSheet &sheet, const QuestionStore &store, int n)
{
    return sheet.isAnswered(n) && sheet.answer(n) == store.key(n);
}

int gradePaperTenths(Subject subject, const AnswerSheet &sheet, const QuestionStore &store)
{
    int total = 0;
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        if (isCorrect(sheet, store, n))
            total += sectionWeightTenths(PaperLayout::kindOf(subject, n));
    }
    return total;
}

QList<int> correctQuestions(const AnswerSheet &sheet, const QuestionStore &store)
{
    QList<int> result;
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        if (isCorrect(sheet, store, n))
            result << n;
    }
    return result;
}

QString formatScore(int tenths)
{
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

} // namespace Grading
