#include "paperlayout.h"

#include <QtGlobal>

namespace PaperLayout {
namespace {

constexpr Section accounting[] = {
    {SectionKind::SingleChoice, 1, 24},
    {SectionKind::MultipleChoice, 25, 36},
    {SectionKind::TrueFalse, 37, 46},
    {SectionKind::IndefiniteChoice, 47, 61},
};

constexpr Section economicLaw[] = {
    {SectionKind::SingleChoice, 1, 24},
    {SectionKind::MultipleChoice, 25, 39},
    {SectionKind::TrueFalse, 40, 49},
    {SectionKind::IndefiniteChoice, 50, 61},
};

const Section *sectionsOf(Subject subject)
{
    return subject == Subject::AccountingPractice ? accounting : economicLaw;
}

} // namespace

const Section &section(Subject subject, SectionKind kind)
{
    return sectionsOf(subject)[static_cast<int>(kind)];
}

const Section &sectionOf(Subject subject, int number)
{
    Q_ASSERT(number >= 1 && number <= QuestionCount);
    const Section *sections = sectionsOf(subject);
    for (int i = 0; i < 3; ++i) {
        if (number <= sections[i].last)
            return sections[i];
    }
    return sections[3];
}

} // namespace PaperLayout
