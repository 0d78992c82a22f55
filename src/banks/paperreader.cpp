#include "paperreader.h"

#include "paperlayout.h"
#include "recordreader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

using RecordReader::joinedText;

std::optional<Subject> subjectFromName(const QString &name)
{
    for (Subject subject : allSubjects) {
        if (subjectName(subject) == name)
            return subject;
    }
    return std::nullopt;
}

struct Case
{
    int first;
    int last;
    QString head; // case text and requirement line, with the break before the sub-question
};

} // namespace

PaperReadResult readPaper(const QByteArray &json, const PaperResolver &resolver)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject())
        return {std::nullopt, QStringLiteral("not a JSON object: ") + parseError.errorString()};
    const QJsonObject root = document.object();

    Paper paper;
    const auto subject = subjectFromName(root.value(QLatin1String("subject")).toString());
    if (!subject)
        return {std::nullopt, QStringLiteral("unknown subject")};
    paper.subject = *subject;
    paper.name = root.value(QLatin1String("name")).toString();

    QList<Case> cases;
    for (const QJsonValue &value : root.value(QLatin1String("cases")).toArray()) {
        const QJsonObject c = value.toObject();
        QString head;
        if (c.contains(QLatin1String("text"))) {
            head = joinedText(c.value(QLatin1String("text"))) + LineBreak
                   + joinedText(c.value(QLatin1String("requirement"))) + LineBreak;
        }
        cases.append({c.value(QLatin1String("first")).toInt(), c.value(QLatin1String("last")).toInt(), head});
        paper.cases.append({cases.last().first, cases.last().last});
    }

    const QJsonArray questions = root.value(QLatin1String("questions")).toArray();
    if (questions.size() != PaperLayout::QuestionCount)
        return {std::nullopt, QStringLiteral("a paper has %1 questions, this one %2").arg(PaperLayout::QuestionCount).arg(questions.size())};

    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        const QJsonObject q = questions.at(n - 1).toObject();
        if (q.value(QLatin1String("n")).toInt() != n)
            return {std::nullopt, QStringLiteral("question %1 is out of order").arg(n)};
        const auto resolve = [&resolver, &paper](const RecordReader::SameReference &same) -> const QuestionRecord * {
            if (!resolver || same.n < 1 || same.n > PaperLayout::QuestionCount)
                return nullptr;
            return resolver(paper.subject, same.paper, same.n);
        };
        const SectionKind kind = PaperLayout::kindOf(paper.subject, n);
        RecordReader::Result read = RecordReader::read(q, n, kind, resolve);
        if (!read.record)
            return {std::nullopt, read.error};
        QuestionRecord &record = paper.questions[n];
        record = std::move(*read.record);
        // A shared record is taken as loaded, its case text included.
        if (RecordReader::sameReference(q))
            continue;
        if (kind == SectionKind::IndefiniteChoice) {
            const auto it = std::find_if(cases.cbegin(), cases.cend(),
                                         [n](const Case &c) { return c.first <= n && n <= c.last; });
            if (it == cases.cend() || it->head.isEmpty())
                return {std::nullopt, QStringLiteral("question %1 belongs to no case").arg(n)};
            record.stem.prepend(it->head);
        }
    }
    return {std::move(paper), {}};
}
