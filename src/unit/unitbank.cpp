#include "unitbank.h"

namespace UnitBank {

const QList<Set> &sets()
{
    // "第1套" is no name the paper chooser lists, but a candidate can type it there: it
    // selects the first set, as the first collection's own name does.
    static const QList<Set> table = {
        {.number = 1,
         .collection = QStringLiteral("历年考试真题荟萃（一）"),
         .keys = {QStringLiteral("第1套"), QStringLiteral("历年考试真题荟萃（一）")}},
        {.number = 2,
         .collection = QStringLiteral("历年考试真题荟萃（二）"),
         .keys = {QStringLiteral("历年考试真题荟萃（二）")}},
        {.number = 3,
         .collection = QStringLiteral("历年考试真题荟萃（三）"),
         .keys = {QStringLiteral("历年考试真题荟萃（三）")}},
    };
    return table;
}

const Set &select(const QString &paperChoice)
{
    for (const Set &set : sets()) {
        if (set.keys.contains(paperChoice))
            return set;
    }
    return sets().constFirst();
}

} // namespace UnitBank
