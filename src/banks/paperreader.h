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

// Looks up another paper of the same subject by name, for records that are shared.
using PaperResolver = std::function<const Paper *(Subject, const QString &name)>;

// Reads one paper file. Structural faults (a missing number, a case question outside
// every case, a reference that cannot be resolved) are errors; what the content must
// satisfy beyond that is for the data test to judge.
PaperReadResult readPaper(const QByteArray &json, const PaperResolver &resolver = {});
