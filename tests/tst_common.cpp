#include "answerkeyformat.h"
#include "papercatalogue.h"
#include "questionstate.h"
#include "questionstore.h"

#include <QRegularExpression>
#include <QTest>

class CommonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyFormat_data();
    void keyFormat();
    void letterSets();
    void catalogue();
    void colours();
    void emptyStore();
    void storeBounds_data();
    void storeBounds();
};

void CommonTest::keyFormat_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::newRow("single letter") << SectionKind::SingleChoice << "C" << true;
    QTest::newRow("single two letters") << SectionKind::SingleChoice << "AB" << false;
    QTest::newRow("single lower case") << SectionKind::SingleChoice << "a" << false;
    QTest::newRow("multiple ascending") << SectionKind::MultipleChoice << "ACD" << true;
    QTest::newRow("multiple unordered") << SectionKind::MultipleChoice << "CA" << false;
    QTest::newRow("multiple separator") << SectionKind::MultipleChoice << "A,B" << false;
    QTest::newRow("indefinite one letter") << SectionKind::IndefiniteChoice << "D" << true;
    QTest::newRow("indefinite all") << SectionKind::IndefiniteChoice << "ABCD" << true;
    QTest::newRow("true") << SectionKind::TrueFalse << QStringLiteral("\u221A") << true;
    QTest::newRow("false") << SectionKind::TrueFalse << QStringLiteral("\u00D7") << true;
    QTest::newRow("letter x for false") << SectionKind::TrueFalse << "x" << false;
    QTest::newRow("empty") << SectionKind::MultipleChoice << "" << false;
}

void CommonTest::keyFormat()
{
    QFETCH(SectionKind, kind);
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QCOMPARE(AnswerKeyFormat::isValid(kind, key), valid);
}

void CommonTest::letterSets()
{
    QCOMPARE(AnswerKeyFormat::allowedKeys(SectionKind::MultipleChoice),
             QStringList({"A", "B", "C", "D", "AB", "AC", "AD", "BC", "BD", "CD", "ABC", "ABD", "ACD", "BCD", "ABCD"}));
    const bool none[4] = {};
    QCOMPARE(AnswerKeyFormat::letters(none), QString());
    const bool bd[4] = {false, true, false, true};
    QCOMPARE(AnswerKeyFormat::letters(bd), QStringLiteral("BD"));
}

void CommonTest::catalogue()
{
    const QStringList &names = PaperCatalogue::names();
    QCOMPARE(names.size(), 20);
    QCOMPARE(names.first(), QStringLiteral("全真模拟试题（第1套）"));
    QCOMPARE(names.at(14), QStringLiteral("全真模拟试题（第15套）"));
    QCOMPARE(names.at(15), QStringLiteral("历年考试真题荟萃（一）"));
    QCOMPARE(names.last(), QStringLiteral("历年考试真题荟萃（五）"));
    QCOMPARE(PaperCatalogue::fileStem(names.at(8)), QStringLiteral("mock-09"));
    QCOMPARE(PaperCatalogue::fileStem(names.at(17)), QStringLiteral("past-3"));
    // Names are compared exactly: half-width parentheses or a blank make another name.
    QCOMPARE(PaperCatalogue::fileStem(QStringLiteral("全真模拟试题(第1套)")), QString());
    QCOMPARE(PaperCatalogue::fileStem(QStringLiteral("全真模拟试题（第1套） ")), QString());
}

void CommonTest::colours()
{
    // Written 0x00BBGGRR as every design colour: 0x00FF0000 is blue, 0x000080FF orange.
    QCOMPARE(toArgb(QuestionState::AnsweredColor), 0xFF0000FFu);
    QCOMPARE(toArgb(QuestionState::MarkedColor), 0xFFFF8000u);
    QCOMPARE(toArgb(QuestionState::CorrectColor), 0xFFFFFF00u);
    QCOMPARE(toArgb(QuestionState::CurrentColor), 0xFF00C000u);
}

void CommonTest::emptyStore()
{
    QuestionStore store;
    QCOMPARE(store.currentQuestion(), 0);
    QCOMPARE(store.analysisWindowText(1), QStringLiteral("答案：\r\n分析："));
    store.write(QuestionStore::Key, 1, QStringLiteral("B"));
    QCOMPARE(store.key(0), QString());
}

void CommonTest::storeBounds_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the end") << QuestionStore::Size;
    QTest::newRow("far past the end") << 1000;
}

void CommonTest::storeBounds()
{
    QFETCH(int, number);
    QuestionStore store;
    store.write(QuestionStore::Stem, 61, QStringLiteral("last"));
    const int writes = store.writeCount();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the store")));
    store.write(QuestionStore::Stem, number, QStringLiteral("stray"));
    QCOMPARE(store.writeCount(), writes);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the store")));
    QCOMPARE(store.stem(number), QString());
    QCOMPARE(store.stem(61), QStringLiteral("last"));
}

QTEST_GUILESS_MAIN(CommonTest)
#include "tst_common.moc"
