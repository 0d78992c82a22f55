// The chapter study road, driven as a candidate drives it, on the fixture content: the
// subject chooser, the chapter windows and their overviews, the four practice pages and
// the hint window.
#include "analysiswindow.h"
#include "answerkeyformat.h"
#include "answerpanel.h"
#include "chapterwindow.h"
#include "hintwindow.h"
#include "mainmenu.h"
#include "pagedriver.h"
#include "practicecontent.h"
#include "practicepage.h"
#include "questionarea.h"
#include "practicesubjectchooser.h"
#include "screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>


Q_DECLARE_METATYPE(Subject)
Q_DECLARE_METATYPE(SectionKind)
Q_DECLARE_METATYPE(PracticeSelection)

namespace {

const QString Restart = QStringLiteral("如果想重做本套题，请单击“下一题”按钮。");
const QString SetDone = QStringLiteral("本套选择题完毕！");
const QString StartHint = QStringLiteral("如果想重做本套题，请单击“下一题”按钮。如果有其它套选择题，请单击之进行训练。");
const QString EndHint =
    QStringLiteral("本套选择题已做完！如果想重做，请单击“上一题”按钮。如果有其它套选择题，请单击之进行训练。");

constexpr quint32 NoColour = 0xFFFFFFFF;

quint32 backColour(const QWidget *widget)
{
    const QColor c = widget->palette().color(QPalette::Button);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// How far the text drawn on a button stands out from its face, as the candidate sees it:
// the pixel inside its border that differs most from the face's colour.
qreal textContrast(QWidget *button)
{
    const QImage image = button->grab().toImage();
    const QColor face = button->palette().color(QPalette::Disabled, QPalette::Button);
    qreal most = 1;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x)
            most = qMax(most, Screen::contrast(image.pixelColor(x, y), face));
    }
    return most;
}

} // namespace

class PracticeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void road();
    void chapterWindowOpens_data();
    void chapterWindowOpens();
    void lawPractisesItsOwnSection();
    void overviewBox_data();
    void overviewBox();
    void startNeedsAnOverview();
    void typeSwitches();
    void sectionWithoutSet_data();
    void sectionWithoutSet();
    void setEnds_data();
    void setEnds();
    void verdicts_data();
    void verdicts();
    void analysis_data();
    void analysis();
    void practiceLeavesThePaperAlone();
    void closeBoxes_data();
    void closeBoxes();
    void namesShowWhole_data();
    void namesShowWhole();
    void everyQuestionShowsWhole_data();
    void everyQuestionShowsWhole();
    void pageDesigns();
    void windowLooks_data();
    void windowLooks();
    void windowDesigns();
    void keyboardChoice();
};

void PracticeTest::road()
{
    PageDriver r;
    r.windows.show(MainMenu::Id);
    clickButton(r.windows.find(MainMenu::Id), "Command1");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({PracticeSubjectChooser::Id}));
    auto *chooser = r.window<PracticeSubjectChooser>(PracticeSubjectChooser::Id);
    QVERIFY(chooser->accountingOption()->isChecked());

    clickButton(chooser, "Command4");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({ChapterWindow::AccountingId}));
    auto *chapters = r.window<ChapterWindow>(ChapterWindow::AccountingId);
    PageDriver::chooseSection(chapters, 2, 0);
    const QString overview = chapters->overviewText();

    clickButton(chapters, "Command1");
    QCOMPARE(r.visibleWindows(), QStringList({PracticePages::idOf(SectionKind::SingleChoice)}));
    PracticePage *page = r.practicePage();
    QCOMPARE(page->windowTitle(), QStringLiteral("考点练习：负债-短期借款"));
    QVERIFY(r.windows.isLoaded(ChapterWindow::AccountingId));

    // "返回" finds the chapter window as it was left.
    clickButton(page, "Command5");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({ChapterWindow::AccountingId}));
    QVERIFY(!r.windows.isLoaded(PracticePages::idOf(SectionKind::SingleChoice)));
    QCOMPARE(chapters->selection(), PracticeSelection({Subject::AccountingPractice, 2, 0}));
    QCOMPARE(chapters->sectionList()->currentRow(), 0);
    QVERIFY(chapters->chapterOption(2)->isChecked());
    QCOMPARE(chapters->overviewText(), overview);

    clickButton(chapters, "Command3");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({PracticeSubjectChooser::Id}));
    QVERIFY(!r.windows.isLoaded(ChapterWindow::AccountingId));
    clickButton(r.window<PracticeSubjectChooser>(PracticeSubjectChooser::Id), "Command3");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({MainMenu::Id}));
}

void PracticeTest::chapterWindowOpens_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("overview");
    QTest::newRow("accounting") << Subject::AccountingPractice << ChapterWindow::AccountingId << 9
                                << "    货币资金是指企业生产经营过程中处于货币形态的资产，包括库存现金、银行存款和其他货币资金。\r\n"
                                   "    一、库存现金\r\n    库存现金是指存放于企业财会部门、由出纳人员经管的货币。";
    QTest::newRow("law") << Subject::EconomicLaw << ChapterWindow::LawId << 3
                         << "    考点1：法律关系\r\n"
                            "    法律关系是法律规范在调整人们行为过程中形成的权利和义务关系，由主体、内容和客体三个要素构成。";
}

void PracticeTest::chapterWindowOpens()
{
    QFETCH(Subject, subject);
    QFETCH(QString, id);
    QFETCH(int, sections);
    QFETCH(QString, overview);
    PageDriver r;
    ChapterWindow *window = r.enterChapters(subject);
    QVERIFY(window);
    QCOMPARE(r.visibleWindows(), QStringList({id}));
    QVERIFY(window->chapterOption(1)->isChecked());
    QCOMPARE(window->sectionList()->count(), sections);
    QCOMPARE(window->sectionList()->currentRow(), 0);
    QCOMPARE(window->overviewText(), overview);
    QCOMPARE(window->overviewBox()->toPlainText().split(QLatin1Char('\n')), overview.split(QStringLiteral("\r\n")));

    // A chapter click forgets the section chosen before.
    window->sectionList()->setCurrentRow(2);
    window->chapterOption(2)->click();
    QCOMPARE(window->selection().position, 0);
    QCOMPARE(window->sectionList()->item(0)->text(),
             ChapterCatalogue::sectionName({subject, 2, 0}));
}

void PracticeTest::lawPractisesItsOwnSection()
{
    PageDriver r;
    PracticePage *page = r.startPractice(Subject::EconomicLaw, 2, 0);
    QVERIFY(page);
    // On every page the law section is its own, and no accounting set stands in for it.
    for (SectionKind kind : {SectionKind::SingleChoice, SectionKind::MultipleChoice, SectionKind::TrueFalse,
                             SectionKind::IndefiniteChoice}) {
        if (kind != SectionKind::SingleChoice)
            page = r.switchTo(kind);
        QVERIFY(page);
        QCOMPARE(page->design().kind, kind);
        QCOMPARE(page->windowTitle(), QStringLiteral("考点练习：劳动合同与社会保险法律制度-劳动合同法律制度"));
        QCOMPARE(page->selection(), PracticeSelection({Subject::EconomicLaw, 2, 0}));
        QCOMPARE(r.question(), PracticePage::noQuestionsLine(kind));
        QVERIFY(page->run().isEmpty());
        QVERIFY(!r.windows.isLoaded(ChapterWindow::AccountingId));
    }
    clickButton(page, "Command5");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({ChapterWindow::LawId}));
    QCOMPARE(r.window<ChapterWindow>(ChapterWindow::LawId)->selection(), PracticeSelection({Subject::EconomicLaw, 2, 0}));
    QVERIFY(!r.windows.isLoaded(ChapterWindow::AccountingId));
}

void PracticeTest::overviewBox_data()
{
    // The box shows the chosen section's own overview or nothing, whatever was shown before.
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("a one-line record") << Subject::AccountingPractice << 1 << 3
                                       << "    本部分主要熟悉存货成本的确定和发出存货的计价方法。";
    QTest::newRow("no record after one with a record") << Subject::AccountingPractice << 1 << 2 << "";
    QTest::newRow("a chapter without records") << Subject::AccountingPractice << 7 << 3 << "";
    QTest::newRow("law without a record") << Subject::EconomicLaw << 1 << 1 << "";
}

void PracticeTest::overviewBox()
{
    QFETCH(Subject, subject);
    QFETCH(int, chapter);
    QFETCH(int, position);
    QFETCH(QString, text);
    PageDriver r;
    ChapterWindow *window = r.enterChapters(subject);
    QVERIFY(window);
    QVERIFY(!window->overviewText().isEmpty());
    PageDriver::chooseSection(window, chapter, position);
    QCOMPARE(window->overviewText(), text);
    QCOMPARE(window->overviewBox()->toPlainText(), text);
}

void PracticeTest::startNeedsAnOverview()
{
    PageDriver r;
    ChapterWindow *window = r.enterChapters(Subject::AccountingPractice);
    PageDriver::chooseSection(window, 1, 2);
    clickButton(window, "Command1");
    QCOMPARE(r.messages.texts(), QStringList({"请先选择学习章节"}));
    QCOMPARE(r.messages.shown.constFirst().title, QString());
    QCOMPARE(r.visibleWindows(), QStringList({ChapterWindow::AccountingId}));
    QVERIFY(!r.windows.isLoaded(PracticePages::idOf(SectionKind::SingleChoice)));
}

void PracticeTest::typeSwitches()
{
    PageDriver r;
    PracticePage *page = r.startPractice(Subject::AccountingPractice, 1, 0);
    QCOMPARE(backColour(page->typeButton(SectionKind::SingleChoice)), 0x0000FFFFu);
    page->area()->answers()->button(0)->click();
    r.practicePage()->area()->nextButton()->click();

    page = r.switchTo(SectionKind::TrueFalse);
    QCOMPARE(page->objectName(), PracticePages::idOf(SectionKind::TrueFalse));
    QCOMPARE(page->windowTitle(), QStringLiteral("考点练习：资产-货币资金"));
    QCOMPARE(r.visibleWindows(), QStringList({PracticePages::idOf(SectionKind::TrueFalse)}));
    QVERIFY(!r.windows.isLoaded(PracticePages::idOf(SectionKind::SingleChoice)));
    QCOMPARE(r.question(), QStringLiteral("1.企业的库存现金限额一般按照单位3至5天日常零星开支的需要确定。"));

    // The page's own yellow button leads nowhere.
    page->typeButton(SectionKind::TrueFalse)->click();
    settle();
    QCOMPARE(r.practicePage(), page);

    // Coming back to a page starts it afresh.
    r.switchTo(SectionKind::MultipleChoice);
    page = r.switchTo(SectionKind::SingleChoice);
    QCOMPARE(page->run().current(), 1);
    QCOMPARE(page->area()->answers()->answer(), QString());
    QCOMPARE(r.verdict(), QString());
    QCOMPARE(page->windowTitle(), QStringLiteral("考点练习：资产-货币资金"));
}

void PracticeTest::sectionWithoutSet_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("single") << SectionKind::SingleChoice << "本节暂无单项选择题练习。";
    QTest::newRow("multiple") << SectionKind::MultipleChoice << "本节暂无多项选择题练习。";
    QTest::newRow("true/false") << SectionKind::TrueFalse << "本节暂无判断题练习。";
    QTest::newRow("indefinite") << SectionKind::IndefiniteChoice << "本节暂无不定项选择题练习。";
}

void PracticeTest::sectionWithoutSet()
{
    QFETCH(SectionKind, kind);
    QFETCH(QString, line);
    PageDriver r;
    // The single-choice page has a set at "货币资金": the others must not carry it over.
    PracticePage *page = r.startPractice(Subject::AccountingPractice, 1, 0);
    page = r.switchTo(SectionKind::MultipleChoice);
    clickButton(page, "Command5");
    settle();
    auto *window = r.window<ChapterWindow>(ChapterWindow::AccountingId);
    PageDriver::chooseSection(window, 1, 3);
    clickButton(window, "Command1");
    page = kind == SectionKind::SingleChoice ? r.practicePage() : r.switchTo(kind);
    QVERIFY(page);
    QCOMPARE(r.question(), line);
    QVERIFY(page->run().isEmpty());
    QVERIFY(!page->area()->findChild<QWidget *>(QStringLiteral("options"))->isVisible());

    QuestionArea *area = page->area();
    for (QPushButton *button : {area->previousButton(), area->nextButton(), area->nextButton(), area->analysisButton()})
        button->click();
    area->answers()->button(0)->click();
    QCOMPARE(r.question(), line);
    QCOMPARE(r.verdict(), QString());
    QCOMPARE(r.messages.shown.size(), 0);
    QCOMPARE(r.visibleWindows(), QStringList({page->objectName()}));
    // The greyed-out "试题评析" keeps its orange and can still be read on it.
    QVERIFY(!area->analysisButton()->isEnabled());
    QCOMPARE(area->analysisButton()->palette().color(QPalette::Disabled, QPalette::Button), Screen::color(0x000080FF));
    QVERIFY2(textContrast(area->analysisButton()) >= 3.0,
             qPrintable(QString::number(textContrast(area->analysisButton()))));

    // The type buttons and "返回" still lead away.
    const SectionKind other = kind == SectionKind::TrueFalse ? SectionKind::SingleChoice : SectionKind::TrueFalse;
    QCOMPARE(r.switchTo(other)->design().kind, other);
    clickButton(r.practicePage(), "Command5");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({ChapterWindow::AccountingId}));
}

void PracticeTest::setEnds_data()
{
    // Steps: "<" previous, ">" next. The ends of a choice set answer in a message box, those
    // of a true/false or indefinite-choice set in the hint window.
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("hint");
    QTest::newRow("single before the first") << SectionKind::SingleChoice << "<" << 1 << QStringList{Restart} << "";
    QTest::newRow("single past the last") << SectionKind::SingleChoice << ">>>" << 2 << QStringList{SetDone, SetDone} << "";
    QTest::newRow("multiple both ends") << SectionKind::MultipleChoice << "<>>" << 2 << QStringList{Restart, SetDone} << "";
    QTest::newRow("true/false before the first") << SectionKind::TrueFalse << "<" << 1 << QStringList() << StartHint;
    QTest::newRow("true/false past the last") << SectionKind::TrueFalse << ">>>" << 3 << QStringList() << EndHint;
    QTest::newRow("true/false back from the end") << SectionKind::TrueFalse << ">>><" << 2 << QStringList()
                                                  << EndHint;
    QTest::newRow("indefinite past the last") << SectionKind::IndefiniteChoice << ">>" << 2 << QStringList()
                                              << EndHint;
    QTest::newRow("indefinite both ends") << SectionKind::IndefiniteChoice << "><<" << 1 << QStringList()
                                          << StartHint;
    // A hint window still open takes the next hint.
    QTest::newRow("true/false start hint, then end hint") << SectionKind::TrueFalse << "<>>>" << 3 << QStringList()
                                                         << EndHint;
    QTest::newRow("indefinite end hint, then start hint") << SectionKind::IndefiniteChoice << ">><<" << 1
                                                         << QStringList() << StartHint;
}

void PracticeTest::setEnds()
{
    QFETCH(SectionKind, kind);
    QFETCH(QString, steps);
    QFETCH(int, current);
    QFETCH(QStringList, messages);
    QFETCH(QString, hint);
    PageDriver r;
    r.startPractice(Subject::AccountingPractice, 1, 0);
    PracticePage *page = kind == SectionKind::SingleChoice ? r.practicePage() : r.switchTo(kind);
    QVERIFY(page);
    for (const QChar step : steps) {
        // A choice and its verdict never outlive a step.
        page->area()->answers()->button(1)->click();
        QVERIFY(!r.verdict().isEmpty());
        (step == u'<' ? page->area()->previousButton() : page->area()->nextButton())->click();
        // Neither end is ever passed: the page stays on a question of its own set.
        QVERIFY2(page->run().current() >= 1 && page->run().current() <= page->run().size(),
                 qPrintable(QStringLiteral("the page shows question %1 of a set of %2")
                                .arg(page->run().current())
                                .arg(page->run().size())));
        QCOMPARE(page->area()->answers()->answer(), QString());
        QCOMPARE(r.verdict(), QString());
    }
    QCOMPARE(page->run().current(), current);
    QCOMPARE(r.question(), page->run().question().stem);
    QCOMPARE(r.messages.texts(), messages);
    for (const FakeMessages::Shown &shown : r.messages.shown)
        QCOMPARE(shown.title, QStringLiteral("提示"));
    // The hints speak only of what this program has: no "习题类型" button, no other types.
    QCOMPARE(r.hint(), hint);
    QVERIFY(page->isVisible());
}

void PracticeTest::verdicts_data()
{
    // Clicks on the answer buttons by index, and the verdict line after each click.
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("verdicts");
    const QString right = AnswerKeyFormat::True;
    const QString wrong = AnswerKeyFormat::False;
    QTest::newRow("single") << SectionKind::SingleChoice << 1 << QList<int>{0, 1}
                            << QStringList{"恭喜您，选择正确！", "您的选择不正确，请重新选择！"};
    QTest::newRow("multiple, unticked to nothing") << SectionKind::MultipleChoice << 1 << QList<int>{1, 0, 2, 3, 3, 0, 1, 2}
                                                   << QStringList{"您的选择不全，请继续选择！", "您的选择不全，请继续选择！",
                                                                  "恭喜您，选择正确", "您的选择不正确，请重新选择！",
                                                                  "恭喜您，选择正确", "您的选择不全，请继续选择！",
                                                                  "您的选择不全，请继续选择！", ""};
    QTest::newRow("true/false") << SectionKind::TrueFalse << 1 << QList<int>{0, 1} << QStringList{right, wrong};
    QTest::newRow("true/false of a liability section") << SectionKind::TrueFalse << 2 << QList<int>{1, 0}
                                                       << QStringList{right, wrong};
    QTest::newRow("indefinite") << SectionKind::IndefiniteChoice << 1 << QList<int>{0, 1, 2, 3, 3, 0}
                                << QStringList{wrong, wrong, right, wrong, right, wrong};
    QTest::newRow("indefinite of a liability section, unticked to nothing")
        << SectionKind::IndefiniteChoice << 2 << QList<int>{0, 1, 1, 0} << QStringList{wrong, right, wrong, ""};
}

void PracticeTest::verdicts()
{
    QFETCH(SectionKind, kind);
    QFETCH(int, chapter);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, verdicts);
    PageDriver r;
    r.startPractice(Subject::AccountingPractice, chapter, 0);
    PracticePage *page = kind == SectionKind::SingleChoice ? r.practicePage() : r.switchTo(kind);
    QVERIFY(page);
    QStringList got;
    QHash<QString, QRect> drawn;
    for (int index : clicks) {
        page->area()->answers()->button(index)->click();
        got << r.verdict();
        drawn.insert(r.verdict(), drawnBox(page->area()->feedback()));
    }
    QCOMPARE(got, verdicts);

    // "×" is as easy to see as "√": as large, and in the same line.
    const QRect right = drawn.value(AnswerKeyFormat::True);
    const QRect wrong = drawn.value(AnswerKeyFormat::False);
    if (verdicts.contains(AnswerKeyFormat::True) && verdicts.contains(AnswerKeyFormat::False)) {
        QVERIFY(right.isValid() && wrong.isValid());
        QVERIFY2(wrong.width() >= right.width() * 0.8 && wrong.height() >= right.height() * 0.8,
                 qPrintable(QStringLiteral("√ %1×%2, × %3×%4").arg(right.width()).arg(right.height())
                                .arg(wrong.width()).arg(wrong.height())));
        QVERIFY(qAbs(wrong.center().y() - right.center().y()) <= 3);
    }
}

void PracticeTest::analysis_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("text");
    QTest::newRow("single: the explanation alone")
        << SectionKind::SingleChoice << 2
        << "无法查明原因的现金短缺，经批准后计入管理费用；应由责任人或保险公司赔偿的部分计入其他应收款。因此，本题最佳答案是C。";
    QTest::newRow("multiple: the key first")
        << SectionKind::MultipleChoice << 1
        << "ABC\r\n银行汇票存款、银行本票存款和信用卡存款都属于其他货币资金；备用金通过“其他应收款”科目核算。因此，本题最佳答案是ABC。";
    QTest::newRow("true/false of two paragraphs")
        << SectionKind::TrueFalse << 3
        << "本题答案选择：对\r\n    银行汇票存款是企业为取得银行汇票按规定存入银行的款项。\r\n"
           "    它属于其他货币资金，通过“其他货币资金——银行汇票”科目核算。";
    QTest::newRow("indefinite") << SectionKind::IndefiniteChoice << 2
                                << "本题正确答案：A\r\n    现金短缺中应由责任人赔偿的部分，记入“其他应收款”科目，待收回时冲销。";
}

void PracticeTest::analysis()
{
    QFETCH(SectionKind, kind);
    QFETCH(int, question);
    QFETCH(QString, text);
    PageDriver r;
    r.startPractice(Subject::AccountingPractice, 1, 0);
    PracticePage *page = kind == SectionKind::SingleChoice ? r.practicePage() : r.switchTo(kind);
    QVERIFY(page);
    for (int n = 1; n < question; ++n)
        page->area()->nextButton()->click();
    QCOMPARE(page->area()->analysisButton()->text(), QStringLiteral("试题评析"));
    page->area()->analysisButton()->click();
    QCOMPARE(r.analysis(), text);

    // The window keeps its text while the candidate moves on and goes to another type.
    page->area()->previousButton()->click();
    QCOMPARE(r.analysis(), text);
    const SectionKind other = kind == SectionKind::TrueFalse ? SectionKind::SingleChoice : SectionKind::TrueFalse;
    page = r.switchTo(other);
    QCOMPARE(r.analysis(), text);

    // Leaving the page for the chapter window closes it; the menu is reached without it.
    clickButton(page, "Command5");
    settle();
    QVERIFY(!r.windows.isLoaded(AnalysisWindow::Id));
    QCOMPARE(r.visibleWindows(), QStringList({ChapterWindow::AccountingId}));
    clickButton(r.window<ChapterWindow>(ChapterWindow::AccountingId), "Command3");
    settle();
    clickButton(r.window<PracticeSubjectChooser>(PracticeSubjectChooser::Id), "Command3");
    settle();
    QCOMPARE(r.visibleWindows(), QStringList({MainMenu::Id}));
}

void PracticeTest::practiceLeavesThePaperAlone()
{
    PageDriver r;
    QVERIFY(r.startTraining(Subject::AccountingPractice));
    const QuestionStore before = r.context.store;
    const int writes = before.writeCount();

    r.startPractice(Subject::AccountingPractice, 1, 1);
    for (SectionKind kind : {SectionKind::MultipleChoice, SectionKind::TrueFalse, SectionKind::IndefiniteChoice,
                             SectionKind::SingleChoice}) {
        PracticePage *page = r.switchTo(kind);
        QVERIFY(page);
        page->area()->nextButton()->click();
        page->area()->answers()->button(0)->click();
        page->area()->analysisButton()->click();
    }
    QCOMPARE(r.context.store.writeCount(), writes);
    QCOMPARE(r.context.store.currentQuestion(), before.currentQuestion());
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(r.context.store.stem(n), before.stem(n));
        QCOMPARE(r.context.store.key(n), before.key(n));
    }
}

void PracticeTest::closeBoxes_data()
{
    // A close box takes the window's way back, so a window always stays in sight.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::newRow("subject chooser") << "" << PracticeSubjectChooser::Id << QStringList{MainMenu::Id};
    QTest::newRow("accounting chapters") << "accounting" << ChapterWindow::AccountingId << QStringList{PracticeSubjectChooser::Id};
    QTest::newRow("law chapters") << "law" << ChapterWindow::LawId << QStringList{PracticeSubjectChooser::Id};
    QTest::newRow("single-choice page") << "accounting,start" << PracticePages::idOf(SectionKind::SingleChoice) << QStringList{ChapterWindow::AccountingId};
    // The explanation goes with the page it was opened on.
    QTest::newRow("page with its analysis open") << "accounting,start,analysis" << PracticePages::idOf(SectionKind::SingleChoice) << QStringList{ChapterWindow::AccountingId};
    QTest::newRow("indefinite-choice page from law") << "law,start,indefinite" << PracticePages::idOf(SectionKind::IndefiniteChoice) << QStringList{ChapterWindow::LawId};
    QTest::newRow("hint window") << "accounting,start,indefinite,previous" << HintWindow::Id << QStringList{PracticePages::idOf(SectionKind::IndefiniteChoice)};
}

void PracticeTest::closeBoxes()
{
    QFETCH(QString, path);
    QFETCH(QString, closed);
    QFETCH(QStringList, visibleAfter);
    PageDriver r;
    r.windows.show(MainMenu::Id);
    clickButton(r.windows.find(MainMenu::Id), "Command1");
    settle();
    for (const QString &step : path.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("accounting") || step == QLatin1String("law")) {
            auto *chooser = r.window<PracticeSubjectChooser>(PracticeSubjectChooser::Id);
            (step == QLatin1String("law") ? chooser->lawOption() : chooser->accountingOption())->click();
            clickButton(chooser, "Command4");
        } else if (step == QLatin1String("start")) {
            for (const QString &id : {ChapterWindow::AccountingId, ChapterWindow::LawId}) {
                if (r.windows.isLoaded(id))
                    clickButton(r.windows.find(id), "Command1");
            }
        } else if (step == QLatin1String("indefinite")) {
            r.switchTo(SectionKind::IndefiniteChoice);
        } else if (step == QLatin1String("previous")) {
            r.practicePage()->area()->previousButton()->click();
        } else if (step == QLatin1String("analysis")) {
            r.practicePage()->area()->analysisButton()->click();
        }
        settle();
    }
    AppWindow *window = r.windows.find(closed);
    QVERIFY(window && window->isVisible());
    window->close();
    settle();
    QVERIFY(!r.windows.isLoaded(closed));
    QCOMPARE(r.visibleWindows(), visibleAfter);
}

void PracticeTest::namesShowWhole_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::newRow("accounting") << Subject::AccountingPractice;
    QTest::newRow("law") << Subject::EconomicLaw;
}

void PracticeTest::namesShowWhole()
{
    QFETCH(Subject, subject);
    PageDriver r;
    ChapterWindow *window = r.enterChapters(subject);
    QVERIFY(window);
    const QList<ChapterCatalogue::Chapter> &chapters = ChapterCatalogue::chapters(subject);
    for (int c = 1; c <= chapters.size(); ++c) {
        QRadioButton *option = window->chapterOption(c);
        const QString name = chapters.at(c - 1).name;
        // The name, measured in the option's own font, fits the room beside its indicator:
        // on one line, or on as many as the option is high.
        QStyleOptionButton look;
        look.initFrom(option);
        look.text = name;
        const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
        const QRect needed = QFontMetrics(option->font()).boundingRect(QRect(0, 0, room.width(), 100000),
                                                                        Qt::TextWordWrap, name);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= option->height(), qPrintable(name));
        // What the option draws fits it, inside its frame and clear of the option above.
        QVERIFY2(option->sizeHint().width() <= option->width() && option->sizeHint().height() <= option->height(),
                 qPrintable(name));
        QVERIFY2(option->parentWidget()->contentsRect().contains(option->geometry()), qPrintable(name));
        if (c > 1)
            QVERIFY2(window->chapterOption(c - 1)->geometry().bottom() < option->geometry().top(), qPrintable(name));

        option->click();
        QCoreApplication::processEvents();
        QListWidget *sections = window->sectionList();
        QCOMPARE(sections->count(), chapters.at(c - 1).sections.size());
        QCOMPARE(rowsCutOff(sections), QString());
        QVERIFY(!sections->horizontalScrollBar()->isVisible());
    }
}

void PracticeTest::everyQuestionShowsWhole_data()
{
    // Every set of the shipped content, on its own page.
    QTest::addColumn<PracticeSelection>("selection");
    QTest::addColumn<SectionKind>("kind");
    const PracticeContent shipped;
    for (Subject subject : allSubjects) {
        const QList<ChapterCatalogue::Chapter> &chapters = ChapterCatalogue::chapters(subject);
        for (int c = 1; c <= chapters.size(); ++c) {
            for (int s = 0; s < chapters.at(c - 1).sections.size(); ++s) {
                const PracticeSelection selection{subject, c, s};
                for (SectionKind kind : allSections) {
                    if (!shipped.set(kind, selection).isEmpty())
                        QTest::addRow("%s %d/%d %s", qPrintable(subjectName(subject)), c, s,
                                      qPrintable(PracticePages::idOf(kind)))
                            << selection << kind;
                }
            }
        }
    }
}

void PracticeTest::everyQuestionShowsWhole()
{
    QFETCH(PracticeSelection, selection);
    QFETCH(SectionKind, kind);
    PageDriver r(PracticeContent::DefaultRoot);
    r.startPractice(selection.subject, selection.chapter, selection.position);
    PracticePage *page = kind == SectionKind::SingleChoice ? r.practicePage() : r.switchTo(kind);
    QVERIFY(page);
    QuestionArea *area = page->area();
    QPlainTextEdit *text = area->textBox();
    QScrollArea *options = area->optionsView();
    AnswerPanel *answers = area->answers();
    const QWidget *frameBox = page->findChild<QWidget *>(QStringLiteral("Frame1"));
    const QRect frame(frameBox->mapTo(page, QPoint(0, 0)), frameBox->size());
    for (int n = 1; n <= page->run().size(); ++n) {
        QCOMPARE(page->run().current(), n);
        QCoreApplication::processEvents();
        const QString at = QStringLiteral("question %1").arg(n);
        // The question, measured in the box's own font at the width its lines wrap to, fits
        // the box, and there is nothing to scroll.
        const int margin = qCeil(text->document()->documentMargin());
        const int width = text->viewport()->width() - 2 * margin;
        const QString stem = page->run().question().stem;
        const int needed = QFontMetrics(text->font()).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, stem).height();
        QVERIFY2(needed <= text->viewport()->height() - 2 * margin, qPrintable(at));
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        // A question that fits its measured box keeps it.
        if (needed + 2 * margin + 2 * text->frameWidth() <= Screen::px(1455))
            QCOMPARE(text->height(), Screen::px(1455));
        // Below it every answer shows whole, inside the question frame, above the buttons.
        QVERIFY2(text->geometry().bottom() < options->geometry().top(), qPrintable(at));
        QCOMPARE(options->verticalScrollBar()->maximum(), 0);
        for (int i = 0; i < answers->buttonCount(); ++i) {
            QWidget *row = answers->row(i);
            QVERIFY2(row->heightForWidth(row->width()) <= row->height(), qPrintable(at));
            QVERIFY2(row->geometry().bottom() < options->viewport()->height(), qPrintable(at));
        }
        const QRect answersOnPage(options->mapTo(page, QPoint(0, 0)), options->size());
        QVERIFY2(answersOnPage.bottom() <= frame.bottom(), qPrintable(at));
        QVERIFY2(answersOnPage.bottom() < area->previousButton()->mapTo(page, QPoint(0, 0)).y(), qPrintable(at));
        // The indefinite-choice boxes stand 600 twips apart, further only below a box
        // whose text needs more room.
        if (kind == SectionKind::IndefiniteChoice) {
            const int textGrowth = text->height() - Screen::px(1455);
            QCOMPARE(answers->row(0)->mapTo(page, QPoint(0, 0)).y() - frame.y(), Screen::px(2040) + textGrowth);
            for (int i = 1; i < answers->buttonCount(); ++i) {
                const QRect above = answers->row(i - 1)->geometry();
                QCOMPARE(answers->row(i)->y() - above.y(), Screen::px(600) + above.height() - Screen::px(255));
            }
        }
        page->area()->nextButton()->click();
    }
}

void PracticeTest::pageDesigns()
{
    // Places in twips, as the pages stand on screen.
    const auto at = [](const QWidget *w) {
        const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
        return Screen::rect(0, 0, 0, 0).translated(p).adjusted(0, 0, w->width(), w->height());
    };
    PageDriver r;
    for (const PracticePageDesign &design : PracticePages::designs()) {
        auto *page = r.windows.touchAs<PracticePage>(design.id);
        QVERIFY(page);
        QCOMPARE(page->size(), QSize(Screen::px(design.clientWidth), Screen::px(design.clientHeight)));
        QCOMPARE(page->windowTitle(), QStringLiteral("考点练习"));
        for (const PracticePages::TypeButton &b : PracticePages::typeButtons()) {
            QPushButton *button = page->typeButton(b.kind);
            QCOMPARE(button->text(), b.caption);
            QCOMPARE(at(button), Screen::rect(b.left, 360, 1575, 495));
            QCOMPARE(button->font().family(), Screen::Hei);
            QCOMPARE(backColour(button) == 0x0000FFFFu, b.kind == design.kind);
        }
        const int row = design.bottomTop;
        QuestionArea *area = page->area();
        QCOMPARE(at(area->analysisButton()), Screen::rect(3840, row, 1215, 375));
        QCOMPARE(backColour(area->analysisButton()), 0x000080FFu);
        QCOMPARE(at(area->previousButton()).top(), Screen::px(row));
        QCOMPARE(area->previousButton()->text(), QStringLiteral("上一题"));
        QCOMPARE(area->nextButton()->text(), QStringLiteral("下一题"));
        auto *back = page->findChild<QPushButton *>(QStringLiteral("Command5"));
        QCOMPARE(at(back), Screen::rect(8880, row, 735, 375));
        QCOMPARE(back->text(), QStringLiteral("返回"));
        QCOMPARE(at(page->findChild<QWidget *>(QStringLiteral("Frame1"))), Screen::rect(0, design.areaTop, 9855, 4455));
        QCOMPARE(area->feedback()->objectName(), QStringLiteral("Label3"));
        QCOMPARE(area->feedback()->font().family(), design.feedbackFont);
        QCOMPARE(area->feedback()->font().pointSizeF(), design.feedbackPoints);
        QCOMPARE(area->feedback()->palette().color(QPalette::WindowText), Screen::color(0x000000FF));
        QCOMPARE(area->textBox()->objectName(), design.questionName);
        const auto *prompt = page->findChild<QLabel *>(QStringLiteral("Label2"));
        QCOMPARE(prompt ? prompt->text() : QString(), design.prompt);
        AnswerPanel *answers = area->answers();
        QCOMPARE(answers->button(0)->objectName(), design.optionName + QStringLiteral("_%1").arg(design.firstOption));
        if (design.kind == SectionKind::TrueFalse) {
            QCOMPARE(answers->optionText(0)->text(), QStringLiteral("对"));
            QCOMPARE(answers->optionText(1)->text(), QStringLiteral("错"));
        }
    }
}

void PracticeTest::windowLooks_data()
{
    // A row for a window's own caption and size (control "") or for one control's text,
    // font and colours.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size"); // twips, for the window itself
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<quint32>("foreground"); // NoColour where the row does not say
    QTest::addColumn<quint32>("background");
    struct Row {
        const char *name;
        QString window;
        const char *control;
        const char *text;
        QSize size;
        QString family;
        qreal points;
        bool bold;
        quint32 foreground;
        quint32 background;
    };
    const QSize noSize;
    const quint32 none = NoColour;
    QList<Row> rows = {
        {"subject chooser", PracticeSubjectChooser::Id, "", "考点练习", {5700, 3675}, {}, 0, false, none, none},
        {"subject frame", PracticeSubjectChooser::Id, "Frame1", "请选择科目", noSize, Screen::Kai, 14.25, false, none, none},
        {"enter", PracticeSubjectChooser::Id, "Command4", "进入考点练习系统", noSize, Screen::Kai, 12, false, none, 0x00C0FFFF},
        {"subject chooser back", PracticeSubjectChooser::Id, "Command3", "返回", noSize, Screen::Kai, 12, false, none, 0x008080FF},
        {"accounting chapters", ChapterWindow::AccountingId, "", "学习科目", {11760, 6495}, {}, 0, false, none, none},
        {"law chapters", ChapterWindow::LawId, "", "学习科目", {11685, 6450}, {}, 0, false, none, none},
    };
    // The controls of the two chapter windows are alike.
    for (const QString &window : {ChapterWindow::AccountingId, ChapterWindow::LawId}) {
        rows += QList<Row>{
            {"choice frame", window, "Frame2", "选择学习章节", noSize, Screen::Song, 12, false, 0x00C00000, none},
            {"first chapter", window, "Optton_1", "", noSize, Screen::Song, 9, true, none, none},
            {"last chapter", window, window == ChapterWindow::AccountingId ? "Optton_10" : "Optton_7", "", noSize,
             Screen::Song, 9, true, none, none},
            {"overview frame", window, "Frame1", "章节内容概述", noSize, Screen::Song, 12, false, 0x00C00000, none},
            {"overview", window, "Text1", "", noSize, Screen::Kai, 14.25, false, none, none},
            {"start", window, "Command1", "本章节同步习题训练", noSize, Screen::Song, 15, true, none, none},
            {"back", window, "Command3", "返回", noSize, Screen::Kai, 12, false, none, 0x008080FF},
        };
    }
    for (const Row &r : rows)
        QTest::addRow("%s %s", qPrintable(r.window), r.name) << r.window << QString::fromLatin1(r.control)
                                                 << QString::fromUtf8(r.text) << r.size << r.family << r.points
                                                 << r.bold << r.foreground << r.background;
}

void PracticeTest::windowLooks()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(quint32, foreground);
    QFETCH(quint32, background);
    PageDriver r;
    AppWindow *shown = r.windows.touch(window);
    QVERIFY(shown);
    if (control.isEmpty()) {
        QCOMPARE(shown->windowTitle(), text);
        QCOMPARE(shown->size(), QSize(Screen::px(size.width()), Screen::px(size.height())));
        return;
    }
    auto *widget = shown->findChild<QWidget *>(control);
    QVERIFY(widget);
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(frame->title(), text);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    if (foreground != NoColour)
        QCOMPARE(widget->palette().color(QPalette::WindowText), Screen::color(foreground));
    if (background != NoColour)
        QCOMPARE(backColour(widget), background);
}

void PracticeTest::windowDesigns()
{
    PageDriver r;
    r.windows.show(PracticeSubjectChooser::Id);
    auto *chooser = r.window<PracticeSubjectChooser>(PracticeSubjectChooser::Id);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("考点练习"));
    QCOMPARE(chooser->size(), QSize(Screen::px(5700), Screen::px(3675)));
    QCOMPARE(chooser->accountingOption()->text(), QStringLiteral("初级会计实务"));
    QCOMPARE(chooser->lawOption()->text(), QStringLiteral("经济法基础"));
    QCOMPARE(chooser->findChild<QPushButton *>(QStringLiteral("Command4"))->text(), QStringLiteral("进入考点练习系统"));

    for (Subject subject : allSubjects) {
        auto *window = r.windows.touchAs<ChapterWindow>(ChapterWindow::idOf(subject));
        QCOMPARE(window->windowTitle(), QStringLiteral("学习科目"));
        QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("本章节同步习题训练"));
        QCOMPARE(window->overviewBox()->font().family(), Screen::Kai);
        QVERIFY(window->overviewBox()->isReadOnly());
        const QList<ChapterCatalogue::Chapter> &chapters = ChapterCatalogue::chapters(subject);
        for (int c = 1; c <= chapters.size(); ++c)
            QCOMPARE(window->chapterOption(c)->text(), chapters.at(c - 1).name);
    }

    HintWindow::showHint(r.context, EndHint);
    auto *hint = r.window<HintWindow>(HintWindow::Id);
    QCOMPARE(hint->windowTitle(), QStringLiteral("提示"));
    QCOMPARE(hint->size(), QSize(Screen::px(8010), Screen::px(1665)));
    // The whole hint fits above the button.
    auto *label = hint->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(label->geometry().bottom() < hint->findChild<QPushButton *>(QStringLiteral("Command1"))->y());
    clickButton(hint, "Command1");
    settle();
    QVERIFY(!r.windows.isLoaded(HintWindow::Id));
}

void PracticeTest::keyboardChoice()
{
    PageDriver r;
    ChapterWindow *window = r.enterChapters(Subject::AccountingPractice);
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Keys go where the focus is, as they do for the candidate.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    // The arrow keys walk the chapters as clicks do.
    window->chapterOption(1)->setFocus();
    press(Qt::Key_Down);
    QVERIFY(window->chapterOption(2)->isChecked());
    QCOMPARE(window->selection(), PracticeSelection({Subject::AccountingPractice, 2, 0}));
    QCOMPARE(window->sectionList()->count(), 7);
    QCOMPARE(window->sectionList()->currentItem()->text(), QStringLiteral("短期借款"));
    QCOMPARE(window->overviewText(), r.parts.practice.overview({Subject::AccountingPractice, 2, 0}));

    // Tab leads on to the sections, whose keys choose as well.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->sectionList());
    press(Qt::Key_Down);
    QCOMPARE(window->selection(), PracticeSelection({Subject::AccountingPractice, 2, 1}));
    press(Qt::Key_End);
    QCOMPARE(window->selection(), PracticeSelection({Subject::AccountingPractice, 2, 6}));
    QCOMPARE(window->overviewText(), r.parts.practice.overview({Subject::AccountingPractice, 2, 6}));

    // Back up a chapter; the start takes what the keys chose.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), window->chapterOption(2));
    press(Qt::Key_Up);
    QVERIFY(window->chapterOption(1)->isChecked());
    press(Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    QCOMPARE(window->selection(), PracticeSelection({Subject::AccountingPractice, 1, 3}));
    clickButton(window, "Command1");
    QVERIFY(r.practicePage());
    QCOMPARE(r.practicePage()->selection(), PracticeSelection({Subject::AccountingPractice, 1, 3}));
}

QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
