#include "questionstore.h"

QString QuestionStore::read(Field field, int number) const
{
    Q_ASSERT(number >= 0 && number < Size);
    return m_fields[field][number];
}

void QuestionStore::write(Field field, int number, const QString &text)
{
    Q_ASSERT(number >= 1 && number < Size);
    m_fields[field][number] = text;
    ++m_writes;
}

QString QuestionStore::analysisWindowText(int n) const
{
    return QStringLiteral("答案：") + key(n) + QStringLiteral("\r\n分析：") + analysis(n);
}
