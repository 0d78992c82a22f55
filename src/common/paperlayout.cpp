#include "paperlayout.h"

#include <QtGlobal>

namespace PaperLayout {
namespace {

constexpr Section accounting[] = {
    {.kind = SectionKind::SingleChoice, .first = 1, .last = 24},
    {.kind = SectionKind::MultipleChoice, .first = 25, .last = 36},
    {.kind = SectionKind::TrueFalse, .first = 37, .last = 46},
    {.kind = SectionKind::IndefiniteChoice, .first = 47, .last = 61},
};

constexpr Section economicLaw[] = {
    {.kind = SectionKind::SingleChoice, .first = 1, .last = 24},
    {.kind = SectionKind::MultipleChoice, .first = 25, .last = 39},
    {.kind = SectionKind::TrueFalse, .first = 40, .last = 49},
    {.kind = SectionKind::IndefiniteChoice, .first = 50, .last = 61},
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
