#include "bakedpaper.h"
#include "papercatalogue.h"
#include "paperlayout.h"
#include "paperlibrary.h"
#include "paperreader.h"
#include "questionstore.h"
#include "testcontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Paper1 = QStringLiteral("全真模拟试题（第1套）");
const QString Paper2 = QStringLiteral("全真模拟试题（第2套）");

// A minimal paper in the file format, with one field spoiled by the caller.
QByteArray paperJson(const std::function<void(QJsonObject &)> &spoil = {})
{
    QJsonArray questions;
    for (int n = 1; n <= 61; ++n) {
        QJsonObject q{{QStringLiteral("n"), n}, {QStringLiteral("stem"), QStringLiteral("题（）")},
                      {QStringLiteral("key"), QStringLiteral("A")}, {QStringLiteral("analysis"), QStringLiteral("析")}};
        if (n < 37 || n > 46)
            q.insert(QStringLiteral("options"), QJsonArray{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                           QStringLiteral("d")});
        questions.append(q);
    }
    QJsonObject root{{QStringLiteral("subject"), QStringLiteral("初级会计实务")},
                     {QStringLiteral("name"), Paper1},
                     {QStringLiteral("cases"),
                      QJsonArray{QJsonObject{{QStringLiteral("first"), 47},
                                             {QStringLiteral("last"), 61},
                                             {QStringLiteral("text"), QJsonArray{QStringLiteral("  （一）甲"), QStringLiteral("乙")}},
                                             {QStringLiteral("requirement"), QStringLiteral("要求：回答。")}}}},
                     {QStringLiteral("questions"), questions}};
    if (spoil)
        spoil(root);
    return QJsonDocument(root).toJson();
}

} // namespace

class PaperLoadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTextsExactly();
    void readerErrors_data();
    void readerErrors();
    void sharedRecords();
    void sharedRecordsReadWarmAsCold_data();
    void sharedRecordsReadWarmAsCold();
    void bakedPapers_data();
    void bakedPapers();
    void loadWritesEveryFieldOfItsSection();
    void namesAreComparedExactly_data();
    void namesAreComparedExactly();
    void laterPaperReplacesEarlier();
};

void PaperLoadingTest::readsTextsExactly()
{
    PaperLibrary library(FixturePapers);
    const std::optional<Paper> paper = library.paper(Subject::AccountingPractice, Paper1);
    QVERIFY2(paper, qPrintable(library.lastError()));
    // Lines are joined with CR LF, leading blanks kept, the case put before the sub-question.
    QCOMPARE(paper->question(25).analysis, QStringLiteral("甲多选题25的解析第一行。\r\n  第二行。"));
    QCOMPARE(paper->question(47).stem,
             QStringLiteral("  （一）甲案例1的资料第一行。\r\n案例资料第二行。\r\n要求：根据上述资料，回答下列47～51题。\r\n47.甲不定项47（）。"));
    QCOMPARE(paper->question(48).options[0], QStringLiteral("借：银行存款  100\r\n  贷：主营业务收入  48"));
    QCOMPARE(paper->question(37).key, QStringLiteral("\u221A"));
    QVERIFY(paper->question(37).options[0].isEmpty());
}

void PaperLoadingTest::readerErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not json") << QByteArray("{");
    QTest::newRow("unknown subject") << paperJson([](QJsonObject &r) { r.insert(QStringLiteral("subject"), QStringLiteral("会计")); });
    QTest::newRow("sixty questions") << paperJson([](QJsonObject &r) {
        QJsonArray q = r.value(QStringLiteral("questions")).toArray();
        q.removeLast();
        r.insert(QStringLiteral("questions"), q);
    });
    QTest::newRow("out of order") << paperJson([](QJsonObject &r) {
        QJsonArray q = r.value(QStringLiteral("questions")).toArray();
        QJsonObject first = q.at(0).toObject();
        first.insert(QStringLiteral("n"), 2);
        q.replace(0, first);
        r.insert(QStringLiteral("questions"), q);
    });
    QTest::newRow("three options") << paperJson([](QJsonObject &r) {
        QJsonArray q = r.value(QStringLiteral("questions")).toArray();
        QJsonObject first = q.at(0).toObject();
        first.insert(QStringLiteral("options"), QJsonArray{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        q.replace(0, first);
        r.insert(QStringLiteral("questions"), q);
    });
    QTest::newRow("key in no known form") << paperJson([](QJsonObject &r) {
        QJsonArray q = r.value(QStringLiteral("questions")).toArray();
        QJsonObject first = q.at(0).toObject();
        first.insert(QStringLiteral("key"), QStringLiteral("a"));
        q.replace(0, first);
        r.insert(QStringLiteral("questions"), q);
    });
    QTest::newRow("case question outside a case") << paperJson([](QJsonObject &r) { r.remove(QStringLiteral("cases")); });
    QTest::newRow("unresolved reference") << paperJson([](QJsonObject &r) {
        QJsonArray q = r.value(QStringLiteral("questions")).toArray();
        q.replace(0, QJsonObject{{QStringLiteral("n"), 1},
                                 {QStringLiteral("same"), QJsonObject{{QStringLiteral("paper"), Paper2}, {QStringLiteral("n"), 1}}}});
        r.insert(QStringLiteral("questions"), q);
    });
}

void PaperLoadingTest::readerErrors()
{
    QFETCH(QByteArray, json);
    const PaperReadResult result = readPaper(json);
    QVERIFY(!result.paper);
    QVERIFY(!result.error.isEmpty());
}

void PaperLoadingTest::sharedRecords()
{
    PaperLibrary library(FixturePapers);
    const std::optional<Paper> second = library.paper(Subject::AccountingPractice, Paper2);
    QVERIFY2(second, qPrintable(library.lastError()));
    const std::optional<Paper> first = library.paper(Subject::AccountingPractice, Paper1);
    for (int n = 57; n <= 61; ++n) {
        QCOMPARE(second->question(n).stem, first->question(n).stem);
        QCOMPARE(second->question(n).analysis, first->question(n).analysis);
    }
    QVERIFY(second->question(52).stem.contains(QStringLiteral("乙案例2")));
}

void PaperLoadingTest::sharedRecordsReadWarmAsCold_data()
{
    QTest::addColumn<QStringList>("startedBefore");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("itself") << QStringList{Paper2};
    QTest::newRow("the paper it refers to") << QStringList{Paper1};
    QTest::newRow("both, twice") << QStringList{Paper1, Paper2, Paper1, Paper2};
}

void PaperLoadingTest::sharedRecordsReadWarmAsCold()
{
    // A library that has kept the shared records of earlier starts reads a referencing paper
    // as one that has read nothing.
    QFETCH(QStringList, startedBefore);
    const auto subject = Subject::AccountingPractice;
    const std::optional<Paper> cold = PaperLibrary(FixturePapers).paper(subject, Paper2);
    QVERIFY(cold);
    PaperLibrary library(FixturePapers);
    QuestionStore store;
    for (const QString &name : startedBefore)
        QCOMPARE(library.loadPaper(store, subject, name), PaperLibrary::LoadResult::Loaded);
    const std::optional<Paper> warm = library.paper(subject, Paper2);
    QVERIFY2(warm, qPrintable(library.lastError()));
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n)
        QVERIFY2(warm->question(n) == cold->question(n), qPrintable(QStringLiteral("question %1").arg(n)));
    QCOMPARE(warm->cases, cold->cases);
}

enum class Spoil { None, Empty, CutShort, ByteAdded, OtherVersion };

void PaperLoadingTest::bakedPapers_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::newRow("as the build writes it") << Spoil::None;
    QTest::newRow("empty, its source unreadable") << Spoil::Empty;
    QTest::newRow("cut short") << Spoil::CutShort;
    QTest::newRow("a byte added") << Spoil::ByteAdded;
    QTest::newRow("another build's form") << Spoil::OtherVersion;
}

void PaperLoadingTest::bakedPapers()
{
    // The build's form of a paper loads what its JSON source reads as, shared records
    // included; a file not whole in that form loads nothing.
    QFETCH(Spoil, spoil);
    const auto subject = Subject::AccountingPractice;
    const std::optional<Paper> source = PaperLibrary(FixturePapers).paper(subject, Paper2);
    QVERIFY(source);
    QByteArray bytes = BakedPaper::write(*source);
    switch (spoil) {
    case Spoil::None: break;
    case Spoil::Empty: bytes.clear(); break;
    case Spoil::CutShort: bytes.chop(1); break;
    case Spoil::ByteAdded: bytes.append('\0'); break;
    case Spoil::OtherVersion: ++bytes[4]; break;
    }
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("accounting")));
    QFile file(folder.filePath(QStringLiteral("accounting/mock-02") + QLatin1String(BakedPaper::Suffix)));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    PaperLibrary library(folder.path());
    QuestionStore store;
    const auto result = library.loadPaper(store, subject, Paper2);
    if (spoil != Spoil::None) {
        QCOMPARE(result, PaperLibrary::LoadResult::NotFound);
        QVERIFY(!library.lastError().isEmpty());
        QCOMPARE(store.writeCount(), 0);
        return;
    }
    QCOMPARE(result, PaperLibrary::LoadResult::Loaded);
    const std::optional<Paper> baked = library.paper(subject, Paper2);
    QVERIFY(baked);
    QCOMPARE(baked->cases, source->cases);
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n)
        QVERIFY2(baked->question(n) == source->question(n), qPrintable(QStringLiteral("question %1").arg(n)));
}

void PaperLoadingTest::loadWritesEveryFieldOfItsSection()
{
    PaperLibrary library(FixturePapers);
    QuestionStore store;
    // What an earlier writer left in the true/false options stays there.
    store.write(QuestionStore::OptionA, 40, QStringLiteral("earlier"));
    const int before = store.writeCount();
    QCOMPARE(library.loadPaper(store, Subject::AccountingPractice, Paper1), PaperLibrary::LoadResult::Loaded);
    QCOMPARE(store.writeCount() - before, 387);
    QCOMPARE(store.read(QuestionStore::OptionA, 40), QStringLiteral("earlier"));
    QCOMPARE(store.stem(1), QStringLiteral("甲单选题1的题干（）。"));
    QCOMPARE(store.option(61, 3), QStringLiteral("甲61D"));
    QCOMPARE(store.currentQuestion(), 0);

    QCOMPARE(library.loadPaper(store, Subject::EconomicLaw, Paper1), PaperLibrary::LoadResult::Loaded);
    QCOMPARE(store.stem(49), QStringLiteral("丙判断题49的题干。"));
    QCOMPARE(store.option(39, 0), QStringLiteral("丙39A"));
}

void PaperLoadingTest::namesAreComparedExactly_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    const auto acc = Subject::AccountingPractice;
    QTest::newRow("catalogue name") << acc << Paper2 << true;
    QTest::newRow("half-width parentheses") << acc << QStringLiteral("全真模拟试题(第1套)") << false;
    QTest::newRow("trailing blank") << acc << Paper1 + QLatin1Char(' ') << false;
    QTest::newRow("leading zero") << acc << QStringLiteral("全真模拟试题（第01套）") << false;
    QTest::newRow("full-width digit") << acc << QStringLiteral("全真模拟试题（第１套）") << false;
    QTest::newRow("empty") << acc << QString() << false;
    QTest::newRow("catalogue name not in the build") << acc << QStringLiteral("历年考试真题荟萃（三）") << false;
    QTest::newRow("other subject's paper") << Subject::EconomicLaw << Paper2 << false;
}

void PaperLoadingTest::namesAreComparedExactly()
{
    QFETCH(Subject, subject);
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    PaperLibrary library(FixturePapers);
    QuestionStore store;
    store.write(QuestionStore::Stem, 1, QStringLiteral("before"));
    const auto result = library.loadPaper(store, subject, name);
    QCOMPARE(result == PaperLibrary::LoadResult::Loaded, loaded);
    if (!loaded)
        QCOMPARE(store.stem(1), QStringLiteral("before"));
}

void PaperLoadingTest::laterPaperReplacesEarlier()
{
    // The same library serves one paper after another: every start writes the chosen paper.
    PaperLibrary library(FixturePapers);
    QuestionStore store;
    library.loadPaper(store, Subject::AccountingPractice, Paper2);
    library.loadPaper(store, Subject::AccountingPractice, Paper1);
    QCOMPARE(store.stem(1), QStringLiteral("甲单选题1的题干（）。"));
    library.loadPaper(store, Subject::AccountingPractice, Paper2);
    QCOMPARE(store.stem(1), QStringLiteral("乙单选题1的题干（）。"));
}

QTEST_MAIN(PaperLoadingTest)
#include "tst_paperloading.moc"
