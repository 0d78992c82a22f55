#include "answersheet.h"
#include "countdown.h"
#include "grading.h"
#include "paperlayout.h"
#include "questionstate.h"
#include "questionstore.h"

#include <QSignalSpy>
#include <QTest>

using namespace QuestionState;

namespace {

// A store whose keys are all "A" (true/false "√"), enough to grade against.
QuestionStore keyedStore(Subject subject)
{
    QuestionStore store;
    for (int n = 1; n <= 61; ++n) {
        const bool trueFalse = PaperLayout::kindOf(subject, n) == SectionKind::TrueFalse;
        store.write(QuestionStore::Key, n, trueFalse ? QStringLiteral("\u221A") : QStringLiteral("A"));
    }
    return store;
}

} // namespace

class ExamCoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheetSequences_data();
    void sheetSequences();
    void grading_data();
    void grading();
    void wholePaperScoresHundred();
    void scoreFormat_data();
    void scoreFormat();
    void countdownRunsTwoHours();
    void countdownOnlyWhenRunning();
};

void ExamCoreTest::sheetSequences_data()
{
    // Steps: "a:X" chooses answer X (empty = takes the answer back), "m" marks, "u" unmarks.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<bool>("correct");
    QTest::newRow("untouched") << QStringList{} << UnvisitedColor << false;
    QTest::newRow("right") << QStringList{"a:A"} << AnsweredColor << true;
    QTest::newRow("wrong") << QStringList{"a:C"} << AnsweredColor << false;
    QTest::newRow("right then wrong") << QStringList{"a:A", "a:B"} << AnsweredColor << false;
    QTest::newRow("every letter in turn") << QStringList{"a:A", "a:B", "a:C", "a:D"} << AnsweredColor << false;
    QTest::newRow("wrong then right") << QStringList{"a:D", "a:A"} << AnsweredColor << true;
    QTest::newRow("marked") << QStringList{"m"} << MarkedColor << false;
    QTest::newRow("marked and answered") << QStringList{"a:A", "m"} << MarkedColor << true;
    QTest::newRow("unmarked again") << QStringList{"a:A", "m", "u"} << AnsweredColor << true;
    QTest::newRow("unmarked, never answered") << QStringList{"m", "u"} << UnvisitedColor << false;
    QTest::newRow("answer taken back") << QStringList{"a:A", "a:"} << UnvisitedColor << false;
}

void ExamCoreTest::sheetSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(quint32, color);
    QFETCH(bool, correct);
    const QuestionStore store = keyedStore(Subject::AccountingPractice);
    AnswerSheet sheet;
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("a:")))
            sheet.setAnswer(3, step.mid(2));
        else
            sheet.setMarked(3, step == QLatin1String("m"));
    }
    QCOMPARE(sheet.cellColor(3), color);
    QCOMPARE(Grading::isCorrect(sheet, store, 3), correct);
    QCOMPARE(Grading::gradePaperTenths(Subject::AccountingPractice, sheet, store), correct ? 15 : 0);
}

void ExamCoreTest::grading_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QList<int>>("rightAnswers");
    QTest::addColumn<QString>("score");
    const auto acc = Subject::AccountingPractice;
    const auto law = Subject::EconomicLaw;
    QTest::newRow("nothing") << acc << QList<int>{} << "0";
    QTest::newRow("one single choice") << acc << QList<int>{1} << "1.5";
    QTest::newRow("two single choices") << acc << QList<int>{1, 24} << "3";
    QTest::newRow("single and multiple") << acc << QList<int>{24, 25} << "3.5";
    QTest::newRow("acc true/false 46") << acc << QList<int>{46} << "1";
    QTest::newRow("acc case 47") << acc << QList<int>{47} << "2";
    QTest::newRow("law multiple 39") << law << QList<int>{39} << "2";
    QTest::newRow("law true/false 40") << law << QList<int>{40, 49} << "2";
    QTest::newRow("law case 50") << law << QList<int>{1, 50} << "3.5";
}

void ExamCoreTest::grading()
{
    QFETCH(Subject, subject);
    QFETCH(QList<int>, rightAnswers);
    QFETCH(QString, score);
    const QuestionStore store = keyedStore(subject);
    AnswerSheet sheet;
    for (int n : rightAnswers)
        sheet.setAnswer(n, store.key(n));
    // Wrong answers elsewhere count nothing.
    sheet.setAnswer(2, rightAnswers.contains(2) ? store.key(2) : QStringLiteral("B"));
    QCOMPARE(Grading::formatScore(Grading::gradePaperTenths(subject, sheet, store)), score);
}

void ExamCoreTest::wholePaperScoresHundred()
{
    for (Subject subject : allSubjects) {
        const QuestionStore store = keyedStore(subject);
        AnswerSheet sheet;
        for (int n = 1; n <= 61; ++n)
            sheet.setAnswer(n, store.key(n));
        QCOMPARE(Grading::gradePaperTenths(subject, sheet, store), 1000);
    }
}

void ExamCoreTest::scoreFormat_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("half") << 15 << "1.5";
    QTest::newRow("whole") << 30 << "3";
    QTest::newRow("hundred") << 1000 << "100";
    QTest::newRow("ninety-eight and a half") << 985 << "98.5";
}

void ExamCoreTest::scoreFormat()
{
    QFETCH(int, tenths);
    QFETCH(QString, text);
    QCOMPARE(Grading::formatScore(tenths), text);
}

void ExamCoreTest::countdownRunsTwoHours()
{
    Countdown countdown;
    QSignalSpy notice(&countdown, &Countdown::fiveMinutesLeft);
    QSignalSpy timeUp(&countdown, &Countdown::timeUp);
    countdown.start();
    QCOMPARE(QList<int>({countdown.hours(), countdown.minutes(), countdown.seconds()}), QList<int>({2, 0, 0}));
    countdown.tick();
    QCOMPARE(QList<int>({countdown.hours(), countdown.minutes(), countdown.seconds()}), QList<int>({1, 59, 59}));

    int ticks = 1;
    int noticeAt = -1;
    while (timeUp.isEmpty() && ticks < 10000) {
        QVERIFY(countdown.minutes() < 60 && countdown.seconds() < 60);
        countdown.tick();
        ++ticks;
        if (!notice.isEmpty() && noticeAt < 0) {
            noticeAt = ticks;
            QCOMPARE(QList<int>({countdown.hours(), countdown.minutes(), countdown.seconds()}), QList<int>({0, 5, 0}));
        }
    }
    QCOMPARE(ticks, 7200);
    QCOMPARE(noticeAt, 7200 - 300);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(timeUp.count(), 1);
    QCOMPARE(countdown.remaining(), 0);
    QVERIFY(!countdown.isRunning());
    countdown.tick();
    QCOMPARE(timeUp.count(), 1);
}

void ExamCoreTest::countdownOnlyWhenRunning()
{
    Countdown countdown;
    countdown.tick();
    QCOMPARE(countdown.remaining(), Countdown::Duration);
    countdown.start();
    countdown.tick();
    countdown.stop();
    countdown.tick();
    QCOMPARE(countdown.remaining(), Countdown::Duration - 1);
    countdown.reset();
    QCOMPARE(countdown.remaining(), Countdown::Duration);
    QVERIFY(!countdown.isRunning());
}

QTEST_GUILESS_MAIN(ExamCoreTest)
#include "tst_examcore.moc"
