// Walks every practice content file compiled into the program, and the test fixtures,
// and checks what must hold for any overview and practice set, then the facts recorded
// for each file.
#include "answerkeyformat.h"
#include "chaptercatalogue.h"
#include "practicecontent.h"
#include "recordchecks.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(Subject)

namespace {

const struct Root {
    const char *name;
    QString content;
    QString facts;
} Roots[] = {
    {"shipped", QStringLiteral(":/data/practice"), QStringLiteral(PRACTICEFACTS_DIR)},
    {"fixture", QStringLiteral(":/fixtures/practice"), QStringLiteral(FIXTUREFACTS_DIR)},
};

const QString Overviews = QStringLiteral("overviews");

std::optional<SectionKind> pageKind(const QString &file)
{
    for (SectionKind kind : allSections) {
        if (PracticeReader::pageFile(kind) == file)
            return kind;
    }
    return std::nullopt;
}

std::optional<QByteArray> readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

int leadingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == u' ')
        ++n;
    return n;
}

// The topics of the computer course that once stood in these records in place of the
// sections' own.
const QStringList ForeignTopics = {"Windows", "Word", "Excel", "PowerPoint", "Internet", "Linux",
                                   "计算机", "操作系统", "多媒体", "局域网", "键盘", "演示文稿", "电子表格"};

// What an overview record must hold: the faults found.
QStringList overviewFaults(const SectionKey &key, const QStringList &lines)
{
    QStringList faults;
    bool inEntry = false;
    for (const QString &line : lines) {
        const int blanks = leadingBlanks(line);
        const QString text = line.mid(blanks);
        if (text.isEmpty())
            faults << QStringLiteral("an empty line");
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\t')))
            faults << QStringLiteral("a line break or tab inside a line");
        if (line.endsWith(u' ') || line.endsWith(QChar(0x3000)))
            faults << QStringLiteral("a line that ends in a blank");
        // Journal entries: the debit line four blanks in, the credit lines five, further
        // accounts five to seven; every other line four.
        const bool debit = text.startsWith(QStringLiteral("借：")) || text.startsWith(QStringLiteral("借:"));
        const bool credit = text.startsWith(QStringLiteral("贷：")) || text.startsWith(QStringLiteral("贷:"));
        bool placed = blanks == 4;
        if (debit) {
            inEntry = true;
        } else if (credit) {
            placed = inEntry && blanks == 5;
        } else if (blanks >= 5 && blanks <= 7) {
            placed = inEntry;
        } else {
            inEntry = false;
        }
        if (!placed)
            faults << QStringLiteral("%1 blanks before \"%2\"").arg(blanks).arg(text.left(10));
        for (const QString &topic : ForeignTopics) {
            if (line.contains(topic))
                faults << QStringLiteral("a topic of another course: ") + topic;
        }
    }
    // The study texts stand at the first three sections of chapter 1; every other record
    // is one line naming what the section asks the candidate to know.
    const bool studyText = key.first == 1 && key.second <= 2;
    if (studyText && lines.size() < 2)
        faults << QStringLiteral("a study text of one line");
    if (!studyText) {
        static const QStringList openings = {"    本部分主要了解", "    本部分主要熟悉", "    本部分主要掌握"};
        if (lines.size() != 1)
            faults << QStringLiteral("a one-line record of %1 lines").arg(lines.size());
        if (!std::any_of(openings.cbegin(), openings.cend(),
                         [&lines](const QString &o) { return lines.constFirst().startsWith(o); }))
            faults << QStringLiteral("a one-line record that does not open with 本部分主要了解/熟悉/掌握");
    }
    return faults;
}

// What a practice question must hold on its page, beyond any record's rules.
QStringList questionFaults(const QuestionRecord &r, SectionKind kind)
{
    QStringList faults = recordFaults(r, kind);
    if (!r.stem.startsWith(QString::number(r.number) + QLatin1Char('.')))
        faults << QStringLiteral("a stem that does not open with its number");
    if (kind != SectionKind::TrueFalse) {
        for (int i = 0; i < 4; ++i) {
            if (!r.options[i].startsWith(QStringLiteral("(%1) ").arg(QChar(u'A' + i))))
                faults << QStringLiteral("option %1 without its prefix").arg(QChar(u'A' + i));
        }
    }
    switch (kind) {
    case SectionKind::SingleChoice:
    case SectionKind::MultipleChoice:
        if (!r.stem.endsWith(QStringLiteral("（）。")))
            faults << QStringLiteral("a stem that does not end with （）。");
        if (!r.analysis.endsWith(QStringLiteral("因此，本题最佳答案是") + r.key + QStringLiteral("。")))
            faults << QStringLiteral("an explanation that does not end by naming its key");
        break;
    case SectionKind::TrueFalse:
        for (const QString &paragraph : linesOf(r.analysis)) {
            if (leadingBlanks(paragraph) != 4)
                faults << QStringLiteral("a paragraph not four blanks in");
        }
        break;
    case SectionKind::IndefiniteChoice:
        if (!r.stem.contains(QStringLiteral("（）")))
            faults << QStringLiteral("a stem without （）");
        if (r.analysis.contains(CrLf))
            faults << QStringLiteral("an explanation of more than one paragraph");
        break;
    }
    return faults;
}

const QStringList TextFields = {"stem", "A", "B", "C", "D", "key", "analysis"};

// The members of a facts file that this test does not check, so that a misspelt one
// fails instead of reading as empty and checking nothing.
QStringList unknownFactMembers(const QJsonObject &facts, bool overviews)
{
    QStringList unknown;
    const auto entries = [&facts](const char *member) { return facts.value(QLatin1String(member)).toArray(); };
    if (overviews) {
        unknown << unknownIn(facts, {"keys", "records"}, {});
        for (const QJsonValue &r : entries("records"))
            unknown << unknownIn(r.toObject(),
                                 {"chapter", "position", "lineCount", "chars", "tolerance", "startsWith", "headings"},
                                 QStringLiteral("records."));
        return unknown;
    }
    unknown << unknownIn(facts, {"sets"}, {});
    for (const QJsonValue &s : entries("sets")) {
        const QJsonObject set = s.toObject();
        unknown << unknownIn(set, {"chapter", "position", "size", "keys", "texts", "sameAs"}, QStringLiteral("sets."));
        for (const QJsonValue &t : set.value(QLatin1String("texts")).toArray()) {
            const QJsonObject check = t.toObject();
            unknown << unknownIn(check,
                                 {"n", "field", "equals", "startsWith", "endsWith", "contains", "notContains", "lineCount"},
                                 QStringLiteral("texts."));
            if (!TextFields.contains(check.value(QLatin1String("field")).toString()))
                unknown << QStringLiteral("texts.field ") + check.value(QLatin1String("field")).toString();
        }
        for (const QJsonValue &same : set.value(QLatin1String("sameAs")).toArray())
            unknown << unknownIn(same.toObject(), {"n", "chapter", "position", "other"}, QStringLiteral("sameAs."));
    }
    return unknown;
}

SectionKey keyIn(const QJsonObject &object)
{
    return {object.value(QLatin1String("chapter")).toInt(-1), object.value(QLatin1String("position")).toInt(-1)};
}

void addFileRows()
{
    QTest::addColumn<QString>("contentFile");
    QTest::addColumn<QString>("factsFile");
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("file");
    for (const Root &root : Roots) {
        for (Subject subject : allSubjects) {
            const QString dir = PracticeReader::subjectDir(subject);
            for (const QString &name : QDir(root.content + QLatin1Char('/') + dir).entryList({"*.json"}, QDir::Files)) {
                const QString file = QFileInfo(name).completeBaseName();
                QTest::newRow(qPrintable(QStringLiteral("%1 %2/%3").arg(QLatin1String(root.name), dir, file)))
                    << root.content + QLatin1Char('/') + dir + QLatin1Char('/') + name
                    << root.facts + QLatin1Char('/') + dir + QLatin1Char('/') + name << subject << file;
            }
        }
    }
}

} // namespace

class PracticeDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFile_data() { addFileRows(); }
    void everyFile();
    void facts_data() { addFileRows(); }
    void facts();
    void everyFactsFileHasItsContent();
    void noOverviewIsRepeated();
    void factsWithUnknownMembersAreRejected_data();
    void factsWithUnknownMembersAreRejected();
    void faultsAreFound_data();
    void faultsAreFound();
};

void PracticeDataTest::everyFile()
{
    QFETCH(QString, contentFile);
    QFETCH(Subject, subject);
    QFETCH(QString, file);
    const auto json = readAll(contentFile);
    QVERIFY(json);
    if (file == Overviews) {
        const auto read = PracticeReader::readOverviews(*json, subject);
        QVERIFY2(read.value, qPrintable(read.error));
        for (auto it = read.value->cbegin(); it != read.value->cend(); ++it) {
            const QStringList faults = overviewFaults(it.key(), it.value());
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("overview %1/%2: ").arg(it.key().first).arg(it.key().second)
                                                  + faults.join(QStringLiteral(", "))));
        }
        return;
    }
    const auto kind = pageKind(file);
    QVERIFY2(kind, qPrintable(QStringLiteral("no page reads the file ") + file));
    const auto read = PracticeReader::readSets(*json, subject, *kind);
    QVERIFY2(read.value, qPrintable(read.error));
    for (auto it = read.value->cbegin(); it != read.value->cend(); ++it) {
        for (const QuestionRecord &r : it.value()) {
            const QStringList faults = questionFaults(r, *kind);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("set %1/%2 question %3: ")
                                                      .arg(it.key().first).arg(it.key().second).arg(r.number)
                                                  + faults.join(QStringLiteral(", "))));
        }
    }
}

void PracticeDataTest::facts()
{
    QFETCH(QString, contentFile);
    QFETCH(QString, factsFile);
    QFETCH(Subject, subject);
    QFETCH(QString, file);
    const auto factsJson = readAll(factsFile);
    QVERIFY2(factsJson, qPrintable(QStringLiteral("every content file has a facts file: ") + factsFile));
    QJsonParseError error;
    const QJsonObject facts = QJsonDocument::fromJson(*factsJson, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const bool overviews = file == Overviews;
    QCOMPARE(unknownFactMembers(facts, overviews), QStringList());
    const QByteArray json = *readAll(contentFile);

    if (overviews) {
        const PracticeReader::Overviews records = *PracticeReader::readOverviews(json, subject).value;
        QVERIFY2(facts.contains(QLatin1String("keys")), "the facts list every section with a record");
        QList<SectionKey> keys;
        for (const QJsonValue &k : facts.value(QLatin1String("keys")).toArray())
            keys << SectionKey(k.toArray().at(0).toInt(), k.toArray().at(1).toInt());
        std::sort(keys.begin(), keys.end());
        QCOMPARE(records.keys(), keys);
        for (const QJsonValue &value : facts.value(QLatin1String("records")).toArray()) {
            const QJsonObject r = value.toObject();
            const SectionKey key = keyIn(r);
            QVERIFY2(records.contains(key), qPrintable(QStringLiteral("a record at %1/%2").arg(key.first).arg(key.second)));
            const QStringList lines = records.value(key);
            const QString text = lines.join(CrLf);
            if (r.contains(QLatin1String("lineCount")))
                QCOMPARE(lines.size(), r.value(QLatin1String("lineCount")).toInt());
            if (r.contains(QLatin1String("chars"))) {
                const double wanted = r.value(QLatin1String("chars")).toDouble();
                const double tolerance = r.value(QLatin1String("tolerance")).toDouble(0.1);
                QVERIFY2(qAbs(text.size() - wanted) <= wanted * tolerance,
                         qPrintable(QStringLiteral("%1 characters, wanted about %2").arg(text.size()).arg(wanted)));
            }
            if (r.contains(QLatin1String("startsWith")))
                QVERIFY2(text.startsWith(r.value(QLatin1String("startsWith")).toString()), qPrintable(lines.constFirst()));
            qsizetype from = 0;
            for (const QJsonValue &heading : r.value(QLatin1String("headings")).toArray()) {
                const qsizetype at = lines.indexOf(heading.toString(), from);
                QVERIFY2(at >= 0, qPrintable(QStringLiteral("the heading, in order: ") + heading.toString()));
                from = at + 1;
            }
        }
        return;
    }

    const auto kind = pageKind(file);
    QVERIFY(kind);
    const PracticeReader::Sets sets = *PracticeReader::readSets(json, subject, *kind).value;
    QList<SectionKey> listed;
    for (const QJsonValue &value : facts.value(QLatin1String("sets")).toArray()) {
        const QJsonObject s = value.toObject();
        const SectionKey key = keyIn(s);
        listed << key;
        const QString where = QStringLiteral("set %1/%2").arg(key.first).arg(key.second);
        QVERIFY2(sets.contains(key), qPrintable(where));
        const PracticeSet &set = sets[key];
        QVERIFY2(s.contains(QLatin1String("size")) && s.contains(QLatin1String("keys")),
                 qPrintable(where + QStringLiteral(": the facts give the size and the keys")));
        QCOMPARE(set.size(), s.value(QLatin1String("size")).toInt());
        QStringList keys;
        for (const QuestionRecord &r : set)
            keys << r.key;
        QCOMPARE(keys, s.value(QLatin1String("keys")).toVariant().toStringList());

        for (const QJsonValue &t : s.value(QLatin1String("texts")).toArray()) {
            const QJsonObject check = t.toObject();
            const int n = check.value(QLatin1String("n")).toInt();
            QVERIFY2(n >= 1 && n <= set.size(), qPrintable(where + QStringLiteral(" has question %1").arg(n)));
            const QString name = check.value(QLatin1String("field")).toString();
            const QString text = recordField(set.at(n - 1), name);
            const QString at = where + QStringLiteral(" question %1 %2").arg(n).arg(name);
            const auto wanted = [&check](const char *member) { return check.value(QLatin1String(member)).toString(); };
            if (check.contains(QLatin1String("equals")))
                QCOMPARE(text, wanted("equals"));
            if (check.contains(QLatin1String("startsWith")))
                QVERIFY2(text.startsWith(wanted("startsWith")), qPrintable(at));
            if (check.contains(QLatin1String("endsWith")))
                QVERIFY2(text.endsWith(wanted("endsWith")), qPrintable(at));
            if (check.contains(QLatin1String("contains")))
                QVERIFY2(text.contains(wanted("contains")), qPrintable(at));
            if (check.contains(QLatin1String("notContains")))
                QVERIFY2(!text.contains(wanted("notContains")), qPrintable(at));
            if (check.contains(QLatin1String("lineCount")))
                QCOMPARE(linesOf(text).size(), check.value(QLatin1String("lineCount")).toInt());
        }

        for (const QJsonValue &value2 : s.value(QLatin1String("sameAs")).toArray()) {
            const QJsonObject same = value2.toObject();
            const int n = same.value(QLatin1String("n")).toInt();
            const int other = same.value(QLatin1String("other")).toInt();
            const PracticeSet &otherSet = sets[keyIn(same)];
            QVERIFY2(n >= 1 && n <= set.size() && other >= 1 && other <= otherSet.size(),
                     qPrintable(where + QStringLiteral(": shared question %1").arg(n)));
            QuestionRecord theirs = otherSet.at(other - 1);
            theirs.number = n;
            QVERIFY2(set.at(n - 1) == theirs, qPrintable(where + QStringLiteral(": question %1 is shared").arg(n)));
        }
    }
    // Every set of the file is described, and no other.
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, sets.keys());
}

void PracticeDataTest::everyFactsFileHasItsContent()
{
    for (const Root &root : Roots) {
        for (Subject subject : allSubjects) {
            const QString dir = PracticeReader::subjectDir(subject);
            for (const QString &name : QDir(root.facts + QLatin1Char('/') + dir).entryList({"*.json"}, QDir::Files)) {
                const QString content = root.content + QLatin1Char('/') + dir + QLatin1Char('/') + name;
                QVERIFY2(QFile::exists(content), qPrintable(QStringLiteral("facts without content: ") + content));
            }
        }
    }
}

void PracticeDataTest::noOverviewIsRepeated()
{
    // Each section's overview is about that section: no text stands under two sections,
    // in one subject or across both.
    for (const Root &root : Roots) {
        QHash<QString, QString> seen;
        for (Subject subject : allSubjects) {
            const auto json = readAll(root.content + QLatin1Char('/') + PracticeReader::subjectDir(subject)
                                      + QStringLiteral("/overviews.json"));
            if (!json)
                continue;
            const auto read = PracticeReader::readOverviews(*json, subject);
            QVERIFY2(read.value, qPrintable(read.error));
            for (auto it = read.value->cbegin(); it != read.value->cend(); ++it) {
                const QString where = QStringLiteral("%1 %2 %3/%4").arg(QLatin1String(root.name), subjectName(subject))
                                          .arg(it.key().first).arg(it.key().second);
                const QString text = it.value().join(CrLf);
                QVERIFY2(!seen.contains(text), qPrintable(where + QStringLiteral(" repeats ") + seen.value(text)));
                seen.insert(text, where);
            }
        }
    }
}

void PracticeDataTest::factsWithUnknownMembersAreRejected_data()
{
    QTest::addColumn<QString>("spoilt");
    QTest::addColumn<bool>("overviews");
    QTest::addColumn<QStringList>("unknown");
    const QString sets = QStringLiteral(R"({"sets": [{"chapter": 1, "position": 0, "size": 1, "keys": ["A"],
        "texts": [{"n": 1, "field": "stem", "endsWith": "x"}],
        "sameAs": [{"n": 1, "chapter": 1, "position": 1, "other": 1}]}]})");
    const QString overviews = QStringLiteral(R"({"keys": [[1, 0]], "records": [{"chapter": 1, "position": 0,
        "lineCount": 3, "chars": 10, "tolerance": 0.1, "startsWith": "x", "headings": ["y"]}]})");
    const struct { const char *name; const QString &valid; bool overviews; const char *from; const char *to; QStringList unknown; } rows[] = {
        {"sets: none", sets, false, "", "", {}},
        {"sets: top level", sets, false, "\"sets\"", "\"set\"", {"set"}},
        {"sets: a set", sets, false, "\"size\"", "\"count\"", {"sets.count"}},
        {"sets: a text check", sets, false, "\"endsWith\"", "\"endWith\"", {"texts.endWith"}},
        {"sets: a text field", sets, false, "\"stem\"", "\"question\"", {"texts.field question"}},
        {"sets: shared records", sets, false, "\"other\"", "\"others\"", {"sameAs.others"}},
        {"overviews: none", overviews, true, "", "", {}},
        {"overviews: top level", overviews, true, "\"keys\"", "\"key\"", {"key"}},
        {"overviews: a record", overviews, true, "\"headings\"", "\"heading\"", {"records.heading"}},
    };
    for (const auto &row : rows) {
        QString spoilt = row.valid;
        if (*row.from)
            spoilt.replace(QLatin1String(row.from), QLatin1String(row.to));
        QTest::newRow(row.name) << spoilt << row.overviews << row.unknown;
    }
}

void PracticeDataTest::factsWithUnknownMembersAreRejected()
{
    QFETCH(QString, spoilt);
    QFETCH(bool, overviews);
    QFETCH(QStringList, unknown);
    QJsonParseError error;
    const QJsonObject facts = QJsonDocument::fromJson(spoilt.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(unknownFactMembers(facts, overviews), unknown);
}

void PracticeDataTest::faultsAreFound_data()
{
    // Records that break one rule each, so that the walk above is seen to catch them.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("fault");
    QTest::newRow("computer topic") << 2 << 0 << QStringList{"    本部分主要掌握WindowsXP操作系统的功能"}
                                    << "a topic of another course: Windows";
    QTest::newRow("one-line record without its opening") << 2 << 0 << QStringList{"    短期借款的核算。"}
                                                         << "a one-line record that does not open with 本部分主要了解/熟悉/掌握";
    QTest::newRow("one-line record of two lines") << 3 << 0 << QStringList{"    本部分主要了解实收资本。", "    其二"}
                                                  << "a one-line record of 2 lines";
    QTest::newRow("study text of one line") << 1 << 2 << QStringList{"    本部分主要了解交易性金融资产。"}
                                            << "a study text of one line";
    QTest::newRow("three blanks") << 1 << 0 << QStringList{"    一、库存现金", "   现金"} << "3 blanks before \"现金\"";
    QTest::newRow("credit line outside an entry") << 1 << 0 << QStringList{"    一、", "     贷：银行存款"}
                                                  << "5 blanks before \"贷：银行存款\"";
    QTest::newRow("credit line four blanks in") << 1 << 0 << QStringList{"    借：库存现金", "    贷：银行存款"}
                                                << "4 blanks before \"贷：银行存款\"";
    QTest::newRow("trailing blank") << 1 << 0 << QStringList{"    一、 ", "    二"} << "a line that ends in a blank";
}

void PracticeDataTest::faultsAreFound()
{
    QFETCH(int, chapter);
    QFETCH(int, position);
    QFETCH(QStringList, lines);
    QFETCH(QString, fault);
    QVERIFY2(overviewFaults({chapter, position}, lines).contains(fault),
             qPrintable(overviewFaults({chapter, position}, lines).join(QStringLiteral(", "))));
    // A journal entry laid out as the records lay it out is no fault.
    QCOMPARE(overviewFaults({1, 1}, {"    一、应收票据", "    借：应收票据", "     贷：主营业务收入",
                                     "       应交税费——应交增值税（销项税额）", "    二、应收账款"}),
             QStringList());
}

QTEST_GUILESS_MAIN(PracticeDataTest)
#include "tst_practicedata.moc"
