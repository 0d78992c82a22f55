#include "recordchecks.h"

#include "answerkeyformat.h"

#include <QRegularExpression>

namespace {

const QRegularExpression AnswerBlank(QStringLiteral("[(（][ \u3000]*[)）]"));

} // namespace

QStringList linesOf(const QString &text)
{
    return text.split(CrLf);
}

QString lastLine(const QString &text)
{
    return linesOf(text).constLast();
}

QStringList blanksIn(const QString &line)
{
    QStringList found;
    for (auto it = AnswerBlank.globalMatch(line); it.hasNext();)
        found << it.next().captured();
    return found;
}

QStringList recordFaults(const QuestionRecord &r, SectionKind kind)
{
    QStringList faults;
    if (!AnswerKeyFormat::isValid(kind, r.key))
        faults << QStringLiteral("key ") + r.key;
    if (kind == SectionKind::MultipleChoice && r.key.size() < 2)
        faults << QStringLiteral("a multiple-choice key needs two letters");
    QList<QString> texts{r.stem, r.key, r.analysis};
    if (kind != SectionKind::TrueFalse)
        texts << r.options[0] << r.options[1] << r.options[2] << r.options[3];
    for (const QString &text : texts) {
        if (text.isEmpty())
            faults << QStringLiteral("empty field");
        if (text.startsWith(CrLf) || text.endsWith(CrLf))
            faults << QStringLiteral("edge line break");
        if (text.contains(CrLf + CrLf))
            faults << QStringLiteral("empty line");
        if (text.contains(QLatin1Char('\t')))
            faults << QStringLiteral("tab");
        if (text.count(QLatin1Char('\r')) != text.count(CrLf) || text.count(QLatin1Char('\n')) != text.count(CrLf))
            faults << QStringLiteral("a line break that is not CR LF");
    }
    if (kind == SectionKind::TrueFalse) {
        for (const QString &option : r.options) {
            if (!option.isEmpty())
                faults << QStringLiteral("true/false question with options");
        }
    } else if (blanksIn(lastLine(r.stem)).size() != 1) {
        faults << QStringLiteral("a choice needs exactly one answer blank");
    }
    return faults;
}

QString recordField(const QuestionRecord &r, const QString &name)
{
    if (name == QLatin1String("stem"))
        return r.stem;
    if (name == QLatin1String("subLine"))
        return lastLine(r.stem);
    if (name == QLatin1String("key"))
        return r.key;
    if (name == QLatin1String("analysis"))
        return r.analysis;
    if (name.size() == 1 && name.at(0) >= u'A' && name.at(0) <= u'D')
        return r.options[name.at(0).unicode() - u'A'];
    return {};
}

QStringList unknownIn(const QJsonObject &object, const QStringList &known, const QString &where)
{
    QStringList unknown;
    for (const QString &member : object.keys()) {
        if (!known.contains(member))
            unknown << where + member;
    }
    return unknown;
}
