#include "paperreader.h"

#include "paperlayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// A text is one line (a string) or several (an array of strings).
QString joinedText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    QStringList lines;
    for (const QJsonValue &line : value.toArray())
        lines << line.toString();
    return lines.join(LineBreak);
}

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
        return {std::nullopt, QStringLiteral("a paper has 61 questions, this one %1").arg(questions.size())};

    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        const QJsonObject q = questions.at(n - 1).toObject();
        if (q.value(QLatin1String("n")).toInt() != n)
            return {std::nullopt, QStringLiteral("question %1 is out of order").arg(n)};
        QuestionRecord &record = paper.questions[n];

        if (q.contains(QLatin1String("same"))) {
            const QJsonObject same = q.value(QLatin1String("same")).toObject();
            const QString otherName = same.value(QLatin1String("paper")).toString();
            const int otherNumber = same.value(QLatin1String("n")).toInt();
            const Paper *other = resolver ? resolver(paper.subject, otherName) : nullptr;
            if (!other || otherNumber < 1 || otherNumber > PaperLayout::QuestionCount)
                return {std::nullopt, QStringLiteral("question %1 refers to a paper that cannot be read").arg(n)};
            record = other->question(otherNumber);
            record.number = n;
            continue;
        }

        record.number = n;
        record.stem = joinedText(q.value(QLatin1String("stem")));
        record.key = q.value(QLatin1String("key")).toString();
        record.analysis = joinedText(q.value(QLatin1String("analysis")));
        if (PaperLayout::hasOptions(paper.subject, n)) {
            const QJsonArray options = q.value(QLatin1String("options")).toArray();
            if (options.size() != 4)
                return {std::nullopt, QStringLiteral("question %1 needs four options").arg(n)};
            for (int i = 0; i < 4; ++i)
                record.options[i] = joinedText(options.at(i));
        }
        if (PaperLayout::kindOf(paper.subject, n) == SectionKind::IndefiniteChoice) {
            const auto it = std::find_if(cases.cbegin(), cases.cend(),
                                         [n](const Case &c) { return c.first <= n && n <= c.last; });
            if (it == cases.cend() || it->head.isEmpty())
                return {std::nullopt, QStringLiteral("question %1 belongs to no case").arg(n)};
            record.stem.prepend(it->head);
        }
    }
    return {std::move(paper), {}};
}
