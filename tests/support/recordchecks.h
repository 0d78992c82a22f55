#pragma once

#include "paper.h"

#include <QJsonObject>
#include <QStringList>

// What the data tests check of any question record, whichever file holds it.
inline const QString CrLf = QStringLiteral("\r\n");

QStringList linesOf(const QString &text);
QString lastLine(const QString &text);
// The answer blanks ("（）", "( )", …) in a line.
QStringList blanksIn(const QString &line);

// What any question record must hold: the faults found.
QStringList recordFaults(const QuestionRecord &r, SectionKind kind);

// A field of a record by the name the facts files use: "stem", "subLine" (the stem's last
// line), "A"…"D", "key" or "analysis"; empty for any other name.
QString recordField(const QuestionRecord &r, const QString &name);

// The members of object that known does not hold, each written after where.
QStringList unknownIn(const QJsonObject &object, const QStringList &known, const QString &where);
