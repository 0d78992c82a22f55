#include "papercatalogue.h"

namespace PaperCatalogue {

const QStringList &names()
{
    static const QStringList all = [] {
        QStringList list;
        for (int i = 1; i <= 15; ++i)
            list << QStringLiteral("全真模拟试题（第%1套）").arg(i);
        for (const QString &numeral : {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                       QStringLiteral("四"), QStringLiteral("五")})
            list << QStringLiteral("历年考试真题荟萃（%1）").arg(numeral);
        return list;
    }();
    return all;
}

QString fileStem(const QString &name)
{
    const qsizetype index = names().indexOf(name);
    if (index < 0)
        return {};
    if (index < 15)
        return QStringLiteral("mock-%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("past-%1").arg(index - 14);
}

} // namespace PaperCatalogue
