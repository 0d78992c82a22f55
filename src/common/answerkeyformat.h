#pragma once

#include "types.h"

#include <QStringList>

namespace AnswerKeyFormat {

inline const QString True = QStringLiteral("\u221A");  // √
inline const QString False = QStringLiteral("\u00D7"); // ×

// Every key a question of the section may carry.
const QStringList &allowedKeys(SectionKind kind);
bool isValid(SectionKind kind, const QString &key);

// The letters of a ticked set, A to D, in the form a key is written ("", "A", "ACD").
QString letters(const bool ticked[4]);

} // namespace AnswerKeyFormat
