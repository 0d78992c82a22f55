#pragma once

#include "types.h"

#include <QString>

// Judging an answer against its key, and what the training mode says about it.
namespace AnswerCheck {

enum class Verdict { None, Correct, Incomplete, Wrong };

// A letter-set answer that is part of its key is incomplete; an empty answer has no
// verdict. Single-choice and true/false answers are only right or wrong.
Verdict judge(SectionKind kind, const QString &answer, const QString &key);

// The feedback line's text for a verdict in the section ("" for no verdict).
QString verdictText(SectionKind kind, Verdict verdict);

} // namespace AnswerCheck
