#include "practicecontent.h"

#include "recordreader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace PracticeReader {

namespace {

std::optional<QJsonObject> parse(const QByteArray &json, Subject subject, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("not a JSON object: ") + parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("subject")).toString() != subjectName(subject)) {
        error = QStringLiteral("the file is not of the subject ") + subjectName(subject);
        return std::nullopt;
    }
    return root;
}

std::optional<SectionKey> sectionKey(const QJsonObject &object, Subject subject)
{
    const QJsonValue chapter = object.value(QLatin1String("chapter"));
    const QJsonValue position = object.value(QLatin1String("position"));
    if (!chapter.isDouble() || !position.isDouble())
        return std::nullopt;
    const PracticeSelection selection{subject, chapter.toInt(), position.toInt()};
    // A key the chapter windows cannot select would never be shown.
    if (!ChapterCatalogue::contains(selection))
        return std::nullopt;
    return keyOf(selection);
}

QString where(const SectionKey &key)
{
    return QStringLiteral("section %1/%2: ").arg(key.first).arg(key.second);
}

} // namespace

QString subjectDir(Subject subject)
{
    return subject == Subject::AccountingPractice ? QStringLiteral("accounting") : QStringLiteral("law");
}

QString pageFile(SectionKind kind)
{
    switch (kind) {
    case SectionKind::SingleChoice: return QStringLiteral("single");
    case SectionKind::MultipleChoice: return QStringLiteral("multiple");
    case SectionKind::TrueFalse: return QStringLiteral("truefalse");
    case SectionKind::IndefiniteChoice: break;
    }
    return QStringLiteral("indefinite");
}

Result<Overviews> readOverviews(const QByteArray &json, Subject subject)
{
    QString error;
    const auto root = parse(json, subject, error);
    if (!root)
        return {std::nullopt, error};
    Overviews overviews;
    for (const QJsonValue &value : root->value(QLatin1String("overviews")).toArray()) {
        const QJsonObject record = value.toObject();
        const auto key = sectionKey(record, subject);
        if (!key)
            return {std::nullopt, QStringLiteral("an overview names no section of the subject")};
        if (overviews.contains(*key))
            return {std::nullopt, where(*key) + QStringLiteral("a second overview")};
        const QJsonValue lines = record.value(QLatin1String("lines"));
        QStringList text;
        for (const QJsonValue &line : lines.toArray()) {
            if (!line.isString())
                return {std::nullopt, where(*key) + QStringLiteral("a line that is not a string")};
            text << line.toString();
        }
        if (text.isEmpty())
            return {std::nullopt, where(*key) + QStringLiteral("an overview without lines")};
        overviews.insert(*key, text);
    }
    return {overviews, {}};
}

Result<Sets> readSets(const QByteArray &json, Subject subject, SectionKind kind)
{
    QString error;
    const auto root = parse(json, subject, error);
    if (!root)
        return {std::nullopt, error};
    if (root->value(QLatin1String("page")).toString() != sectionId(kind))
        return {std::nullopt, QStringLiteral("the file is not the page ") + sectionId(kind)};

    // The records of every set first; shared ones are filled in afterwards, so that a set
    // may take a record from a set written after it.
    struct Shared {
        SectionKey key;
        int n;
        SectionKey otherKey;
        int other;
    };
    Sets sets;
    QList<Shared> shared;
    for (const QJsonValue &value : root->value(QLatin1String("sets")).toArray()) {
        const QJsonObject set = value.toObject();
        const auto key = sectionKey(set, subject);
        if (!key)
            return {std::nullopt, QStringLiteral("a set names no section of the subject")};
        if (sets.contains(*key))
            return {std::nullopt, where(*key) + QStringLiteral("a second set")};
        const QJsonArray questions = set.value(QLatin1String("questions")).toArray();
        if (questions.isEmpty())
            return {std::nullopt, where(*key) + QStringLiteral("a set without questions")};
        PracticeSet records;
        for (int i = 0; i < questions.size(); ++i) {
            const QJsonObject q = questions.at(i).toObject();
            const int n = i + 1;
            if (q.value(QLatin1String("n")).toInt() != n)
                return {std::nullopt, where(*key) + QStringLiteral("question %1 is out of order").arg(n)};
            if (q.contains(QLatin1String("same"))) {
                const QJsonObject same = q.value(QLatin1String("same")).toObject();
                const auto otherKey = sectionKey(same, subject);
                if (!otherKey)
                    return {std::nullopt, where(*key) + QStringLiteral("question %1 names no section").arg(n)};
                shared.append({*key, n, *otherKey, same.value(QLatin1String("n")).toInt()});
                records << QuestionRecord{};
                continue;
            }
            const RecordReader::Result read = RecordReader::read(q, n, kind);
            if (!read.record)
                return {std::nullopt, where(*key) + read.error};
            records << *read.record;
        }
        sets.insert(*key, records);
    }
    for (const Shared &s : shared) {
        const PracticeSet &other = sets.value(s.otherKey);
        const bool found = s.other >= 1 && s.other <= other.size() && other.at(s.other - 1).number != 0;
        if (!found)
            return {std::nullopt, where(s.key) + QStringLiteral("question %1 refers to no record").arg(s.n)};
        QuestionRecord record = other.at(s.other - 1);
        record.number = s.n;
        sets[s.key][s.n - 1] = record;
    }
    return {sets, {}};
}

} // namespace PracticeReader

PracticeContent::PracticeContent(QString root)
    : m_root(std::move(root))
{
}

QString PracticeContent::path(Subject subject, const QString &file) const
{
    return m_root + QLatin1Char('/') + PracticeReader::subjectDir(subject) + QLatin1Char('/') + file
           + QStringLiteral(".json");
}

namespace {

// A missing file is content not yet written; a file that cannot be read is a fault the
// data test reports, and the program carries on without it.
template<class T, class Read>
T readFile(const QString &path, Read read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto result = read(file.readAll());
    if (!result.value) {
        qWarning("%s: %s", qUtf8Printable(path), qUtf8Printable(result.error));
        return {};
    }
    return *result.value;
}

} // namespace

QString PracticeContent::overview(const PracticeSelection &selection) const
{
    const QString file = path(selection.subject, QStringLiteral("overviews"));
    if (!m_overviews.contains(file)) {
        m_overviews.insert(file, readFile<PracticeReader::Overviews>(file, [&selection](const QByteArray &json) {
                               return PracticeReader::readOverviews(json, selection.subject);
                           }));
    }
    return m_overviews.value(file).value(keyOf(selection)).join(QStringLiteral("\r\n"));
}

PracticeSet PracticeContent::set(SectionKind kind, const PracticeSelection &selection) const
{
    const QString file = path(selection.subject, PracticeReader::pageFile(kind));
    if (!m_sets.contains(file)) {
        m_sets.insert(file, readFile<PracticeReader::Sets>(file, [&selection, kind](const QByteArray &json) {
                          return PracticeReader::readSets(json, selection.subject, kind);
                      }));
    }
    return m_sets.value(file).value(keyOf(selection));
}
