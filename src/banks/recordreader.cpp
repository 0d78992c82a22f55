#include "recordreader.h"

#include "answerkeyformat.h"

#include <QJsonArray>

namespace RecordReader {

QString joinedText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    QStringList lines;
    for (const QJsonValue &line : value.toArray())
        lines << line.toString();
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<SameReference> sameReference(const QJsonObject &record)
{
    if (!record.contains(QLatin1String("same")))
        return std::nullopt;
    const QJsonObject same = record.value(QLatin1String("same")).toObject();
    return SameReference{same.value(QLatin1String("paper")).toString(), same.value(QLatin1String("n")).toInt()};
}

Result read(const QJsonObject &q, int n, SectionKind kind, const RecordResolver &resolver)
{
    if (const auto reference = sameReference(q)) {
        const QuestionRecord *other = resolver ? resolver(*reference) : nullptr;
        if (!other)
            return {std::nullopt, QStringLiteral("question %1 refers to a paper that cannot be read").arg(n)};
        QuestionRecord record = *other;
        record.number = n;
        return {record, {}};
    }

    QuestionRecord record;
    record.number = n;
    record.stem = joinedText(q.value(QLatin1String("stem")));
    record.key = q.value(QLatin1String("key")).toString();
    record.analysis = joinedText(q.value(QLatin1String("analysis")));
    if (kind != SectionKind::TrueFalse) {
        const QJsonArray options = q.value(QLatin1String("options")).toArray();
        if (options.size() != 4)
            return {std::nullopt, QStringLiteral("question %1 needs four options").arg(n)};
        for (int i = 0; i < 4; ++i)
            record.options[i] = joinedText(options.at(i));
    }
    // A key in another form could never equal an answer: the question would be unanswerable.
    if (!AnswerKeyFormat::isValid(kind, record.key))
        return {std::nullopt, QStringLiteral("question %1 has the key \"%2\"").arg(n).arg(record.key)};
    return {record, {}};
}

} // namespace RecordReader
