// The single-choice pages, the answer sheet, grading, the countdown and the result window,
// driven through the real windows on a fixture paper.
#include "analysiswindow.h"
#include "answerpanel.h"
#include "examsubjectchooser.h"
#include "examflow.h"
#include "examinationpages.h"
#include "singlechoicepages.h"
#include "guardedtextbox.h"
#include "numbergrid.h"
#include "paperchooser.h"
#include "paperstart.h"
#include "questionpage.h"
#include "questionstate.h"
#include "resultwindow.h"
#include "pagedriver.h"
#include "screen.h"
#include "timenotice.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace QuestionState;

namespace {

const QString Paper1 = QStringLiteral("全真模拟试题（第1套）");

} // namespace

class ExamPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trainingStartShowsQuestionOne_data();
    void trainingStartShowsQuestionOne();
    void answersGetVerdicts_data();
    void answersGetVerdicts();
    void pageShowsEachQuestionsOwnState();
    void markAndUnmark();
    void previousAtFirstQuestion();
    void analysisWindowFollowsTheQuestion();
    void questionTextCannotBeCopied();
    void handInCountsFinalAnswers();
    void leavingGivesAFreshSheet();
    void countdownRunsOnThePage();
    void timeUpEndsTheExamination();
    void afterTimeUpThePagesAreForReviewOnly_data();
    void afterTimeUpThePagesAreForReviewOnly();
    void resultWindowFollowUps();
    void quitExaminationReturnsToSubjectChoice();
    void closingResultWindowKeepsTheAnswers();
    void closeBoxOfAPageAsksFirst_data();
    void closeBoxOfAPageAsksFirst();
    void theDesignDecidesThePagesParts_data();
    void theDesignDecidesThePagesParts();
};

void ExamPagesTest::trainingStartShowsQuestionOne_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stem");
    QTest::newRow("accounting") << Subject::AccountingPractice << examPage(Subject::AccountingPractice) << "全国会计专业技术资格考试"
                                << "甲单选题1的题干（）。";
    QTest::newRow("law") << Subject::EconomicLaw << examPage(Subject::EconomicLaw) << "Tessivo" << "丙单选题1的题干（）。";
}

void ExamPagesTest::trainingStartShowsQuestionOne()
{
    QFETCH(Subject, subject);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, stem);
    PageDriver e;
    QVERIFY(e.start(subject));
    QCOMPARE(e.page()->id(), id);
    QCOMPARE(e.page()->windowTitle(), title);
    QCOMPARE(e.page()->questionText()->toPlainText(), stem);
    QCOMPARE(e.page()->answers()->optionText(3)->text(), QString::fromUtf8(subject == Subject::AccountingPractice ? "甲1D" : "丙1D"));
    QCOMPARE(e.page()->handInButton()->text(), QStringLiteral("返回"));
    QVERIFY(e.page()->analysisButton()->isVisibleTo(e.page()));
    QVERIFY(!e.page()->reminder()->isVisibleTo(e.page()));
    QCOMPARE(e.page()->clocks(), QStringList({"2", "0", "0"}));
    QCOMPARE(backOf(e.cell(1)), CurrentColor);
    QCOMPARE(backOf(e.cell(2)), UnvisitedColor);
    QCOMPARE(e.page()->answers()->answer(), QString());
    QVERIFY(!e.page()->markBox()->isChecked());
    QCOMPARE(e.visibleWindows(), QStringList({id}));
}

void ExamPagesTest::answersGetVerdicts_data()
{
    // The fixture's question 2 has the key "B".
    QTest::addColumn<bool>("examMode");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("score");
    QTest::newRow("training wrong") << false << QList<int>{0} << "您的选择不正确，请重新选择！" << "0";
    QTest::newRow("training right") << false << QList<int>{0, 1} << "恭喜您，选择正确！" << "1.5";
    QTest::newRow("training right then wrong") << false << QList<int>{1, 2} << "您的选择不正确，请重新选择！" << "0";
    QTest::newRow("exam right") << true << QList<int>{1} << "" << "1.5";
    QTest::newRow("exam every option in turn") << true << QList<int>{0, 1, 2, 3} << "" << "0";
}

void ExamPagesTest::answersGetVerdicts()
{
    QFETCH(bool, examMode);
    QFETCH(QList<int>, choices);
    QFETCH(QString, feedback);
    QFETCH(QString, score);
    PageDriver e;
    QVERIFY(e.start(Subject::AccountingPractice, examMode));
    e.go(2);
    for (int option : choices)
        e.choose(option);
    QCOMPARE(e.page()->feedback()->text(), feedback);
    QCOMPARE(e.session.sheet().cellColor(2), AnsweredColor);
    // The hand-in button reads "交卷" only in the examination; grade either way.
    ExamFlow::handIn(e.context);
    QCOMPARE(e.result()->score(), score);
    QVERIFY(e.isVisible(ResultWindow::Id));
}

void ExamPagesTest::pageShowsEachQuestionsOwnState()
{
    PageDriver e;
    QVERIFY(e.start());
    e.choose(2);                 // question 1: C
    e.press(QStringLiteral("Command2_1"));       // to 2
    QCOMPARE(e.current(), 2);
    QCOMPARE(e.page()->answers()->answer(), QString());
    QCOMPARE(e.page()->feedback()->text(), QString());
    QCOMPARE(backOf(e.cell(1)), AnsweredColor);
    QCOMPARE(backOf(e.cell(2)), CurrentColor);
    e.mark();                    // question 2: marked, no answer
    e.go(5);
    e.choose(0);
    e.press(QStringLiteral("Command2_0"));       // back to 4
    e.press(QStringLiteral("Command2_0"));       // back to 3
    QCOMPARE(backOf(e.cell(2)), MarkedColor);
    QCOMPARE(backOf(e.cell(5)), AnsweredColor);
    e.go(1);
    QCOMPARE(e.page()->answers()->answer(), QStringLiteral("C"));
    QVERIFY(!e.page()->markBox()->isChecked());
    // Restoring a question's answer is no new answer: no verdict appears.
    QCOMPARE(e.page()->feedback()->text(), QString());
    e.go(2);
    QVERIFY(e.page()->markBox()->isChecked());
    QCOMPARE(e.page()->answers()->answer(), QString());
    QCOMPARE(e.session.sheet().answer(1), QStringLiteral("C"));
    QCOMPARE(e.session.sheet().answer(5), QStringLiteral("A"));
}

void ExamPagesTest::markAndUnmark()
{
    PageDriver e;
    QVERIFY(e.start());
    e.go(3);
    e.mark();
    QCOMPARE(backOf(e.cell(3)), MarkedColor);
    e.mark();
    QVERIFY(!e.session.sheet().isMarked(3));
    QCOMPARE(backOf(e.cell(3)), CurrentColor);
    e.mark();
    e.choose(0);
    // Leaving a marked question keeps it marked, and it stays answered under the mark.
    e.go(4);
    QCOMPARE(backOf(e.cell(3)), MarkedColor);
    e.go(3);
    e.mark();
    e.go(4);
    QCOMPARE(backOf(e.cell(3)), AnsweredColor);
}

void ExamPagesTest::previousAtFirstQuestion()
{
    PageDriver e;
    QVERIFY(e.start());
    e.choose(0);
    AnalysisWindow::open(e.context);
    e.press(QStringLiteral("Command2_0"));
    settle();
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.shown.first().title, QStringLiteral("提示"));
    QCOMPARE(e.messages.shown.first().text, QStringLiteral("请单击“下一题”按钮！"));
    QCOMPARE(e.current(), 1);
    QVERIFY(!e.isVisible(AnalysisWindow::Id));
    QCOMPARE(e.page()->answers()->answer(), QStringLiteral("A"));
    e.press(QStringLiteral("Command2_1"));
    QCOMPARE(e.current(), 2);
    e.press(QStringLiteral("Command2_0"));
    QCOMPARE(e.current(), 1);
    QCOMPARE(e.messages.shown.size(), 1);
}

void ExamPagesTest::analysisWindowFollowsTheQuestion()
{
    PageDriver e;
    QVERIFY(e.start());
    e.page()->analysisButton()->click();
    e.page()->analysisButton()->click();
    QVERIFY(e.isVisible(AnalysisWindow::Id));
    QCOMPARE(e.window<AnalysisWindow>(AnalysisWindow::Id)->text(), QStringLiteral("答案：A\r\n分析：甲单选题1的解析。"));
    e.go(7);
    settle();
    QVERIFY(!e.isVisible(AnalysisWindow::Id));
    e.page()->analysisButton()->click();
    QCOMPARE(e.window<AnalysisWindow>(AnalysisWindow::Id)->text(), QStringLiteral("答案：C\r\n分析：甲单选题7的解析。"));

    // Closed with its close box, it opens again on the same question's analysis.
    e.windows.find(AnalysisWindow::Id)->close();
    settle();
    QVERIFY(!e.isVisible(AnalysisWindow::Id));
    e.page()->analysisButton()->click();
    QVERIFY(e.isVisible(AnalysisWindow::Id));
    QCOMPARE(e.window<AnalysisWindow>(AnalysisWindow::Id)->text(), QStringLiteral("答案：C\r\n分析：甲单选题7的解析。"));
}

void ExamPagesTest::questionTextCannotBeCopied()
{
    PageDriver e;
    QVERIFY(e.start());
    auto *text = qobject_cast<GuardedTextBox *>(e.page()->questionText());
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->guardMenu()->actions().size(), 1);
    QCOMPARE(text->guardMenu()->actions().first()->text(), QStringLiteral("内容不可复制"));
}

void ExamPagesTest::handInCountsFinalAnswers()
{
    PageDriver e;
    QVERIFY(e.start(Subject::AccountingPractice, true));
    QCOMPARE(e.page()->handInButton()->text(), QStringLiteral("交卷"));
    QVERIFY(!e.page()->analysisButton()->isVisibleTo(e.page()));
    e.choose(0);     // 1: A, right
    e.go(2);
    e.choose(1);     // 2: B, right
    e.page()->handInButton()->click();
    QCOMPARE(e.result()->score(), QStringLiteral("3"));
    QVERIFY(digitsCorrect(e.cell(1)));
    QVERIFY(digitsCorrect(e.cell(2)));
    QVERIFY(digitsCorrect(e.result()->sheetCells()->cell(2)));

    // A right answer changed to a wrong one no longer counts, on the sheet or at hand-in.
    e.choose(2);
    QVERIFY(!digitsCorrect(e.result()->sheetCells()->cell(2)));
    e.page()->handInButton()->click();
    QCOMPARE(e.result()->score(), QStringLiteral("1.5"));
    QVERIFY(!digitsCorrect(e.cell(2)));
    QVERIFY(digitsCorrect(e.cell(1)));
}

void ExamPagesTest::leavingGivesAFreshSheet()
{
    PageDriver e;
    QVERIFY(e.start());
    e.choose(0);
    e.mark();
    e.page()->handInButton()->click(); // "返回" in training
    settle();
    QCOMPARE(e.visibleWindows(), QStringList({PaperChooser::Id}));
    for (const QString &id : {examPage(Subject::AccountingPractice), ResultWindow::Id, AnalysisWindow::Id})
        QVERIFY2(!e.windows.isLoaded(id), qPrintable(id));
    QVERIFY(!e.session.isActive());

    e.window<PaperChooser>(PaperChooser::Id)->confirm();
    QCOMPARE(e.session.sheet().answer(1), QString());
    QVERIFY(!e.session.sheet().isMarked(1));
    QCOMPARE(e.page()->answers()->answer(), QString());
    ExamFlow::handIn(e.context);
    QCOMPARE(e.result()->score(), QStringLiteral("0"));
}

void ExamPagesTest::countdownRunsOnThePage()
{
    PageDriver e;
    QVERIFY(e.start(Subject::EconomicLaw, true));
    Countdown &countdown = e.session.countdown();
    QVERIFY(countdown.isRunning());
    QCOMPARE(e.page()->clocks(), QStringList({"2", "0", "0"}));
    countdown.tick();
    QCOMPARE(e.page()->clocks(), QStringList({"1", "59", "59"}));
    for (int i = 1; i < Countdown::Duration - Countdown::NoticeAt; ++i)
        countdown.tick();
    QCOMPARE(e.page()->clocks(), QStringList({"0", "5", "0"}));
    QVERIFY(e.isVisible(TimeNotice::Id));
    e.window<AppWindow>(TimeNotice::Id)->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    settle();
    QVERIFY(!e.windows.isLoaded(TimeNotice::Id));
    countdown.tick();
    QVERIFY(!e.windows.isLoaded(TimeNotice::Id));
    QVERIFY(e.messages.shown.isEmpty());
}

void ExamPagesTest::timeUpEndsTheExamination()
{
    PageDriver e;
    QVERIFY(e.start(Subject::AccountingPractice, true));
    e.choose(0);
    AnalysisWindow::open(e.context);
    Countdown &countdown = e.session.countdown();
    while (countdown.isRunning())
        countdown.tick();
    settle();
    QCOMPARE(e.messages.texts(), QStringList({"时间已到，考试结束！"}));
    QCOMPARE(e.messages.shown.first().title, QString());
    // The time is over: no page is left to change an answer on.
    QCOMPARE(e.visibleWindows(), QStringList({TimeNotice::Id, ResultWindow::Id}));
    QCOMPARE(e.result()->score(), QStringLiteral("1.5"));
    QCOMPARE(e.window<QuestionPage>(examPage(Subject::AccountingPractice))->clocks(), QStringList({"0", "0", "0"}));
    countdown.tick();
    QCOMPARE(e.messages.shown.size(), 1);
}

void ExamPagesTest::afterTimeUpThePagesAreForReviewOnly_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("back"); // how the pages come back: a result button or its close box
    QTest::newRow("accounting, straight to the analysis") << Subject::AccountingPractice << "Command3";
    QTest::newRow("law, result window closed") << Subject::EconomicLaw << "close box";
}

void ExamPagesTest::afterTimeUpThePagesAreForReviewOnly()
{
    QFETCH(Subject, subject);
    QFETCH(QString, back);
    PageDriver e;
    QVERIFY(e.start(subject, true));
    e.choose(0); // question 1: A, right
    ExamFlow::moveTo(e.context, 30);
    Countdown &countdown = e.session.countdown();
    while (countdown.isRunning())
        countdown.tick();
    QCOMPARE(e.result()->score(), QStringLiteral("1.5"));
    auto *redo = e.result()->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(!redo->isEnabled());
    redo->click();
    QVERIFY(e.isVisible(ResultWindow::Id));
    QVERIFY(!e.page());

    if (back == QLatin1String("close box"))
        e.result()->close();
    else
        clickButton(e.result(), qPrintable(back));
    settle();
    QuestionPage *page = e.page();
    QVERIFY(page);
    QCOMPARE(e.current(), 1);
    QCOMPARE(page->handInButton()->text(), QStringLiteral("返回"));
    QVERIFY(!page->answers()->isEnabled());
    QVERIFY(!page->markBox()->isEnabled());
    QCOMPARE(page->answers()->answer(), QStringLiteral("A"));
    page->answers()->button(2)->click();
    page->markBox()->click();
    QCOMPARE(e.session.sheet().answer(1), QStringLiteral("A"));
    QVERIFY(!e.session.sheet().isMarked(1));

    // The other sections are for review alike, and nothing grades the paper again.
    e.press(QStringLiteral("Label61"));
    QVERIFY(!e.page()->answers()->isEnabled());
    QCOMPARE(e.page()->handInButton()->text(), QStringLiteral("返回"));
    e.session.sheet().setAnswer(2, e.context.store.key(2));
    ExamFlow::handIn(e.context);
    QCOMPARE(e.result()->score(), QStringLiteral("1.5"));
    QVERIFY(!e.isVisible(ResultWindow::Id));

    e.page()->handInButton()->click();
    settle();
    QVERIFY(!e.session.isActive());
    QCOMPARE(e.visibleWindows(), QStringList({PaperChooser::Id, TimeNotice::Id}));
    // A new run answers and grades again.
    QVERIFY(e.start(subject, true));
    QVERIFY(e.page()->answers()->isEnabled());
    QVERIFY(e.page()->markBox()->isEnabled());
}

void ExamPagesTest::resultWindowFollowUps()
{
    PageDriver e;
    QVERIFY(e.start(Subject::EconomicLaw, true));
    e.page()->handInButton()->click();
    e.result()->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); // 重做试题并可重新提交评分
    QVERIFY(!e.isVisible(ResultWindow::Id));
    QVERIFY(e.page()->reminder()->isVisibleTo(e.page()));
    QCOMPARE(e.page()->reminder()->text().left(6), QStringLiteral("   提醒："));
    QCOMPARE(e.page()->handInButton()->text(), QStringLiteral("交卷"));

    e.page()->handInButton()->click();
    e.result()->findChild<QPushButton *>(QStringLiteral("Command3"))->click(); // 我想直接看试题评析
    QCOMPARE(e.page()->handInButton()->text(), QStringLiteral("返回"));
    QVERIFY(e.page()->analysisButton()->isVisibleTo(e.page()));
    QVERIFY(!e.page()->reminder()->isVisibleTo(e.page()));
    QCOMPARE(e.visibleWindows(), QStringList({examPage(Subject::EconomicLaw)}));
}

void ExamPagesTest::quitExaminationReturnsToSubjectChoice()
{
    PageDriver e;
    QVERIFY(e.start(Subject::AccountingPractice, true));
    e.choose(0);
    e.page()->handInButton()->click();
    e.result()->findChild<QPushButton *>(QStringLiteral("Command2"))->click(); // 退出考试
    settle();
    QCOMPARE(e.visibleWindows(), QStringList({ExamSubjectChooser::Id}));
    QVERIFY(!e.windows.isLoaded(examPage(Subject::AccountingPractice)));
    QVERIFY(!e.windows.isLoaded(ResultWindow::Id));
    QVERIFY(!e.session.isActive());
    QVERIFY(!e.session.countdown().isRunning());
    QVERIFY(e.startExamination(Subject::AccountingPractice));
    QCOMPARE(e.session.sheet().answer(1), QString());
    QCOMPARE(e.session.countdown().remaining(), Countdown::Duration);
}

void ExamPagesTest::closingResultWindowKeepsTheAnswers()
{
    PageDriver e;
    QVERIFY(e.start(Subject::AccountingPractice, true));
    e.choose(0);
    e.page()->handInButton()->click();
    e.result()->close();
    settle();
    QVERIFY(e.windows.isLoaded(ResultWindow::Id));
    QCOMPARE(e.visibleWindows(), QStringList({examPage(Subject::AccountingPractice)}));
    QCOMPARE(e.session.sheet().answer(1), QStringLiteral("A"));
    e.page()->handInButton()->click();
    QCOMPARE(e.result()->score(), QStringLiteral("1.5"));
}

void ExamPagesTest::closeBoxOfAPageAsksFirst_data()
{
    QTest::addColumn<bool>("examMode");
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("leadsTo");
    QTest::newRow("training, single choice, no") << false << 3 << false << "";
    QTest::newRow("training, true/false, yes") << false << 40 << true << PaperChooser::Id;
    QTest::newRow("examination, single choice, no") << true << 3 << false << "";
    QTest::newRow("examination, multiple choice, no") << true << 30 << false << "";
    QTest::newRow("examination, single choice, yes") << true << 3 << true << ExamSubjectChooser::Id;
    QTest::newRow("examination, indefinite choice, yes") << true << 50 << true << ExamSubjectChooser::Id;
}

void ExamPagesTest::closeBoxOfAPageAsksFirst()
{
    QFETCH(bool, examMode);
    QFETCH(int, question);
    QFETCH(bool, yes);
    QFETCH(QString, leadsTo);
    PageDriver e;
    QVERIFY(e.start(Subject::AccountingPractice, examMode));
    e.choose(0);
    ExamFlow::moveTo(e.context, question);
    e.choose(1);
    e.mark();
    Countdown &countdown = e.session.countdown();
    countdown.tick();
    const QString page = e.page()->id();

    e.messages.answers = {yes ? MessageService::Answer::Yes : MessageService::Answer::No};
    e.page()->close();
    settle();
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.shown.first().title, QStringLiteral("提示"));
    QCOMPARE(e.messages.shown.first().text, QStringLiteral("现在退出，本套试题的作答将不被保留。确定退出吗？"));
    QCOMPARE(e.messages.shown.first().buttons, MessageService::Buttons::YesNo);
    QCOMPARE(e.messages.shown.first().icon, MessageService::Icon::Question);
    if (yes) {
        QCOMPARE(e.visibleWindows(), QStringList({leadsTo}));
        QVERIFY(!e.session.isActive());
        QVERIFY(!countdown.isRunning());
        QVERIFY(!e.windows.isLoaded(page));
        return;
    }
    // Everything stays as it was: page, question, answers, mark and clock.
    QCOMPARE(e.visibleWindows(), QStringList({page}));
    QCOMPARE(e.current(), question);
    QCOMPARE(e.page()->answers()->answer(), e.session.sheet().answer(question));
    QVERIFY(e.session.sheet().isAnswered(question));
    QVERIFY(e.page()->markBox()->isChecked());
    QCOMPARE(e.session.sheet().answer(1), QStringLiteral("A"));
    QCOMPARE(countdown.isRunning(), examMode);
    QCOMPARE(countdown.remaining(), examMode ? Countdown::Duration - 1 : Countdown::Duration);
    QCOMPARE(e.context.mode, examMode ? PracticeMode::ExamMode : PracticeMode::TrainingMode);
}

void ExamPagesTest::theDesignDecidesThePagesParts_data()
{
    QTest::addColumn<bool>("parts");
    QTest::addColumn<QuestionArea::TextBox>("textBox");
    QTest::newRow("every part, guarded text") << true << QuestionArea::TextBox::Guarded;
    QTest::newRow("question area alone, editable text") << false << QuestionArea::TextBox::Editable;
}

void ExamPagesTest::theDesignDecidesThePagesParts()
{
    QFETCH(bool, parts);
    QFETCH(QuestionArea::TextBox, textBox);
    TestContext t;
    PageDesign design = ExaminationPages::singleChoice(Subject::AccountingPractice);
    design.id = QStringLiteral("Designed");
    design.parts = {parts, parts, parts, parts};
    design.questionText = textBox;
    design.headerLines = {{QStringLiteral("title"), QStringLiteral("页眉一"), 15},
                          {QStringLiteral("subjectTitle"), QStringLiteral("页眉二"), 15}};
    t.windows.add(design.id, [&t, design] { return new QuestionPage(t.context, design); });
    PageSet pages = ExaminationPages::pageSet(Subject::AccountingPractice);
    pages.sections[0] = design.id;
    QVERIFY(PaperStart::startTraining(t.context, Subject::AccountingPractice, Paper1, pages));

    auto *page = t.window<QuestionPage>("Designed");
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->questionText()->toPlainText(), QStringLiteral("甲单选题1的题干（）。"));
    QCOMPARE(page->questionText()->isReadOnly(), textBox == QuestionArea::TextBox::Guarded);
    QCOMPARE(page->grid() != nullptr, parts);
    QCOMPARE(page->clocks(), parts ? QStringList({"2", "0", "0"}) : QStringList());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("Label9")) != nullptr, parts);  // the single-choice tab
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("Label1")) != nullptr, parts);  // the header band
    auto *title = page->findChild<QLabel *>(QStringLiteral("Label5"));
    QCOMPARE(title ? title->text() : QString(), parts ? QStringLiteral("页眉一") : QString());
    QVERIFY(!page->findChild<QLabel *>(QStringLiteral("Label3"))); // no line the design does not name
    if (parts) {
        page->setHeaderText(QStringLiteral("subjectTitle"), QStringLiteral("页眉三"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("Label6"))->text(), QStringLiteral("页眉三"));
    }

    // Without a grid the page still answers and moves through the session.
    page->answers()->button(0)->click();
    QCOMPARE(t.session.sheet().answer(1), QStringLiteral("A"));
    page->area()->nextButton()->click();
    QCOMPARE(t.context.store.currentQuestion(), 2);
}

QTEST_MAIN(ExamPagesTest)
#include "tst_exampages.moc"
