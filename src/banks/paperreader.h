#pragma once

#include "paper.h"

#include <QByteArray>

#include <functional>
#include <optional>

struct PaperReadResult
{
    std::optional<Paper> paper;
    QString error; // set when paper is empty
};

// Looks up record n of another paper of the same subject, for records that are shared
// (nullptr when there is none). The record is copied before the resolver is asked again.
using PaperResolver = std::function<const QuestionRecord *(Subject, const QString &name, int n)>;

// Reads one paper file. Structural faults (a missing number, a case question outside
// every case, a reference that cannot be resolved) are errors; what the content must
// satisfy beyond that is for the data test to judge.
PaperReadResult readPaper(const QByteArray &json, const PaperResolver &resolver = {});
