#include "answerkeyformat.h"

namespace AnswerKeyFormat {

const QStringList &allowedKeys(SectionKind kind)
{
    static const QStringList single = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("D")};
    static const QStringList sets = [] {
        QStringList all;
        for (int mask = 1; mask < 16; ++mask) {
            const bool ticked[4] = {bool(mask & 1), bool(mask & 2), bool(mask & 4), bool(mask & 8)};
            all << letters(ticked);
        }
        std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return all;
    }();
    static const QStringList trueFalse = {True, False};
    switch (kind) {
    case SectionKind::SingleChoice: return single;
    case SectionKind::TrueFalse: return trueFalse;
    case SectionKind::MultipleChoice:
    case SectionKind::IndefiniteChoice: break;
    }
    return sets;
}

bool isValid(SectionKind kind, const QString &key)
{
    return allowedKeys(kind).contains(key);
}

QString letters(const bool ticked[4])
{
    QString result;
    for (int i = 0; i < 4; ++i) {
        if (ticked[i])
            result += QChar(u'A' + i);
    }
    return result;
}

} // namespace AnswerKeyFormat
