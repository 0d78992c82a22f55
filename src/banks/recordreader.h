#pragma once

#include "paper.h"

#include <QJsonObject>
#include <QJsonValue>

#include <functional>
#include <optional>

// One question record as the content files write it, whatever holds it: a paper, or a
// smaller set of questions. The file's own shape (which numbers, which cases) is its
// reader's business; the fields of a record are read here.
namespace RecordReader {

// A text is one line (a string) or several (an array of strings), joined with CR LF.
QString joinedText(const QJsonValue &value);

// The record another file holds, named by a "same" member in place of the fields.
struct SameReference {
    QString paper;
    int n = 0;
};
std::optional<SameReference> sameReference(const QJsonObject &record);

// Finds the record a reference names, already read (nullptr when there is none).
using RecordResolver = std::function<const QuestionRecord *(const SameReference &)>;

struct Result {
    std::optional<QuestionRecord> record;
    QString error; // set when record is empty
};

// Reads record n of a question of the given kind: its own fields, or the referenced
// record's. Four options for every kind but true/false, and a key in the kind's format.
Result read(const QJsonObject &record, int n, SectionKind kind, const RecordResolver &resolver = {});

} // namespace RecordReader
