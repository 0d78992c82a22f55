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

// How a paper lays out its journal entries: "借" and "贷" open their lines at the margin
// (after an item mark such as "①" at most), followed by this colon and, without a blank,
// the account; a further account of either side stands on a line of its own after this
// indentation.
struct JournalForm
{
    QChar colon = u'\uFF1A';
    QString continuation = QStringLiteral("    ");
};

// The lines of text whose journal entries break form: a debit or credit line indented or
// with another colon or a blank after it, a further account indented otherwise, an entry
// line that runs on into a sentence. Each fault names its line, counted from 1.
QStringList journalFaults(const QString &text, const JournalForm &form);

// The members of object that known does not hold, each written after where.
QStringList unknownIn(const QJsonObject &object, const QStringList &known, const QString &where);
