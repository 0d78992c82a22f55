#include "recordchecks.h"

#include "answerkeyformat.h"

#include <QRegularExpression>

namespace {

const QRegularExpression AnswerBlank(QStringLiteral("[(（][ \u3000]*[)）]"));

// A debit or credit line: its indentation, an item mark ("①"…"⑳"), the side, the colon and
// what stands between the colon and the account.
const QRegularExpression JournalMarker(
    QStringLiteral("^(?<indent>[ \u3000]*)[\u2460-\u2473]?[借贷](?<colon>[：:])(?<gap>[ \u3000]*)"));

// Text in parentheses, innermost first: an account's note or an amount's working.
const QRegularExpression Parenthesised(QStringLiteral("[(（][^()（）]*[)）]"));

QString withoutParentheses(QString text)
{
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(Parenthesised);
    }
    return text;
}

QString indentationOf(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && (line.at(n) == u' ' || line.at(n) == u'\u3000'))
        ++n;
    return line.left(n);
}

// A line that names an account and perhaps its amount, not a sentence or a caption.
bool isAccountLine(const QString &line)
{
    static const QRegularExpression sentence(QStringLiteral("[，。；;：:=、？?！!]"));
    const QString text = withoutParentheses(line.mid(indentationOf(line).size()));
    return !text.isEmpty() && !text.contains(sentence);
}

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

QStringList journalFaults(const QString &text, const JournalForm &form)
{
    QStringList faults;
    bool inEntry = false;
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString where = QStringLiteral("line %1 ").arg(i + 1);
        const QRegularExpressionMatch marker = JournalMarker.match(line);
        if (marker.hasMatch()) {
            inEntry = true;
            if (!marker.captured(u"indent").isEmpty())
                faults << where + QStringLiteral("indents its debit or credit");
            if (marker.captured(u"colon") != form.colon)
                faults << where + QStringLiteral("has another colon");
            if (!marker.captured(u"gap").isEmpty())
                faults << where + QStringLiteral("has a blank after the colon");
            if (withoutParentheses(line).contains(u'。'))
                faults << where + QStringLiteral("runs on into a sentence");
        } else if (inEntry && isAccountLine(line)) {
            if (indentationOf(line) != form.continuation)
                faults << where + QStringLiteral("indents a further account otherwise");
        } else {
            inEntry = false;
        }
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
