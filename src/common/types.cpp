#include "types.h"

QString subjectName(Subject subject)
{
    return subject == Subject::AccountingPractice ? QStringLiteral("初级会计实务")
                                                  : QStringLiteral("经济法基础");
}

QString sectionName(SectionKind kind)
{
    switch (kind) {
    case SectionKind::SingleChoice: return QStringLiteral("单选题");
    case SectionKind::MultipleChoice: return QStringLiteral("多选题");
    case SectionKind::TrueFalse: return QStringLiteral("判断题");
    case SectionKind::IndefiniteChoice: return QStringLiteral("不定项选择题");
    }
    return {};
}

QString sectionId(SectionKind kind)
{
    switch (kind) {
    case SectionKind::SingleChoice: return QStringLiteral("SingleChoice");
    case SectionKind::MultipleChoice: return QStringLiteral("MultipleChoice");
    case SectionKind::TrueFalse: return QStringLiteral("TrueFalse");
    case SectionKind::IndefiniteChoice: return QStringLiteral("IndefiniteChoice");
    }
    return {};
}
