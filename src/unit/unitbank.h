#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The three sets of single-choice questions a unit run works through. A set is questions
// 1-24 of one of the first subject's past-paper collections and holds no copy of them: a
// unit run loads its whole collection, so the section pages go on with that collection's
// own questions 25-61.
namespace UnitBank {

struct Set {
    int number;
    QString collection;
    // The paper chooser's texts that select the set, compared exactly.
    QStringList keys;
};

const QList<Set> &sets();

// The set that the paper chooser's text selects. A text that names no set (the chooser's
// first paper, an empty text, a mistyped name) selects set 1: a unit run always shows
// real questions, never an empty page or whatever another run left in the store.
const Set &select(const QString &paperChoice);

} // namespace UnitBank
