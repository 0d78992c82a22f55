#pragma once

#include "types.h"

// Where each section of a subject's paper lies.
namespace PaperLayout {

struct Section {
    SectionKind kind;
    int first;
    int last;
};

inline constexpr int QuestionCount = 61;

const Section &section(Subject subject, SectionKind kind);
const Section &sectionOf(Subject subject, int number);
inline SectionKind kindOf(Subject subject, int number) { return sectionOf(subject, number).kind; }
inline bool hasOptions(Subject subject, int number)
{
    return kindOf(subject, number) != SectionKind::TrueFalse;
}

} // namespace PaperLayout
