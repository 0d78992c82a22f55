// Walks every paper compiled into the program and checks what must hold for any paper,
// then the facts recorded for that paper under tests/paperfacts.
#include "answerkeyformat.h"
#include "papercatalogue.h"
#include "paperlayout.h"
#include "paperlibrary.h"
#include "recordchecks.h"
#include "unitbank.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

QList<QString> fields(const QuestionRecord &r, Subject subject)
{
    QList<QString> result{r.stem, r.key, r.analysis};
    if (PaperLayout::hasOptions(subject, r.number))
        result << r.options[0] << r.options[1] << r.options[2] << r.options[3];
    return result;
}

// A line's width in the columns of 宋体: a Chinese or full-width character takes two.
int columnsOf(const QString &line)
{
    int columns = 0;
    for (QChar c : line) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
                          || (u >= 0xFFE0 && u <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// A line lined up with blanks: a table row or rule, or columns of figures.
bool isLinedUp(const QString &line)
{
    static const QRegularExpression columns(QStringLiteral("\\S {2,}\\S|^-{5,}"));
    return columns.match(line).hasMatch();
}

// The case questions' text box holds 45 columns of 宋体 9 pt; a wider lined-up line wraps
// and its columns no longer line up.
constexpr int CaseTextColumns = 45;

QString subjectDir(Subject subject)
{
    return subject == Subject::AccountingPractice ? QStringLiteral("accounting") : QStringLiteral("law");
}

bool isJournalEntry(const QString &option)
{
    const QStringList lines = linesOf(option);
    const auto startsWithAny = [](const QString &line, const char *a, const char *b) {
        return line.startsWith(QString::fromUtf8(a)) || line.startsWith(QString::fromUtf8(b));
    };
    bool debit = false;
    bool credit = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed().remove(QChar(0x3000));
        debit = debit || startsWithAny(trimmed, "借：", "借:");
        credit = credit || startsWithAny(trimmed, "贷：", "贷:");
    }
    return lines.size() > 1 && debit && credit;
}

const QStringList TextFields = {"stem", "subLine", "A", "B", "C", "D", "key", "analysis"};

// The members of a facts file that this test does not check, so that a misspelt one
// fails instead of reading as empty and checking nothing.
QStringList unknownFactMembers(const QJsonObject &facts)
{
    QStringList unknown = unknownIn(facts,
                                    {"keys", "keyCounts", "cases", "blankForms", "multiLineAnalyses",
                                     "analysesStartingWith", "journalOptions", "multiLineStems", "size", "sameAs",
                                     "texts"},
                                    {});
    QStringList sections;
    for (SectionKind kind : allSections)
        sections << sectionId(kind);
    unknown << unknownIn(facts.value(QLatin1String("keyCounts")).toObject(), sections, QStringLiteral("keyCounts."));
    unknown << unknownIn(facts.value(QLatin1String("size")).toObject(), {"chars", "tolerance"}, QStringLiteral("size."));
    const struct { const char *member; QStringList known; } lists[] = {
        {"cases", {"first", "last", "caseLines", "caseChars", "caseStartsWith", "requirement", "subPrefixes"}},
        {"sameAs", {"first", "last", "paper"}},
        {"texts", {"n", "field", "equals", "startsWith", "contains", "notContains", "lineCount"}},
    };
    for (const auto &list : lists) {
        const QString where = QLatin1String(list.member) + QLatin1Char('.');
        for (const QJsonValue &entry : facts.value(QLatin1String(list.member)).toArray())
            unknown << unknownIn(entry.toObject(), list.known, where);
    }
    for (const QJsonValue &entry : facts.value(QLatin1String("texts")).toArray()) {
        const QString field = entry.toObject().value(QLatin1String("field")).toString();
        if (!TextFields.contains(field))
            unknown << QStringLiteral("texts.field ") + field;
    }
    return unknown;
}

} // namespace

class PaperDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPaper_data();
    void everyPaper();
    void paperFacts_data();
    void paperFacts();
    void factsWithUnknownMembersAreRejected_data();
    void factsWithUnknownMembersAreRejected();
    void shippedFilesAreCatalogueNames();
    void everyFactsFileHasAPaper();
    void unitSetsAreTheCollections_data();
    void unitSetsAreTheCollections();
    void journalEntriesKeepTheirPaperForm_data();
    void journalEntriesKeepTheirPaperForm();
    void journalFaultsAreFound_data();
    void journalFaultsAreFound();

private:
    PaperLibrary m_library;
    PaperLibrary m_sources{QStringLiteral(PAPERS_SOURCE_DIR)};
};

void PaperDataTest::everyPaper_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("name");
    for (Subject subject : allSubjects) {
        for (const QString &name : m_library.availableNames(subject))
            QTest::newRow(qPrintable(subjectName(subject) + name)) << subject << name;
    }
}

void PaperDataTest::everyPaper()
{
    QFETCH(Subject, subject);
    QFETCH(QString, name);
    // The source first: where it cannot be read, its error says why.
    const std::optional<Paper> source = m_sources.paper(subject, name);
    QVERIFY2(source, qPrintable(m_sources.lastError()));
    // The shipped paper, in the build's form, holds what its source reads as, read by a
    // library that has kept the shared records of the papers before this one and by one
    // that has read nothing.
    const std::optional<Paper> paper = m_library.paper(subject, name);
    QVERIFY2(paper, qPrintable(m_library.lastError()));
    const std::optional<Paper> cold = PaperLibrary(QStringLiteral(PAPERS_SOURCE_DIR)).paper(subject, name);
    QVERIFY(cold);
    QCOMPARE(paper->cases, source->cases);

    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        QVERIFY2(paper->question(n) == source->question(n), qPrintable(QStringLiteral("question %1 as shipped").arg(n)));
        QVERIFY2(cold->question(n) == source->question(n), qPrintable(QStringLiteral("question %1 read cold").arg(n)));
        const QuestionRecord &r = paper->question(n);
        const SectionKind kind = PaperLayout::kindOf(subject, n);
        QCOMPARE(r.number, n);
        const QStringList faults = recordFaults(r, kind);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("question %1: ").arg(n) + faults.join(QStringLiteral(", "))));
    }

    // The case questions are covered by the cases, and a case's sub-questions carry the
    // same case text and requirement, differing only in their last line.
    const PaperLayout::Section &caseSection = PaperLayout::section(subject, SectionKind::IndefiniteChoice);
    int covered = caseSection.first;
    for (const auto &[first, last] : paper->cases) {
        QCOMPARE(first, covered);
        QVERIFY(last >= first);
        covered = last + 1;
        QStringList head = linesOf(paper->question(first).stem);
        QVERIFY2(head.size() >= 3, qPrintable(QStringLiteral("question %1 lacks its case").arg(first)));
        head.removeLast();
        for (const QString &line : head) {
            QVERIFY2(!isLinedUp(line) || columnsOf(line) <= CaseTextColumns,
                     qPrintable(QStringLiteral("case %1: too wide to line up: ").arg(first) + line));
        }
        for (int n = first + 1; n <= last; ++n) {
            QStringList lines = linesOf(paper->question(n).stem);
            lines.removeLast();
            QVERIFY2(lines == head, qPrintable(QStringLiteral("question %1 differs from its case").arg(n)));
        }
    }
    QCOMPARE(covered, caseSection.last + 1);
}

void PaperDataTest::paperFacts_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("factsFile");
    for (Subject subject : allSubjects) {
        for (const QString &name : m_library.availableNames(subject)) {
            const QString facts = QStringLiteral(PAPERFACTS_DIR "/") + subjectDir(subject) + QLatin1Char('/')
                                  + PaperCatalogue::fileStem(name) + QStringLiteral(".json");
            QTest::newRow(qPrintable(subjectName(subject) + name)) << subject << name << facts;
        }
    }
}

void PaperDataTest::paperFacts()
{
    QFETCH(Subject, subject);
    QFETCH(QString, name);
    QFETCH(QString, factsFile);
    QFile file(factsFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("every shipped paper has a facts file: ") + factsFile));
    QJsonParseError error;
    const QJsonObject facts = QJsonDocument::fromJson(file.readAll(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(unknownFactMembers(facts), QStringList());
    const std::optional<Paper> paper = m_library.paper(subject, name);
    QVERIFY2(paper, qPrintable(m_library.lastError()));
    const auto q = [&paper](int n) -> const QuestionRecord & { return paper->question(n); };

    // Every key is pinned, so that two keys swapped with each other cannot pass.
    const QJsonObject keys = facts.value(QLatin1String("keys")).toObject();
    QStringList numbers;
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n)
        numbers << QString::number(n);
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(keys.keys(), numbers);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        QCOMPARE(q(it.key().toInt()).key, it.value().toString());

    const QJsonObject keyCounts = facts.value(QLatin1String("keyCounts")).toObject();
    for (SectionKind kind : allSections) {
        if (!keyCounts.contains(sectionId(kind)))
            continue;
        QMap<QString, int> counted;
        const PaperLayout::Section &s = PaperLayout::section(subject, kind);
        for (int n = s.first; n <= s.last; ++n)
            ++counted[q(n).key];
        QMap<QString, int> expected;
        const QJsonObject wanted = keyCounts.value(sectionId(kind)).toObject();
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            expected.insert(it.key(), it.value().toInt());
        QCOMPARE(counted, expected);
    }

    for (const QJsonValue &value : facts.value(QLatin1String("cases")).toArray()) {
        const QJsonObject c = value.toObject();
        const int first = c.value(QLatin1String("first")).toInt();
        const int last = c.value(QLatin1String("last")).toInt();
        const QStringList head = linesOf(q(first).stem).mid(0, linesOf(q(first).stem).size() - 1);
        for (int n = first; n <= last; ++n) {
            QStringList lines = linesOf(q(n).stem);
            lines.removeLast();
            QCOMPARE(lines, head);
        }
        const QStringList caseText = head.mid(0, head.size() - 1);
        if (c.contains(QLatin1String("caseLines")))
            QCOMPARE(caseText.size(), c.value(QLatin1String("caseLines")).toInt());
        if (c.contains(QLatin1String("caseChars")))
            QCOMPARE(caseText.join(CrLf).size(), c.value(QLatin1String("caseChars")).toInt());
        if (c.contains(QLatin1String("caseStartsWith")))
            QVERIFY(caseText.constFirst().startsWith(c.value(QLatin1String("caseStartsWith")).toString()));
        if (c.contains(QLatin1String("requirement")))
            QCOMPARE(head.constLast(), c.value(QLatin1String("requirement")).toString());
        const QJsonArray prefixes = c.value(QLatin1String("subPrefixes")).toArray();
        for (int i = 0; i < prefixes.size(); ++i)
            QVERIFY2(lastLine(q(first + i).stem).startsWith(prefixes.at(i).toString()),
                     qPrintable(QStringLiteral("question %1 begins with %2").arg(first + i).arg(prefixes.at(i).toString())));
    }

    if (facts.contains(QLatin1String("blankForms"))) {
        QMap<QString, int> counted;
        for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
            if (PaperLayout::hasOptions(subject, n)) {
                for (const QString &blank : blanksIn(lastLine(q(n).stem)))
                    ++counted[blank];
            }
        }
        QMap<QString, int> expected;
        const QJsonObject wanted = facts.value(QLatin1String("blankForms")).toObject();
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            expected.insert(it.key(), it.value().toInt());
        QCOMPARE(counted, expected);
    }

    int multiLineAnalyses = 0;
    int size = 0;
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        multiLineAnalyses += q(n).analysis.contains(CrLf);
        for (const QString &text : fields(q(n), subject))
            size += text.size();
    }
    if (facts.contains(QLatin1String("multiLineAnalyses")))
        QCOMPARE(multiLineAnalyses, facts.value(QLatin1String("multiLineAnalyses")).toInt());

    const QJsonObject openings = facts.value(QLatin1String("analysesStartingWith")).toObject();
    for (auto it = openings.begin(); it != openings.end(); ++it) {
        int count = 0;
        for (int n = 1; n <= PaperLayout::QuestionCount; ++n)
            count += q(n).analysis.startsWith(it.key());
        QCOMPARE(count, it.value().toInt());
    }

    const QJsonObject journals = facts.value(QLatin1String("journalOptions")).toObject();
    for (auto it = journals.begin(); it != journals.end(); ++it) {
        for (const QChar letter : it.value().toString())
            QVERIFY2(isJournalEntry(q(it.key().toInt()).options[letter.unicode() - u'A']),
                     qPrintable(QStringLiteral("question %1 option %2 is a journal entry").arg(it.key()).arg(letter)));
    }

    if (facts.contains(QLatin1String("multiLineStems"))) {
        QList<int> multiLine;
        const int lastSingleLine = PaperLayout::section(subject, SectionKind::TrueFalse).last;
        for (int n = 1; n <= lastSingleLine; ++n) {
            if (q(n).stem.contains(CrLf))
                multiLine << n;
        }
        QList<int> expected;
        for (const QJsonValue &n : facts.value(QLatin1String("multiLineStems")).toArray())
            expected << n.toInt();
        QCOMPARE(multiLine, expected);
    }

    if (facts.contains(QLatin1String("size"))) {
        const QJsonObject s = facts.value(QLatin1String("size")).toObject();
        const double wanted = s.value(QLatin1String("chars")).toDouble();
        const double tolerance = s.value(QLatin1String("tolerance")).toDouble(0.1);
        QVERIFY2(qAbs(size - wanted) <= wanted * tolerance,
                 qPrintable(QStringLiteral("size %1, wanted about %2").arg(size).arg(wanted)));
    }

    for (const QJsonValue &value : facts.value(QLatin1String("sameAs")).toArray()) {
        const QJsonObject same = value.toObject();
        const std::optional<Paper> other = m_library.paper(subject, same.value(QLatin1String("paper")).toString());
        QVERIFY2(other, qPrintable(m_library.lastError()));
        for (int n = same.value(QLatin1String("first")).toInt(); n <= same.value(QLatin1String("last")).toInt(); ++n)
            QVERIFY2(q(n) == other->question(n), qPrintable(QStringLiteral("question %1 is shared").arg(n)));
    }

    for (const QJsonValue &value : facts.value(QLatin1String("texts")).toArray()) {
        const QJsonObject check = value.toObject();
        const int n = check.value(QLatin1String("n")).toInt();
        const QString text = recordField(q(n), check.value(QLatin1String("field")).toString());
        const QString where = QStringLiteral("question %1 %2").arg(n).arg(check.value(QLatin1String("field")).toString());
        if (check.contains(QLatin1String("equals")))
            QCOMPARE(text, check.value(QLatin1String("equals")).toString());
        if (check.contains(QLatin1String("startsWith")))
            QVERIFY2(text.startsWith(check.value(QLatin1String("startsWith")).toString()), qPrintable(where));
        if (check.contains(QLatin1String("contains")))
            QVERIFY2(text.contains(check.value(QLatin1String("contains")).toString()), qPrintable(where));
        if (check.contains(QLatin1String("notContains")))
            QVERIFY2(!text.contains(check.value(QLatin1String("notContains")).toString()), qPrintable(where));
        if (check.contains(QLatin1String("lineCount")))
            QCOMPARE(linesOf(text).size(), check.value(QLatin1String("lineCount")).toInt());
    }
}

void PaperDataTest::factsWithUnknownMembersAreRejected_data()
{
    QTest::addColumn<QString>("spoilt");
    QTest::addColumn<QStringList>("unknown");
    // Each row spoils one member of a facts file that uses every kind of member.
    const QString valid = QStringLiteral(R"({"keys": {"1": "A"}, "keyCounts": {"SingleChoice": {"A": 1}},
        "cases": [{"first": 47, "last": 51, "caseLines": 2}], "size": {"chars": 100, "tolerance": 0.1},
        "sameAs": [{"first": 57, "last": 61, "paper": "p"}], "texts": [{"n": 9, "field": "stem", "equals": "x"}]})");
    const struct { const char *name; const char *from; const char *to; QStringList unknown; } rows[] = {
        {"none", "", "", {}},
        {"top level", "\"keys\"", "\"keyz\"", {"keyz"}},
        {"section of a key count", "\"SingleChoice\"", "\"Single\"", {"keyCounts.Single"}},
        {"case", "\"caseLines\"", "\"caseLine\"", {"cases.caseLine"}},
        {"size", "\"tolerance\"", "\"tolerence\"", {"size.tolerence"}},
        {"shared records", "\"paper\"", "\"papers\"", {"sameAs.papers"}},
        {"text check", "\"equals\"", "\"equal\"", {"texts.equal"}},
        {"text field", "\"stem\"", "\"stam\"", {"texts.field stam"}},
    };
    for (const auto &row : rows) {
        QString spoilt = valid;
        if (*row.from)
            spoilt.replace(QLatin1String(row.from), QLatin1String(row.to));
        QTest::newRow(row.name) << spoilt << row.unknown;
    }
}

void PaperDataTest::factsWithUnknownMembersAreRejected()
{
    QFETCH(QString, spoilt);
    QFETCH(QStringList, unknown);
    QJsonParseError error;
    const QJsonObject facts = QJsonDocument::fromJson(spoilt.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(unknownFactMembers(facts), unknown);
}

void PaperDataTest::shippedFilesAreCatalogueNames()
{
    // A file whose name the catalogue does not know would never be offered.
    for (Subject subject : allSubjects) {
        const QDir dir(QStringLiteral(":/data/papers/") + subjectDir(subject));
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QString stem = QFileInfo(file).completeBaseName();
            const bool known = std::any_of(PaperCatalogue::names().cbegin(), PaperCatalogue::names().cend(),
                                           [&stem](const QString &name) { return PaperCatalogue::fileStem(name) == stem; });
            QVERIFY2(known, qPrintable(file));
        }
    }
}

void PaperDataTest::everyFactsFileHasAPaper()
{
    // Facts whose paper is not shipped would check nothing and look like cover.
    const QDir root(QStringLiteral(PAPERFACTS_DIR));
    QStringList subjectDirs;
    for (Subject subject : allSubjects)
        subjectDirs << subjectDir(subject);
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY2(subjectDirs.contains(dir), qPrintable(QStringLiteral("no subject behind ") + dir));
    QCOMPARE(root.entryList(QDir::Files), QStringList());
    for (Subject subject : allSubjects) {
        QStringList shipped;
        for (const QString &name : m_library.availableNames(subject))
            shipped << PaperCatalogue::fileStem(name) + QStringLiteral(".json");
        for (const QString &file : QDir(root.filePath(subjectDir(subject))).entryList(QDir::Files))
            QVERIFY2(shipped.contains(file), qPrintable(QStringLiteral("no paper behind ") + subjectDir(subject) + QLatin1Char('/') + file));
    }
}

void PaperDataTest::unitSetsAreTheCollections_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("multiLineAnalyses");
    QTest::addColumn<int>("journalQuestion");
    QTest::addColumn<QString>("firstStemStart");
    QTest::newRow("set 1") << 1 << "AACACB" "DDCDAA" "ABBBBB" "AACACB" << QList<int>{3, 12, 16, 17, 19, 24} << 9
                           << "下列各项中，应列入利润表“营业收入”项目的是（）。";
    QTest::newRow("set 2") << 2 << "CCBCBA" "CBADCB" "DBDBCC" "CBADAD" << QList<int>{3} << 2 << "";
    QTest::newRow("set 3") << 3 << "DABCCC" "DBBBDD" "DCDDBD" "ACBCAC" << QList<int>{10, 14} << 20 << "1.";
}

void PaperDataTest::unitSetsAreTheCollections()
{
    // The unit sets are questions 1-24 of the collections, held once: what the unit page
    // relies on is checked on the collections themselves.
    QFETCH(int, set);
    QFETCH(QString, keys);
    QFETCH(QList<int>, multiLineAnalyses);
    QFETCH(int, journalQuestion);
    QFETCH(QString, firstStemStart);
    const UnitBank::Set &unitSet = UnitBank::sets().at(set - 1);
    QCOMPARE(unitSet.number, set);
    if (!m_library.availableNames(Subject::AccountingPractice).contains(unitSet.collection))
        QSKIP("the collection is not written yet");
    const std::optional<Paper> paper = m_library.paper(Subject::AccountingPractice, unitSet.collection);
    QVERIFY2(paper, qPrintable(m_library.lastError()));

    QString keysFound;
    QList<int> multiLine;
    for (int n = 1; n <= 24; ++n) {
        keysFound += paper->question(n).key;
        if (paper->question(n).analysis.contains(CrLf))
            multiLine << n;
    }
    QCOMPARE(keysFound, keys);
    QCOMPARE(multiLine, multiLineAnalyses);
    for (int option = 0; option < 4; ++option)
        QVERIFY2(isJournalEntry(paper->question(journalQuestion).options[option]),
                 qPrintable(QStringLiteral("question %1 option %2").arg(journalQuestion).arg(option)));
    QVERIFY(paper->question(1).stem.startsWith(firstStemStart));
}

namespace {

// The journal layout of an accounting paper's field. Paper 6 writes its colons in ASCII; the
// first past collection starts every account of its multi-line analyses at the margin.
JournalForm journalFormOf(const QString &fileStem, const QString &field)
{
    JournalForm form;
    if (fileStem == QLatin1String("mock-06"))
        form.colon = u':';
    if (fileStem == QLatin1String("past-1") && field == QLatin1String("analysis"))
        form.continuation.clear();
    return form;
}

// Entries that keep the layout their collection prints, word for word; the facts files
// pin them.
bool keepsItsPrintedLayout(const QString &fileStem, int n, const QString &field)
{
    static const struct { const char *paper; int n; const char *field; } kept[] = {
        {"mock-01", 17, "analysis"}, {"past-1", 17, "analysis"}, {"past-5", 1, "C"}, {"past-5", 1, "D"},
    };
    return std::any_of(std::cbegin(kept), std::cend(kept), [&](const auto &k) {
        return fileStem == QLatin1String(k.paper) && n == k.n && field == QLatin1String(k.field);
    });
}

} // namespace

void PaperDataTest::journalEntriesKeepTheirPaperForm_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : m_library.availableNames(Subject::AccountingPractice))
        QTest::newRow(qPrintable(name)) << name;
}

void PaperDataTest::journalEntriesKeepTheirPaperForm()
{
    // One layout per paper, so that a candidate reads every entry the same way and a new
    // entry cannot bring back a stray indent or colon.
    QFETCH(QString, name);
    const std::optional<Paper> paper = m_library.paper(Subject::AccountingPractice, name);
    QVERIFY2(paper, qPrintable(m_library.lastError()));
    const QString fileStem = PaperCatalogue::fileStem(name);
    QStringList faults;
    const QStringList fieldNames{"stem", "A", "B", "C", "D", "analysis"};
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        for (const QString &field : fieldNames) {
            if (keepsItsPrintedLayout(fileStem, n, field))
                continue;
            const QString text = recordField(paper->question(n), field);
            for (const QString &fault : journalFaults(text, journalFormOf(fileStem, field)))
                faults << QStringLiteral("question %1 %2 %3").arg(n).arg(field, fault);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void PaperDataTest::journalFaultsAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asciiColon");
    QTest::addColumn<QStringList>("faults");
    const auto text = [](std::initializer_list<const char16_t *> lines) {
        QStringList joined;
        for (const char16_t *line : lines)
            joined << QString::fromUtf16(line);
        return joined.join(CrLf);
    };
    QTest::newRow("settled form") << text({u"借：银行存款 117", u"贷：主营业务收入 100", u"    应交税费——应交增值税(销项税额) 17",
                                           u"选项B不正确。", u"①借：管理费用 5", u"    财务费用 2", u"贷：银行存款 7(含手续费，选项C)"})
                                  << false << QStringList();
    QTest::newRow("debit line indented") << text({u"　　借：可供出售金融资产——成本 502", u"贷：银行存款 502"}) << false
                                         << QStringList{"line 1 indents its debit or credit"};
    QTest::newRow("credit line indented") << text({u"借：银行存款 30", u"  贷：预收账款 30", u"借：银行存款 5", u"　贷：库存商品 5"})
                                          << false
                                          << QStringList{"line 2 indents its debit or credit", "line 4 indents its debit or credit"};
    QTest::newRow("further debit at three blanks") << text({u"借：交易性金融资产——成本 800", u"   应收股利 20", u"    投资收益 2",
                                                            u"贷：银行存款 822"})
                                                   << false << QStringList{"line 2 indents a further account otherwise"};
    QTest::newRow("further account in ideographic blanks") << text({u"借：应收账款 117", u"贷：主营业务收入 100", u"　　应交税费 17"})
                                                           << false << QStringList{"line 3 indents a further account otherwise"};
    QTest::newRow("further account at the margin") << text({u"借：原材料 151800", u"应交税费 25500", u"贷：银行存款 177300"})
                                                   << false << QStringList{"line 2 indents a further account otherwise"};
    QTest::newRow("ASCII colon among full-width") << text({u"借:固定资产清理 270", u"贷：固定资产 270"}) << false
                                                  << QStringList{"line 1 has another colon"};
    QTest::newRow("full-width colon in an ASCII paper") << text({u"借:银行存款 190", u"贷：投资收益 190"}) << true
                                                        << QStringList{"line 2 has another colon"};
    QTest::newRow("blanks after the colon") << text({u"借:     银行存款", u"贷:     投资收益"}) << true
                                            << QStringList{"line 1 has a blank after the colon", "line 2 has a blank after the colon"};
    QTest::newRow("entry runs on into a sentence") << text({u"借：持有至到期投资 1052", u"贷：银行存款 1052。本题考核初始计量。"}) << false
                                                   << QStringList{"line 2 runs on into a sentence"};
    QTest::newRow("a caption ends the entry") << text({u"借：银行存款 10", u"贷：应收股利 10", u"6月30日：", u"  说明文字，不是科目。"})
                                              << false << QStringList();
}

void PaperDataTest::journalFaultsAreFound()
{
    QFETCH(QString, text);
    QFETCH(bool, asciiColon);
    QFETCH(QStringList, faults);
    JournalForm form;
    if (asciiColon)
        form.colon = u':';
    QCOMPARE(journalFaults(text, form), faults);
}

QTEST_GUILESS_MAIN(PaperDataTest)
#include "tst_paperdata.moc"
