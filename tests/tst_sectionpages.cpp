// The four sections of a paper: moving between them in every direction, answering each
// kind of question on its own page, and a whole paper taken and graded.
#include "answercheck.h"
#include "answerkeyformat.h"
#include "answerpanel.h"
#include "examflow.h"
#include "examinationpages.h"
#include "sectionpages.h"
#include "singlechoicepages.h"
#include "guardedtextbox.h"
#include "mainmenu.h"
#include "numbergrid.h"
#include "paperchooser.h"
#include "paperlayout.h"
#include "paperstart.h"
#include "questionpage.h"
#include "questionstate.h"
#include "resultwindow.h"
#include "pagedriver.h"
#include "screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QWindow>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace QuestionState;

namespace {

const QString Paper1 = QStringLiteral("全真模拟试题（第1套）");

} // namespace

class SectionPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sectionsAndTheirPages_data();
    void sectionsAndTheirPages();
    void navigation_data();
    void navigation();
    void ownTabDoesNothing();
    void letterSetVerdicts_data();
    void letterSetVerdicts();
    void trueFalseVerdicts();
    void everyWayOntoAPageShowsItsOwnQuestion();
    void untickingTheLastBoxTakesTheAnswerBack();
    void longOptionsAreShownWhole();
    void everyQuestionOpensScrolledToTheTop();
    void wholePaper_data();
    void wholePaper();
    void returnFromAnySectionLeavesThePaper_data();
    void returnFromAnySectionLeavesThePaper();
    void aRunMovesOnlyOverItsOwnPages();
    void examinationOnEverySectionPage_data();
    void examinationOnEverySectionPage();
    void rightButtonOnTheQuestionText_data();
    void rightButtonOnTheQuestionText();
};

void SectionPagesTest::sectionsAndTheirPages_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("number");
    QTest::addColumn<SectionKind>("kind");
    const auto acc = Subject::AccountingPractice;
    const auto law = Subject::EconomicLaw;
    QTest::newRow("acc 24") << acc << 24 << SectionKind::SingleChoice;
    QTest::newRow("acc 25") << acc << 25 << SectionKind::MultipleChoice;
    QTest::newRow("acc 36") << acc << 36 << SectionKind::MultipleChoice;
    QTest::newRow("acc 37") << acc << 37 << SectionKind::TrueFalse;
    QTest::newRow("acc 47") << acc << 47 << SectionKind::IndefiniteChoice;
    QTest::newRow("law 1") << law << 1 << SectionKind::SingleChoice;
    QTest::newRow("law 39") << law << 39 << SectionKind::MultipleChoice;
    QTest::newRow("law 40") << law << 40 << SectionKind::TrueFalse;
    QTest::newRow("law 49") << law << 49 << SectionKind::TrueFalse;
    QTest::newRow("law 50") << law << 50 << SectionKind::IndefiniteChoice;
    QTest::newRow("law 61") << law << 61 << SectionKind::IndefiniteChoice;
}

void SectionPagesTest::sectionsAndTheirPages()
{
    QFETCH(Subject, subject);
    QFETCH(int, number);
    QFETCH(SectionKind, kind);
    QCOMPARE(PaperLayout::kindOf(subject, number), kind);
    QCOMPARE(ExaminationPages::pageSet(subject).page(kind), ExaminationPages::sectionPage(subject, kind).id);
}

void SectionPagesTest::navigation_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action"); // a button's or a tab label's object name
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("question");
    const auto acc = Subject::AccountingPractice;
    const auto law = Subject::EconomicLaw;
    const auto single = SectionKind::SingleChoice;
    const auto multiple = SectionKind::MultipleChoice;
    const auto trueFalse = SectionKind::TrueFalse;
    const auto indefinite = SectionKind::IndefiniteChoice;
    struct Row { const char *name; Subject s; int from; const char *action; SectionKind page; int q; };
    const Row rows[] = {
        {"acc 23 next", acc, 23, "Command2_1", single, 24},
        {"acc 24 next", acc, 24, "Command2_1", multiple, 25},
        {"acc 25 previous", acc, 25, "Command2_0", single, 24},
        {"acc 36 next", acc, 36, "Command2_1", trueFalse, 37},
        {"acc 37 previous", acc, 37, "Command2_0", multiple, 36},
        {"acc 46 next", acc, 46, "Command2_1", indefinite, 47},
        {"acc 47 previous", acc, 47, "Command2_0", trueFalse, 46},
        {"acc 61 next", acc, 61, "Command2_1", indefinite, 61},
        {"acc single tab multiple", acc, 5, "Label35", multiple, 25},
        {"acc single tab true/false bar", acc, 5, "Label48", trueFalse, 37},
        {"acc single tab indefinite", acc, 5, "Label61", indefinite, 47},
        {"acc multiple tab single", acc, 30, "Label9", single, 1},
        {"acc true/false tab single bar", acc, 40, "Label8", single, 1},
        {"acc indefinite tab single", acc, 50, "Label9", single, 1},
        {"acc indefinite tab multiple", acc, 50, "Label35", multiple, 25},
        {"acc multiple tab indefinite", acc, 30, "Label61", indefinite, 47},
        {"law 24 next", law, 24, "Command2_1", multiple, 25},
        {"law 25 previous", law, 25, "Command2_0", single, 24},
        {"law 39 next", law, 39, "Command2_1", trueFalse, 40},
        {"law 40 previous", law, 40, "Command2_0", multiple, 39},
        {"law 49 next", law, 49, "Command2_1", indefinite, 50},
        {"law 50 previous", law, 50, "Command2_0", trueFalse, 49},
        {"law 61 next", law, 61, "Command2_1", indefinite, 61},
        {"law single tab true/false", law, 3, "Label49", trueFalse, 40},
        {"law single tab indefinite", law, 3, "Label61", indefinite, 50},
        {"law true/false tab multiple", law, 45, "Label35", multiple, 25},
        {"law indefinite tab single", law, 55, "Label9", single, 1},
        {"law 36 next", law, 36, "Command2_1", multiple, 37},
        {"law single tab multiple", law, 3, "Label35", multiple, 25},
        {"law multiple tab single bar", law, 30, "Label8", single, 1},
        {"law multiple tab true/false", law, 30, "Label49", trueFalse, 40},
        {"law multiple tab indefinite", law, 30, "Label61", indefinite, 50},
        {"acc multiple tab true/false", acc, 30, "Label49", trueFalse, 37},
        {"acc true/false tab multiple", acc, 40, "Label35", multiple, 25},
        {"acc true/false tab indefinite bar", acc, 40, "Label60", indefinite, 47},
        {"law true/false tab single", law, 45, "Label9", single, 1},
        {"law true/false tab indefinite", law, 45, "Label61", indefinite, 50},
        {"acc indefinite tab true/false", acc, 50, "Label49", trueFalse, 37},
        {"law indefinite tab multiple", law, 55, "Label35", multiple, 25},
        {"law indefinite tab true/false bar", law, 55, "Label48", trueFalse, 40},
        {"law single cell 7", law, 3, "Label16", single, 7},
        {"law single cell 24", law, 3, "Label33", single, 24},
        {"law multiple cell 37", law, 26, "Label13", multiple, 37},
        {"law multiple cell 38", law, 26, "Label14", multiple, 38},
        {"law multiple cell 39", law, 26, "Label15", multiple, 39},
        {"acc true/false cell 46", acc, 37, "Label59", trueFalse, 46},
        {"law true/false cell 42", law, 40, "Label52", trueFalse, 42},
        {"acc indefinite cell 61", acc, 47, "Label76", indefinite, 61},
        {"law indefinite cell 59", law, 50, "Label71", indefinite, 59},
        {"law indefinite cell 61", law, 52, "Label73", indefinite, 61},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.s << r.from << QString::fromLatin1(r.action) << examPage(r.s, r.page) << r.q;
}

void SectionPagesTest::navigation()
{
    QFETCH(Subject, subject);
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(QString, page);
    QFETCH(int, question);
    PageDriver t;
    QVERIFY(t.startTraining(subject));
    ExamFlow::moveTo(t.context, from);
    t.press(action);
    QCOMPARE(t.visibleWindows(), QStringList({page}));
    QCOMPARE(t.context.store.currentQuestion(), question);
    QuestionPage *target = t.page();
    QCOMPARE(target->questionText()->toPlainText(), t.context.store.stem(question).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(backOf(target->grid()->cell(question)), CurrentColor);
    QVERIFY(t.messages.shown.isEmpty());
}

void SectionPagesTest::ownTabDoesNothing()
{
    PageDriver t;
    QVERIFY(t.startTraining(Subject::AccountingPractice));
    ExamFlow::moveTo(t.context, 30);
    t.press(QStringLiteral("Label35"));
    QCOMPARE(t.context.store.currentQuestion(), 30);
    QCOMPARE(t.visibleWindows(), QStringList({examPage(Subject::AccountingPractice, SectionKind::MultipleChoice)}));
}

void SectionPagesTest::letterSetVerdicts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("ticked and unticked again") << "AB" << "" << "";
    QTest::newRow("right") << "AB" << "AB" << "恭喜您，选择正确";
    QTest::newRow("part of the key") << "AB" << "A" << "您的选择不全，请继续选择！";
    QTest::newRow("one too many") << "AB" << "ABC" << "您的选择不正确，请重新选择！";
    QTest::newRow("outside the key") << "BCD" << "A" << "您的选择不正确，请重新选择！";
    QTest::newRow("one-letter key, more ticked") << "B" << "AB" << "您的选择不正确，请重新选择！";
    QTest::newRow("all four of all four") << "ABCD" << "ABCD" << "恭喜您，选择正确";
    QTest::newRow("three of four") << "ABCD" << "ACD" << "您的选择不全，请继续选择！";
    QTest::newRow("no key loaded") << "" << "A" << "您的选择不正确，请重新选择！";
}

void SectionPagesTest::letterSetVerdicts()
{
    QFETCH(QString, key);
    QFETCH(QString, ticked);
    QFETCH(QString, verdict);
    for (SectionKind kind : {SectionKind::MultipleChoice, SectionKind::IndefiniteChoice}) {
        const auto v = AnswerCheck::judge(kind, ticked, key);
        QCOMPARE(AnswerCheck::verdictText(kind, v), verdict);
    }
    // And through a page: the fixture's question 26 has the key "ACD".
    PageDriver t;
    QVERIFY(t.startTraining(Subject::AccountingPractice));
    ExamFlow::moveTo(t.context, 26);
    t.context.store.write(QuestionStore::Key, 26, key);
    if (ticked.isEmpty())
        t.answerWith(QStringLiteral("AC"));
    t.answerWith(ticked);
    QCOMPARE(t.page()->feedback()->text(), verdict);
    QCOMPARE(t.page()->answers()->answer(), ticked);
    QCOMPARE(t.session.sheet().answer(26), ticked);
}

void SectionPagesTest::trueFalseVerdicts()
{
    PageDriver t;
    QVERIFY(t.startTraining(Subject::EconomicLaw));
    ExamFlow::moveTo(t.context, 41); // key √
    QuestionPage *page = t.page();
    page->answers()->button(1)->click();
    QCOMPARE(page->feedback()->text(), QStringLiteral("您的判断不正确！"));
    page->answers()->button(0)->click();
    QCOMPARE(page->feedback()->text(), QStringLiteral("恭喜您，判断正确！"));
    QCOMPARE(t.session.sheet().answer(41), QStringLiteral("\u221A"));
    QVERIFY(!page->answers()->button(1)->isChecked());
}

void SectionPagesTest::everyWayOntoAPageShowsItsOwnQuestion()
{
    PageDriver t;
    QVERIFY(t.startTraining(Subject::AccountingPractice));
    ExamFlow::moveTo(t.context, 25);
    t.answerWith(QStringLiteral("BD"));
    t.page()->markBox()->click();
    // Leave by a tab, come back by the hand-over from 24: 25 shows its own ticks and mark.
    t.press(QStringLiteral("Label9"));
    ExamFlow::moveTo(t.context, 24);
    t.press(QStringLiteral("Command2_1"));
    QuestionPage *page = t.page();
    QCOMPARE(page->answers()->answer(), QStringLiteral("BD"));
    QVERIFY(page->markBox()->isChecked());
    QCOMPARE(page->feedback()->text(), QString());
    // Another question on the same page shows nothing of 25.
    QTest::mouseClick(page->grid()->cell(26), Qt::LeftButton);
    QCOMPARE(page->answers()->answer(), QString());
    QVERIFY(!page->markBox()->isChecked());
    QCOMPARE(backOf(page->grid()->cell(25)), MarkedColor);
    // Restoring the ticks is no answer: the sheet still holds exactly what was chosen.
    QCOMPARE(t.session.sheet().answer(25), QStringLiteral("BD"));
    QCOMPARE(t.session.sheet().answer(26), QString());
}

void SectionPagesTest::untickingTheLastBoxTakesTheAnswerBack()
{
    PageDriver t;
    QVERIFY(t.startTraining(Subject::EconomicLaw));
    ExamFlow::moveTo(t.context, 52);
    QuestionPage *page = t.page();
    page->answers()->button(2)->click();
    QVERIFY(t.session.sheet().isAnswered(52));
    page->answers()->button(2)->click();
    QVERIFY(!t.session.sheet().isAnswered(52));
    QCOMPARE(page->feedback()->text(), QString());
    QCOMPARE(t.session.sheet().cellColor(52), UnvisitedColor);
    page->markBox()->click();
    page->answers()->button(0)->click();
    page->answers()->button(0)->click();
    QCOMPARE(t.session.sheet().cellColor(52), MarkedColor);
}

void SectionPagesTest::longOptionsAreShownWhole()
{
    PageDriver t;
    QVERIFY(t.startTraining(Subject::AccountingPractice));
    const QString entry = QStringLiteral("借：应收账款——甲公司  117 000\n  贷：主营业务收入  100 000\n    应交税费——应交增值税（销项税额）  17 000\n"
                                         "借：主营业务成本  60 000\n  贷：库存商品  60 000\n借：销售费用 & 其他  1 000\n  贷：银行存款  1 000\n"
                                         "借：银行存款  117 000\n  贷：应收账款——甲公司  117 000");
    t.context.store.write(QuestionStore::OptionA, 48, QString(entry).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    ExamFlow::moveTo(t.context, 48);
    QLabel *text = t.page()->answers()->optionText(0);
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QVERIFY(text->text().contains(QStringLiteral("销售费用 & 其他")));
    QCOMPARE(text->text().count(QLatin1Char('\n')), 8);
    QVERIFY(text->wordWrap());
}

void SectionPagesTest::everyQuestionOpensScrolledToTheTop()
{
    PageDriver t;
    QVERIFY(t.startTraining(Subject::AccountingPractice));
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("第%1行：借：银行存款  117 000").arg(i);
    const QString longText = lines.join(QStringLiteral("\r\n"));
    for (int n : {54, 57}) {
        t.context.store.write(QuestionStore::Stem, n, longText);
        for (auto element : {QuestionStore::OptionA, QuestionStore::OptionB, QuestionStore::OptionC, QuestionStore::OptionD})
            t.context.store.write(element, n, longText);
    }
    ExamFlow::moveTo(t.context, 54);
    QCoreApplication::processEvents();
    QuestionArea *area = t.page()->area();
    QScrollBar *text = area->textBox()->verticalScrollBar();
    QScrollBar *options = area->optionsView()->verticalScrollBar();
    QVERIFY(text->maximum() > 0);
    QVERIFY(options->maximum() > 0);
    text->setValue(text->maximum());
    options->setValue(options->maximum());

    t.go(57);
    QCoreApplication::processEvents();
    QCOMPARE(t.current(), 57);
    QVERIFY(options->maximum() > 0);
    QCOMPARE(text->value(), 0);
    QCOMPARE(options->value(), 0);
}

void SectionPagesTest::wholePaper_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<bool>("examMode");
    // The walk answers questions 3, 4, 6, 9, 10, 12, … right (n % 6 is 0, 3 or 4). In
    // accounting that is 12 single choices (1.5 points each), 6 multiple choices (2), 5
    // true/false (1) and 7 indefinite choices (2): 18 + 12 + 5 + 14. In law the sections
    // split at other numbers: 12, 7, 5 and 6, so 18 + 14 + 5 + 12.
    QTest::addColumn<QString>("score");
    QTest::newRow("accounting training") << Subject::AccountingPractice << false << "49";
    QTest::newRow("accounting examination") << Subject::AccountingPractice << true << "49";
    QTest::newRow("law training") << Subject::EconomicLaw << false << "49";
    QTest::newRow("law examination") << Subject::EconomicLaw << true << "49";
}

void SectionPagesTest::wholePaper()
{
    QFETCH(Subject, subject);
    QFETCH(bool, examMode);
    QFETCH(QString, score);
    PageDriver t;
    QVERIFY(examMode ? t.startExamination(subject)
                     : t.startTraining(subject));
    const QuestionStore &store = t.context.store;
    const auto wrongFor = [&](int n) {
        const QString key = store.key(n);
        if (PaperLayout::kindOf(subject, n) == SectionKind::TrueFalse)
            return key == AnswerKeyFormat::True ? AnswerKeyFormat::False : AnswerKeyFormat::True;
        for (const QChar letter : {u'A', u'B', u'C', u'D'}) {
            if (!key.contains(letter))
                return QString(letter);
        }
        return QStringLiteral("A"); // part of "ABCD" is wrong too
    };

    // Walk the whole paper with "下一题": right answers, wrong ones, changed minds, marks.
    QList<int> expectedRight;
    for (int n = 1; n <= 61; ++n) {
        QCOMPARE(store.currentQuestion(), n);
        switch (n % 6) {
        case 0: t.answerWith(store.key(n)); expectedRight << n; break;
        case 1: t.answerWith(wrongFor(n)); break;
        case 2: t.answerWith(store.key(n)); t.answerWith(wrongFor(n)); break; // changed to wrong
        case 3: t.answerWith(wrongFor(n)); t.answerWith(store.key(n)); expectedRight << n; break;
        case 4: t.page()->markBox()->click(); t.answerWith(store.key(n)); expectedRight << n; break;
        case 5: t.page()->markBox()->click(); t.page()->markBox()->click(); break; // unmarked, unanswered
        }
        if (n < 61)
            t.press(QStringLiteral("Command2_1"));
    }

    ExamFlow::handIn(t.context);
    auto *result = t.window<ResultWindow>(ResultWindow::Id);
    QCOMPARE(result->score(), score);
    for (int n = 1; n <= 61; ++n) {
        auto *page = t.windows.findAs<QuestionPage>(t.session.pageOf(n));
        QVERIFY(page);
        const bool painted = digitsCorrect(page->grid()->cell(n));
        QCOMPARE(painted, expectedRight.contains(n));
        const quint32 cell = t.session.sheet().cellColor(n);
        QCOMPARE(cell, n % 6 == 4 ? MarkedColor : n % 6 == 5 ? UnvisitedColor : AnsweredColor);
    }
}

void SectionPagesTest::returnFromAnySectionLeavesThePaper_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("question");
    for (Subject subject : allSubjects) {
        for (SectionKind kind : allSections) {
            const int q = PaperLayout::section(subject, kind).first;
            QTest::newRow(qPrintable(subjectName(subject) + sectionName(kind))) << subject << q;
        }
    }
}

void SectionPagesTest::returnFromAnySectionLeavesThePaper()
{
    QFETCH(Subject, subject);
    QFETCH(int, question);
    PageDriver t;
    QVERIFY(t.startTraining(subject));
    ExamFlow::moveTo(t.context, question);
    t.answerWith(t.context.store.key(question));
    QuestionPage *page = t.page();
    QCOMPARE(page->handInButton()->text(), QStringLiteral("返回"));
    page->handInButton()->click();
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({PaperChooser::Id}));
    for (SectionKind kind : allSections)
        QVERIFY(!t.windows.isLoaded(ExaminationPages::pageSet(subject).page(kind)));
    QVERIFY(t.startTraining(subject));
    QVERIFY(!t.session.sheet().isAnswered(question));
}

void SectionPagesTest::aRunMovesOnlyOverItsOwnPages()
{
    // A road with a single-choice page of its own in front of the first subject's section
    // pages, leaving to the main menu.
    PageDriver t;
    PageDesign own = ExaminationPages::singleChoice(Subject::AccountingPractice);
    own.id = QStringLiteral("OwnPage");
    t.windows.add(own.id, [&t, own] { return new QuestionPage(t.context, own); });
    PageSet pages = ExaminationPages::pageSet(Subject::AccountingPractice);
    pages.sections[0] = own.id;
    pages.leaveTo = MainMenu::Id;
    QVERIFY(PaperStart::startTraining(t.context, Subject::AccountingPractice, Paper1, pages));
    QCOMPARE(t.visibleWindows(), QStringList({"OwnPage"}));

    ExamFlow::moveTo(t.context, 24);
    t.press(QStringLiteral("Command2_1"));
    QCOMPARE(t.visibleWindows(), QStringList({examPage(Subject::AccountingPractice, SectionKind::MultipleChoice)}));
    t.press(QStringLiteral("Command2_0"));
    QCOMPARE(t.visibleWindows(), QStringList({"OwnPage"}));
    ExamFlow::moveTo(t.context, 40);
    t.press(QStringLiteral("Label9"));
    QCOMPARE(t.visibleWindows(), QStringList({"OwnPage"}));
    QCOMPARE(t.context.store.currentQuestion(), 1);

    t.page()->handInButton()->click();
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id}));
    for (const QString &id : {own.id, examPage(Subject::AccountingPractice, SectionKind::MultipleChoice),
                              examPage(Subject::AccountingPractice, SectionKind::TrueFalse),
                              examPage(Subject::AccountingPractice)})
        QVERIFY2(!t.windows.isLoaded(id), qPrintable(id));
}

void SectionPagesTest::examinationOnEverySectionPage_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("score"); // of the one question answered right
    const QString scores[] = {"1.5", "2", "1", "2"}; // by section
    for (Subject subject : allSubjects) {
        for (SectionKind kind : allSections) {
            if (kind != SectionKind::SingleChoice)
                QTest::newRow(qPrintable(subjectName(subject) + sectionName(kind)))
                    << subject << kind << scores[static_cast<int>(kind)];
        }
    }
}

// Each section page in the examination: no verdict, the clock of the run, and its own
// "交卷".
void SectionPagesTest::examinationOnEverySectionPage()
{
    QFETCH(Subject, subject);
    QFETCH(SectionKind, kind);
    QFETCH(QString, score);
    PageDriver t;
    QVERIFY(t.startExamination(subject));
    Countdown &countdown = t.session.countdown();
    for (int i = 0; i < 61; ++i)
        countdown.tick();
    const int n = PaperLayout::section(subject, kind).first;
    ExamFlow::moveTo(t.context, n);
    QuestionPage *page = t.page();
    QCOMPARE(page->clocks(), QStringList({"1", "58", "59"}));
    countdown.tick();
    QCOMPARE(page->clocks(), QStringList({"1", "58", "58"}));
    QCOMPARE(t.windows.findAs<QuestionPage>(t.session.pageOf(1))->clocks(), QStringList({"1", "58", "58"}));

    const QString key = t.context.store.key(n);
    t.answerWith(kind == SectionKind::TrueFalse ? (key == AnswerKeyFormat::True ? AnswerKeyFormat::False : AnswerKeyFormat::True)
                                                : QStringLiteral("ABCD").remove(key.at(0)));
    QCOMPARE(page->feedback()->text(), QString());
    t.answerWith(key);
    QCOMPARE(page->feedback()->text(), QString());

    QCOMPARE(page->handInButton()->text(), QStringLiteral("交卷"));
    page->handInButton()->click();
    QVERIFY(t.isVisible(ResultWindow::Id));
    QCOMPARE(t.window<ResultWindow>(ResultWindow::Id)->score(), score);
    QVERIFY(digitsCorrect(page->grid()->cell(n)));
}

void SectionPagesTest::rightButtonOnTheQuestionText_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("question");
    for (Subject subject : allSubjects) {
        for (SectionKind kind : allSections)
            QTest::newRow(qPrintable(ExaminationPages::pageSet(subject).page(kind)))
                << subject << PaperLayout::section(subject, kind).first;
    }
}

void SectionPagesTest::rightButtonOnTheQuestionText()
{
    QFETCH(Subject, subject);
    QFETCH(int, question);
    PageDriver t;
    QVERIFY(t.startTraining(subject));
    ExamFlow::moveTo(t.context, question);
    auto *text = qobject_cast<GuardedTextBox *>(t.page()->questionText());
    QVERIFY(text);
    // Pressed through the window, as the window system delivers it: that is where the
    // context menu request comes from.
    QWindow *window = t.page()->windowHandle();
    const QPoint at = text->viewport()->mapTo(t.page(), QPoint(10, 10));
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QVERIFY(!QApplication::activePopupWidget());

    QTest::mousePress(window, Qt::RightButton, {}, at);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu, text->guardMenu());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可复制"));
    // Choosing the item changes nothing.
    menu->actions().first()->trigger();
    menu->hide();
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    QCOMPARE(text->toPlainText(), t.context.store.stem(question).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QTEST_MAIN(SectionPagesTest)
#include "tst_sectionpages.moc"
