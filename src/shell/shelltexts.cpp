#include "shelltexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ShellTexts {
namespace {

const QString LineBreak = QStringLiteral("\r\n");

QJsonObject readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList strings(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &item : value.toArray())
        result << item.toString();
    return result;
}

QList<Section> sections(const QJsonValue &value, const char *titleKey, const char *linesKey)
{
    QList<Section> result;
    for (const QJsonValue &item : value.toArray()) {
        const QJsonObject object = item.toObject();
        result.append({object.value(QLatin1String(titleKey)).toString(),
                       strings(object.value(QLatin1String(linesKey)))});
    }
    return result;
}

QString joined(const Section &section)
{
    return (QStringList{section.title} + section.lines).join(LineBreak);
}

} // namespace

QList<Section> introductionSections()
{
    return sections(readResource(QStringLiteral(":/data/texts/introduction.json")).value(QLatin1String("sections")),
                    "title", "paragraphs");
}

QString introductionText()
{
    QStringList parts;
    for (const Section &section : introductionSections())
        parts << joined(section);
    return parts.join(LineBreak);
}

QList<Subject> syllabusSubjects()
{
    QList<Subject> result;
    const QJsonArray subjects =
        readResource(QStringLiteral(":/data/texts/syllabus.json")).value(QLatin1String("subjects")).toArray();
    for (const QJsonValue &item : subjects) {
        const QJsonObject object = item.toObject();
        result.append({object.value(QLatin1String("title")).toString(),
                       sections(object.value(QLatin1String("chapters")), "heading", "items")});
    }
    return result;
}

QString syllabusText()
{
    QStringList blocks;
    for (const Subject &subject : syllabusSubjects()) {
        blocks << subject.title;
        for (const Section &chapter : subject.chapters)
            blocks << joined(chapter);
    }
    return blocks.join(LineBreak + QLatin1Char(' ') + LineBreak);
}

} // namespace ShellTexts
