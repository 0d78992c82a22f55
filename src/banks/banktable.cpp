#include "banktable.h"

#include "papercatalogue.h"

namespace BankTable {

const QList<Bank> &banks()
{
    static const QList<Bank> all = [] {
        const QStringList &n = PaperCatalogue::names();
        const auto range = [&n](int first, int last) { return n.mid(first - 1, last - first + 1); };
        using enum Subject;
        return QList<Bank>{
            {"Form78", AccountingPractice, range(1, 3)},
            {"Form79", AccountingPractice, range(4, 6)},
            {"Form80", AccountingPractice, range(7, 8)},
            {"Form81", AccountingPractice, range(9, 10)},
            {"Form82", AccountingPractice, range(11, 12)},
            {"Form83", AccountingPractice, range(13, 13)},
            {"Form84", AccountingPractice, range(14, 14)},
            {"Form85", AccountingPractice, range(15, 16)},
            {"Form86", AccountingPractice, range(17, 19)},
            {"Form87", AccountingPractice, range(20, 20)},
            {"Form76", EconomicLaw, range(1, 5)},
            {"Form77", EconomicLaw, range(6, 10)},
            {"Form13", EconomicLaw, range(11, 15)},
            {"Form15", EconomicLaw, range(16, 20)},
        };
    }();
    return all;
}

QList<const Bank *> banksOf(Subject subject)
{
    QList<const Bank *> result;
    for (const Bank &bank : banks()) {
        if (bank.subject == subject)
            result << &bank;
    }
    return result;
}

const Bank *bankHolding(Subject subject, const QString &name)
{
    for (const Bank *bank : banksOf(subject)) {
        if (bank->names.contains(name))
            return bank;
    }
    return nullptr;
}

} // namespace BankTable
