// The chapter study road's models: the catalogue, a page's place in its set, the verdicts
// and key lines, and reading the content files.
#include "answerkeyformat.h"
#include "chaptercatalogue.h"
#include "practicecontent.h"
#include "practicerun.h"

#include <QTest>

Q_DECLARE_METATYPE(Subject)
Q_DECLARE_METATYPE(SectionKind)

namespace {

QuestionRecord record(int n, const QString &key)
{
    QuestionRecord r;
    r.number = n;
    r.stem = QStringLiteral("%1.题（）。").arg(n);
    r.key = key;
    r.analysis = QStringLiteral("解析%1").arg(n);
    return r;
}

const QString ValidSets = QStringLiteral(R"({"subject": "初级会计实务", "page": "SingleChoice", "sets": [
    {"chapter": 1, "position": 0, "questions": [
        {"n": 1, "stem": "1.甲（）。", "options": ["(A) a", "(B) b", "(C) c", "(D) d"], "key": "A", "analysis": "x"},
        {"n": 2, "stem": "2.乙（）。", "options": ["(A) a", "(B) b", "(C) c", "(D) d"], "key": "D", "analysis": "y"}]},
    {"chapter": 1, "position": 1, "questions": [
        {"n": 1, "same": {"chapter": 1, "position": 0, "n": 2}}]}]})");

const QString ValidOverviews = QStringLiteral(R"({"subject": "经济法基础", "overviews": [
    {"chapter": 1, "position": 0, "lines": ["    一", "    二"]},
    {"chapter": 7, "position": 4, "lines": ["    三"]}]})");

} // namespace

class PracticeCoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue();
    void captions_data();
    void captions();
    void runSteps_data();
    void runSteps();
    void verdicts_data();
    void verdicts();
    void analysisTexts_data();
    void analysisTexts();
    void readingSets();
    void readingOverviews();
    void readerErrors_data();
    void readerErrors();
    void missingContentIsNoContent();
};

void PracticeCoreTest::catalogue()
{
    const auto count = [](Subject subject) {
        int sections = 0;
        for (const ChapterCatalogue::Chapter &c : ChapterCatalogue::chapters(subject))
            sections += int(c.sections.size());
        return QPair<int, int>(int(ChapterCatalogue::chapters(subject).size()), sections);
    };
    QCOMPARE(count(Subject::AccountingPractice), qMakePair(10, 50));
    QCOMPARE(count(Subject::EconomicLaw), qMakePair(7, 33));
    QVERIFY(ChapterCatalogue::contains({Subject::EconomicLaw, 6, 9}));
    QVERIFY(!ChapterCatalogue::contains({Subject::EconomicLaw, 6, 10}));
    QVERIFY(!ChapterCatalogue::contains({Subject::AccountingPractice, 11, 0}));
    QVERIFY(!ChapterCatalogue::contains({Subject::AccountingPractice, 1, -1}));
}

void PracticeCoreTest::captions_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first") << Subject::AccountingPractice << 1 << 0 << "考点练习：资产-货币资金";
    QTest::newRow("income") << Subject::AccountingPractice << 4 << 1 << "考点练习：收入-提供劳务收入";
    QTest::newRow("last") << Subject::AccountingPractice << 10 << 4 << "考点练习：事业单位会计基础-财务报告";
    QTest::newRow("law") << Subject::EconomicLaw << 3 << 6 << "考点练习：支付结算法律制度-汇票、银行本票和支票";
    QTest::newRow("law chapter with enumeration comma")
        << Subject::EconomicLaw << 4 << 0 << "考点练习：增值税、消费税、营业税法律制度-增值税法律制度";
    QTest::newRow("no section") << Subject::AccountingPractice << 1 << -1 << "考点练习";
}

void PracticeCoreTest::captions()
{
    QFETCH(Subject, subject);
    QFETCH(int, chapter);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QCOMPARE(ChapterCatalogue::caption({subject, chapter, position}), caption);
}

void PracticeCoreTest::runSteps_data()
{
    // Steps: "<" previous, ">" next; the expected results: m moved, s before the first,
    // e past the last, - no set; then the question reached.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("results");
    QTest::addColumn<int>("current");
    QTest::newRow("through and past the end") << 3 << ">>>>" << "mmee" << 3;
    QTest::newRow("before the first") << 3 << "<" << "s" << 1;
    QTest::newRow("back from the end") << 2 << ">><" << "mem" << 1;
    QTest::newRow("one question") << 1 << "<>" << "se" << 1;
    QTest::newRow("no set goes nowhere") << 0 << "<>>" << "---" << 0;
}

void PracticeCoreTest::runSteps()
{
    QFETCH(int, size);
    QFETCH(QString, steps);
    QFETCH(QString, results);
    QFETCH(int, current);
    PracticeSet set;
    for (int n = 1; n <= size; ++n)
        set << record(n, QStringLiteral("A"));
    PracticeRun run(set);
    QString got;
    for (const QChar step : steps) {
        const PracticeRun::Step s = step == u'<' ? run.previous() : run.next();
        got += s == PracticeRun::Step::Moved         ? u'm'
               : s == PracticeRun::Step::BeforeFirst ? u's'
               : s == PracticeRun::Step::PastLast    ? u'e'
                                                     : u'-';
    }
    QCOMPARE(got, results);
    QCOMPARE(run.current(), current);
    QCOMPARE(run.question().number, current);
}

void PracticeCoreTest::verdicts_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("verdict");
    const QString right = AnswerKeyFormat::True;
    const QString wrong = AnswerKeyFormat::False;
    QTest::newRow("single right") << SectionKind::SingleChoice << "A" << "A" << "恭喜您，选择正确！";
    QTest::newRow("single wrong") << SectionKind::SingleChoice << "B" << "A" << "您的选择不正确，请重新选择！";
    QTest::newRow("multiple right") << SectionKind::MultipleChoice << "BCD" << "BCD" << "恭喜您，选择正确";
    QTest::newRow("multiple part") << SectionKind::MultipleChoice << "BD" << "BCD" << "您的选择不全，请继续选择！";
    QTest::newRow("multiple too many") << SectionKind::MultipleChoice << "ABCD" << "BCD" << "您的选择不正确，请重新选择！";
    QTest::newRow("multiple nothing ticked") << SectionKind::MultipleChoice << "" << "BCD" << "";
    QTest::newRow("true/false right") << SectionKind::TrueFalse << right << right << right;
    QTest::newRow("true/false wrong") << SectionKind::TrueFalse << wrong << right << wrong;
    QTest::newRow("true/false answer wrong, key wrong") << SectionKind::TrueFalse << wrong << wrong << right;
    QTest::newRow("indefinite right") << SectionKind::IndefiniteChoice << "ABC" << "ABC" << right;
    QTest::newRow("indefinite part is not right yet") << SectionKind::IndefiniteChoice << "AB" << "ABC" << wrong;
    QTest::newRow("indefinite too many") << SectionKind::IndefiniteChoice << "ABCD" << "ABC" << wrong;
    QTest::newRow("indefinite nothing ticked") << SectionKind::IndefiniteChoice << "" << "ABC" << "";
}

void PracticeCoreTest::verdicts()
{
    QFETCH(SectionKind, kind);
    QFETCH(QString, answer);
    QFETCH(QString, key);
    QFETCH(QString, verdict);
    QCOMPARE(PracticeCheck::verdict(kind, answer, key), verdict);
}

void PracticeCoreTest::analysisTexts_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("single: the explanation alone") << SectionKind::SingleChoice << "C" << "解析1";
    QTest::newRow("multiple: the letters first") << SectionKind::MultipleChoice << "BCD" << "BCD\r\n解析1";
    QTest::newRow("true") << SectionKind::TrueFalse << AnswerKeyFormat::True << "本题答案选择：对\r\n解析1";
    QTest::newRow("false") << SectionKind::TrueFalse << AnswerKeyFormat::False << "本题答案选择：错\r\n解析1";
    QTest::newRow("indefinite") << SectionKind::IndefiniteChoice << "ABC" << "本题正确答案：ABC\r\n解析1";
}

void PracticeCoreTest::analysisTexts()
{
    QFETCH(SectionKind, kind);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(PracticeCheck::analysisText(kind, record(1, key)), text);
}

void PracticeCoreTest::readingSets()
{
    const auto result = PracticeReader::readSets(ValidSets.toUtf8(), Subject::AccountingPractice, SectionKind::SingleChoice);
    QVERIFY2(result.value, qPrintable(result.error));
    const PracticeSet &first = result.value->value({1, 0});
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(1).options[3], QStringLiteral("(D) d"));
    // A shared record is the other record whole, under its own number.
    const PracticeSet &shared = result.value->value({1, 1});
    QCOMPARE(shared.size(), 1);
    QCOMPARE(shared.at(0).number, 1);
    QCOMPARE(shared.at(0).stem, first.at(1).stem);
    QCOMPARE(shared.at(0).key, QStringLiteral("D"));
}

void PracticeCoreTest::readingOverviews()
{
    const auto result = PracticeReader::readOverviews(ValidOverviews.toUtf8(), Subject::EconomicLaw);
    QVERIFY2(result.value, qPrintable(result.error));
    QCOMPARE(result.value->keys(), QList<SectionKey>({{1, 0}, {7, 4}}));
    QCOMPARE(result.value->value({1, 0}), QStringList({"    一", "    二"}));
}

void PracticeCoreTest::readerErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("overviews");
    QTest::addColumn<QString>("error");
    const struct { const char *name; const QString &valid; const char *from; const char *to; const char *error; } rows[] = {
        {"other subject", ValidSets, "初级会计实务", "经济法基础", "the file is not of the subject 初级会计实务"},
        {"other page", ValidSets, "SingleChoice", "TrueFalse", "the file is not the page SingleChoice"},
        {"section outside the catalogue", ValidSets, R"("position": 1)", R"("position": 9)",
         "a set names no section of the subject"},
        {"the same section twice", ValidSets, R"("position": 1)", R"("position": 0)", "section 1/0: a second set"},
        {"numbers out of order", ValidSets, R"("n": 2, "stem")", R"("n": 3, "stem")",
         "section 1/0: question 2 is out of order"},
        {"key of another kind", ValidSets, R"("key": "D")", R"("key": "AD")", "section 1/0: question 2 has the key \"AD\""},
        {"three options", ValidSets, R"(, "(D) d"], "key": "A")", R"(], "key": "A")",
         "section 1/0: question 1 needs four options"},
        {"shared record that is not there", ValidSets, R"("position": 0, "n": 2})", R"("position": 0, "n": 5})",
         "section 1/1: question 1 refers to no record"},
        {"not JSON", ValidSets, "{", "[", "not a JSON object: "},
    };
    for (const auto &row : rows) {
        QString spoilt = row.valid;
        spoilt.replace(QString::fromUtf8(row.from), QString::fromUtf8(row.to));
        QTest::newRow(row.name) << spoilt << false << QString::fromUtf8(row.error);
    }
    const struct { const char *name; const char *from; const char *to; const char *error; } overviewRows[] = {
        {"overview outside the catalogue", R"("chapter": 7, "position": 4)", R"("chapter": 8, "position": 0)",
         "an overview names no section of the subject"},
        {"overview twice", R"("chapter": 7, "position": 4)", R"("chapter": 1, "position": 0)",
         "section 1/0: a second overview"},
        {"overview without lines", R"(["    三"])", "[]", "section 7/4: an overview without lines"},
        {"line that is no text", R"(["    三"])", "[3]", "section 7/4: a line that is not a string"},
    };
    for (const auto &row : overviewRows) {
        QString spoilt = ValidOverviews;
        spoilt.replace(QString::fromUtf8(row.from), QString::fromUtf8(row.to));
        QTest::newRow(row.name) << spoilt << true << QString::fromUtf8(row.error);
    }
}

void PracticeCoreTest::readerErrors()
{
    QFETCH(QString, file);
    QFETCH(bool, overviews);
    QFETCH(QString, error);
    QString got;
    if (overviews) {
        const auto result = PracticeReader::readOverviews(file.toUtf8(), Subject::EconomicLaw);
        QVERIFY(!result.value);
        got = result.error;
    } else {
        const auto result = PracticeReader::readSets(file.toUtf8(), Subject::AccountingPractice, SectionKind::SingleChoice);
        QVERIFY(!result.value);
        got = result.error;
    }
    QVERIFY2(got.startsWith(error), qPrintable(got));
}

void PracticeCoreTest::missingContentIsNoContent()
{
    const PracticeContent content(QStringLiteral(":/nowhere"));
    QCOMPARE(content.overview({Subject::AccountingPractice, 1, 0}), QString());
    QVERIFY(content.set(SectionKind::TrueFalse, {Subject::AccountingPractice, 1, 0}).isEmpty());
}

QTEST_GUILESS_MAIN(PracticeCoreTest)
#include "tst_practicecore.moc"
