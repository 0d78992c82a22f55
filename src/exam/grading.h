#pragma once

#include "types.h"

#include <QString>

class AnswerSheet;
class QuestionStore;

// Points are counted in tenths so that every total is exact.
namespace Grading {

// 1.5, 2, 1 and 2 points: a whole paper is worth the 100 the candidate notice announces.
int sectionWeightTenths(SectionKind kind);

// A question counts when the answer now chosen equals its key exactly.
bool isCorrect(const AnswerSheet &sheet, const QuestionStore &store, int n);

int gradePaperTenths(Subject subject, const AnswerSheet &sheet, const QuestionStore &store);
QList<int> correctQuestions(const AnswerSheet &sheet, const QuestionStore &store);

// "0", "1.5", "3", "100": a tenths digit only when the total is not whole.
QString formatScore(int tenths);

} // namespace Grading
