#pragma once

#include "paper.h"

#include <QStringList>

// What the data tests check of any question record, whichever file holds it.
inline const QString CrLf = QStringLiteral("\r\n");

QStringList linesOf(const QString &text);
QString lastLine(const QString &text);
// The answer blanks ("（）", "( )", …) in a line.
QStringList blanksIn(const QString &line);

// What any question record must hold: the faults found.
QStringList recordFaults(const QuestionRecord &r, SectionKind kind);
