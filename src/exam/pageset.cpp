#include "pageset.h"

QStringList PageSet::pages() const
{
    QStringList result;
    for (const QString &id : sections) {
        if (!id.isEmpty() && !result.contains(id))
            result << id;
    }
    return result;
}
