#pragma once

#include "types.h"

#include <QStringList>

// Which bank holds which papers, in the order a paper start consults them.
namespace BankTable {

struct Bank {
    const char *id;
    Subject subject;
    QStringList names;
};

const QList<Bank> &banks();
QList<const Bank *> banksOf(Subject subject);
// The bank of the subject that holds the name, or nullptr.
const Bank *bankHolding(Subject subject, const QString &name);

} // namespace BankTable
