#pragma once

#include <QString>

enum class Subject { AccountingPractice, EconomicLaw };

enum class SectionKind { SingleChoice, MultipleChoice, TrueFalse, IndefiniteChoice };

// The subject's name as the program shows it ("初级会计实务", "经济法基础").
QString subjectName(Subject subject);

// The section's name as the tabs show it ("单选题" … "不定项选择题").
QString sectionName(SectionKind kind);

// The name used in data files ("SingleChoice" …).
QString sectionId(SectionKind kind);

inline constexpr Subject allSubjects[] = {Subject::AccountingPractice, Subject::EconomicLaw};
inline constexpr SectionKind allSections[] = {SectionKind::SingleChoice, SectionKind::MultipleChoice,
                                              SectionKind::TrueFalse, SectionKind::IndefiniteChoice};
