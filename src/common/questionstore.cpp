#include "questionstore.h"

#include <QDebug>

// A number outside the store is a caller's fault, but the shipped build must not read or
// write past the arrays because of it: say so and carry on with nothing.
QString QuestionStore::read(Field field, int number) const
{
    if (field < 0 || field >= FieldCount || number < 0 || number >= Size) {
        qWarning("QuestionStore: read of field %d of question %d outside the store", int(field), number);
        return {};
    }
    return m_fields[field][number];
}

void QuestionStore::write(Field field, int number, const QString &text)
{
    if (field < 0 || field >= FieldCount || number < 1 || number >= Size) {
        qWarning("QuestionStore: write of field %d of question %d outside the store ignored", int(field),
                 number);
        return;
    }
    m_fields[field][number] = text;
    ++m_writes;
}

QString QuestionStore::analysisWindowText(int n) const
{
    return QStringLiteral("答案：") + key(n) + QStringLiteral("\r\n分析：") + analysis(n);
}
