// The unit road: from the main menu through the unit chooser into a unit run on the unit
// page and the first subject's section pages, and out again.
#include "analysiswindow.h"
#include "answerpanel.h"
#include "candidatenotice.h"
#include "examflow.h"
#include "examsubjectchooser.h"
#include "guardedtextbox.h"
#include "loginwindow.h"
#include "mainmenu.h"
#include "modechooser.h"
#include "pagedriver.h"
#include "paperchooser.h"
#include "paperstart.h"
#include "questionpage.h"
#include "questionstate.h"
#include "resultwindow.h"
#include "timenotice.h"
#include "screen.h"
#include "unitbank.h"
#include "unitcatalogue.h"
#include "unitchooser.h"
#include "unitpage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace QuestionState;

namespace {

const QString NotFound = QStringLiteral("没有找到这套试题，请从列表中选择试卷！");
const QString LeaveQuestion = QStringLiteral("现在退出，本套试题的作答将不被保留。确定退出吗？");

// The unit chooser as the candidate reaches it: "单元通关" on the main menu.
UnitChooser *openChooser(PageDriver &t)
{
    t.windows.show(MainMenu::Id);
    clickButton(t.windows.find(MainMenu::Id), "Command2");
    settle();
    return t.window<UnitChooser>(UnitChooser::Id);
}

// Back from the paper chooser to the main menu as the candidate goes: "返回" on the
// chooser and on the mode chooser.
void leaveChooser(PageDriver &t)
{
    clickButton(t.windows.find(PaperChooser::Id), "Command1");
    settle();
    clickButton(t.windows.find(ModeChooser::Id), "Command1");
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id}));
    QVERIFY(!t.windows.isLoaded(PaperChooser::Id));
}

// A training paper as the candidate chooses it: "模拟考试" on the main menu, training,
// the subject and the paper (picked from the list, or typed when the list has no such
// name), "确定", "返回" on the paper and back to the main menu.
void choosePaper(PageDriver &t, const QString &name, Subject subject = Subject::AccountingPractice)
{
    t.windows.show(MainMenu::Id);
    clickButton(t.windows.find(MainMenu::Id), "Command4");
    settle();
    auto *modes = t.window<ModeChooser>(ModeChooser::Id);
    QVERIFY(modes);
    modes->trainingOption()->click();
    clickButton(modes, "Command4");
    auto *chooser = t.window<PaperChooser>(PaperChooser::Id);
    QVERIFY(chooser && chooser->isVisible());
    chooser->subjectOption(subject)->click();
    if (const int listed = chooser->paperBox()->findText(name); listed >= 0)
        chooser->paperBox()->setCurrentIndex(listed);
    else
        chooser->paperBox()->setEditText(name);
    clickButton(chooser, "Command2");
    if (QuestionPage *page = t.page()) {
        QCOMPARE(page->handInButton()->text(), QStringLiteral("返回"));
        page->handInButton()->click();
        settle();
    }
    leaveChooser(t);
}

// The examination as the candidate takes it, from the main menu to its paper 1 and back.
void takeExamination(PageDriver &t)
{
    t.windows.show(MainMenu::Id);
    clickButton(t.windows.find(MainMenu::Id), "Command4");
    settle();
    auto *modes = t.window<ModeChooser>(ModeChooser::Id);
    QVERIFY(modes);
    modes->examOption()->click();
    clickButton(modes, "Command4");
    clickButton(t.windows.find(ExamSubjectChooser::Id), "Command1");
    auto *login = t.window<LoginWindow>(LoginWindow::Id);
    QVERIFY(login);
    login->ticketField()->setText(t.context.settings.ticketNumber);
    login->idField()->setText(t.context.settings.idNumber);
    clickButton(login, "Command1");
    settle();
    t.window<CandidateNotice>(CandidateNotice::Id)->tick();
    settle();
    QVERIFY(t.page());
    t.page()->handInButton()->click();
    QVERIFY(t.result());
    clickButton(t.result(), "Command2");
    settle();
    auto *back = t.windows.find(ExamSubjectChooser::Id)->findChild<QLabel *>(QStringLiteral("Image2"));
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    settle();
    clickButton(t.windows.find(ModeChooser::Id), "Command1");
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id}));
}

// Enters a unit run from the main menu with the unit given; the unit page if it opened.
QuestionPage *enterUnit(PageDriver &t, const QString &unit = QStringLiteral("资产"))
{
    UnitChooser *chooser = openChooser(t);
    if (!chooser)
        return nullptr;
    chooser->unitBox()->setEditText(unit);
    clickButton(chooser, "Command4");
    return t.window<QuestionPage>(UnitPage::Id);
}

QString headerText(QuestionPage *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

quint32 foregroundOf(const QWidget *widget)
{
    const QColor c = widget->palette().color(QPalette::WindowText);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

} // namespace

class UnitRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooserTexts_data();
    void chooserTexts();
    void chooserListsTheSubjectsUnits();
    void setSelection_data();
    void setSelection();
    void unitRunShowsItsCollection_data();
    void unitRunShowsItsCollection();
    void missingCollectionOpensNothing();
    void economicLawUnitsAreRefused();
    void unitPageHeaderAndLook();
    void sectionPagesLeadBackToTheUnitPage_data();
    void sectionPagesLeadBackToTheUnitPage();
    void oneClockAndOneSheetPerRun();
    void enteringAgainContinuesTheRun();
    void timeUpEndsTheRunOnce();
    void gridJumpKeepsEachQuestionsAnswer();
    void modeChooserReturnGivesVerdictsAgain();
    void closeBoxes_data();
    void closeBoxes();
    void wholeUnitRun();
};

void UnitRoadTest::chooserTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::newRow("subject frame") << "Frame1" << "请选择科目" << Screen::Kai << 14.25;
    QTest::newRow("accounting") << "Option1_0" << "初级会计实务" << Screen::Kai << 14.25;
    QTest::newRow("law") << "Option1_1" << "经济法基础" << Screen::Kai << 14.25;
    QTest::newRow("unit frame") << "Frame3" << "请选择单元" << Screen::Kai << 14.25;
    QTest::newRow("unit box") << "Combo1" << "资产" << Screen::Song << 9.0;
    QTest::newRow("enter") << "Command4" << "进入单元通关系统" << Screen::Kai << 12.0;
    QTest::newRow("back") << "Command3" << "返回" << Screen::Kai << 12.0;
}

void UnitRoadTest::chooserTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    PageDriver t;
    UnitChooser *chooser = openChooser(t);
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("单元通关"));
    QCOMPARE(chooser->size(), QSize(Screen::px(7590), Screen::px(4470)));
    auto *widget = chooser->findChild<QWidget *>(name);
    QVERIFY(widget);
    QString shown;
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        shown = box->title();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        shown = combo->currentText();
    QCOMPARE(shown, text);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    const QRect inWindow(widget->mapTo(chooser, QPoint(0, 0)), widget->size());
    QVERIFY(chooser->rect().contains(inWindow));
}

void UnitRoadTest::chooserListsTheSubjectsUnits()
{
    PageDriver t;
    UnitChooser *chooser = openChooser(t);
    QVERIFY(chooser);
    QVERIFY(!t.windows.isLoaded(MainMenu::Id));
    QCOMPARE(t.visibleWindows(), QStringList({UnitChooser::Id}));
    const auto listed = [chooser] {
        QStringList items;
        for (int i = 0; i < chooser->unitBox()->count(); ++i)
            items << chooser->unitBox()->itemText(i);
        return items;
    };
    QVERIFY(chooser->subjectOption(Subject::AccountingPractice)->isChecked());
    QCOMPARE(listed(), UnitCatalogue::units(Subject::AccountingPractice));
    QCOMPARE(listed().size(), 10);
    QCOMPARE(listed().last(), QStringLiteral("事业单位会计基础"));

    // Every unit of both subjects shows whole in the drop-down list, in a row of its own.
    for (Subject subject : {Subject::EconomicLaw, Subject::AccountingPractice}) {
        chooser->subjectOption(subject)->click();
        chooser->unitBox()->showPopup();
        QCoreApplication::processEvents();
        QCOMPARE(chooser->unitBox()->view()->model()->rowCount(), UnitCatalogue::units(subject).size());
        QCOMPARE(rowsCutOff(chooser->unitBox()->view()), QString());
        chooser->unitBox()->hidePopup();
    }

    // A unit chosen or typed gives way to the first unit of the other subject, and the
    // list never repeats an item.
    chooser->unitBox()->setCurrentIndex(3);
    chooser->subjectOption(Subject::EconomicLaw)->click();
    QCOMPARE(listed(), UnitCatalogue::units(Subject::EconomicLaw));
    QCOMPARE(listed().size(), 7);
    QCOMPARE(chooser->unitBox()->currentText(), QStringLiteral("总论"));
    chooser->unitBox()->setEditText(QStringLiteral("自拟单元"));
    chooser->subjectOption(Subject::AccountingPractice)->click();
    QCOMPARE(listed().size(), 10);
    QCOMPARE(chooser->unitBox()->currentText(), QStringLiteral("资产"));

    // "返回" forgets the choice.
    chooser->subjectOption(Subject::EconomicLaw)->click();
    clickButton(chooser, "Command3");
    settle();
    QVERIFY(!t.windows.isLoaded(UnitChooser::Id));
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id}));
    chooser = openChooser(t);
    QVERIFY(chooser->subjectOption(Subject::AccountingPractice)->isChecked());
    QCOMPARE(chooser->unitBox()->currentText(), QStringLiteral("资产"));
}

void UnitRoadTest::setSelection_data()
{
    QTest::addColumn<QString>("paperChoice");
    QTest::addColumn<int>("set");
    QTest::newRow("typed 第1套") << "第1套" << 1;
    QTest::newRow("first collection") << "历年考试真题荟萃（一）" << 1;
    QTest::newRow("second collection") << "历年考试真题荟萃（二）" << 2;
    QTest::newRow("third collection") << "历年考试真题荟萃（三）" << 3;
    // Whatever names no set gives set 1, never an empty or stale page.
    QTest::newRow("the chooser's first paper") << "全真模拟试题（第1套）" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("fourth collection") << "历年考试真题荟萃（四）" << 1;
    QTest::newRow("half-width parentheses") << "历年考试真题荟萃(二)" << 1;
    QTest::newRow("trailing blank") << "历年考试真题荟萃（三） " << 1;
    QTest::newRow("other digits") << "第2套" << 1;
}

void UnitRoadTest::setSelection()
{
    QFETCH(QString, paperChoice);
    QFETCH(int, set);
    const UnitBank::Set &selected = UnitBank::select(paperChoice);
    QCOMPARE(selected.number, set);
    QCOMPARE(selected.collection, UnitBank::sets().at(set - 1).collection);
}

void UnitRoadTest::unitRunShowsItsCollection_data()
{
    // What the candidate did before "单元通关": "choose" a paper in the paper chooser, of
    // 经济法基础 with "law", or take the "examination".
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("collection");
    const QString first = QStringLiteral("历年考试真题荟萃（一）");
    const QString second = QStringLiteral("历年考试真题荟萃（二）");
    const QString third = QStringLiteral("历年考试真题荟萃（三）");
    QTest::newRow("nothing chosen") << QStringList() << first;
    QTest::newRow("chooser's first paper") << QStringList{"choose 全真模拟试题（第1套）"} << first;
    QTest::newRow("first collection") << QStringList{"choose " + first} << first;
    QTest::newRow("second collection") << QStringList{"choose " + second} << second;
    QTest::newRow("third collection") << QStringList{"choose " + third} << third;
    QTest::newRow("the last choice counts") << QStringList{"choose " + third, "choose " + second} << second;
    // A typed name opens no paper, but it is the candidate's last choice.
    QTest::newRow("typed 第1套 after the second") << QStringList{"choose " + second, "choose 第1套"} << first;
    // The subject on the paper chooser is not the unit road's: the sets are 初级会计实务's.
    QTest::newRow("second collection, law chosen") << QStringList{"law " + second} << second;
    // The examination's paper 1 is no choice of the candidate's.
    QTest::newRow("examination after the second") << QStringList{"choose " + second, "examination"} << second;
}

void UnitRoadTest::unitRunShowsItsCollection()
{
    QFETCH(QStringList, before);
    QFETCH(QString, collection);
    PageDriver t;
    // The papers the program carries: every collection is there.
    t.context.papers = PaperLibrary();
    // Whatever another road left in the store is not what a unit run shows.
    QVERIFY(t.startTraining(Subject::AccountingPractice, QStringLiteral("全真模拟试题（第2套）")));
    PaperStart::leavePaper(t.context);
    settle();
    t.windows.hide(PaperChooser::Id);
    for (const QString &step : before) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString name = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("examination"))
            takeExamination(t);
        else
            choosePaper(t, name, verb == QLatin1String("law") ? Subject::EconomicLaw : Subject::AccountingPractice);
    }
    t.messages.shown.clear();

    QuestionStore expected;
    QCOMPARE(PaperLibrary().loadPaper(expected, Subject::AccountingPractice, collection), PaperLibrary::LoadResult::Loaded);
    QuestionPage *page = enterUnit(t);
    QVERIFY(page);
    QVERIFY(t.messages.shown.isEmpty());
    QCOMPARE(t.visibleWindows(), QStringList({UnitPage::Id}));
    QCOMPARE(t.context.store.currentQuestion(), 1);
    const auto onScreen = [](const QString &text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    QCOMPARE(page->questionText()->toPlainText(), onScreen(expected.stem(1)));
    QCOMPARE(page->answers()->optionText(0)->text(), expected.read(QuestionStore::OptionA, 1));
    QCOMPARE(t.context.store.key(1), expected.key(1));
    QCOMPARE(t.window<AnalysisWindow>(AnalysisWindow::Id)->text(), expected.analysisWindowText(1));
    QCOMPARE(backOf(t.cell(1)), CurrentColor);

    // The section pages carry on with the same collection's own questions.
    t.press(QStringLiteral("Label35"));
    QCOMPARE(t.page()->objectName(), examPage(Subject::AccountingPractice, SectionKind::MultipleChoice));
    QCOMPARE(t.page()->questionText()->toPlainText(), onScreen(expected.stem(25)));
    QCOMPARE(t.context.store.stem(61), expected.stem(61));
    QVERIFY(!t.windows.isLoaded(examPage(Subject::AccountingPractice)));
}

void UnitRoadTest::missingCollectionOpensNothing()
{
    PageDriver t;
    // The fixtures hold no third collection: the chooser says so and the unit road again.
    choosePaper(t, QStringLiteral("历年考试真题荟萃（三）"));
    QCOMPARE(t.messages.texts(), QStringList({NotFound}));
    t.messages.shown.clear();
    t.context.store.write(QuestionStore::Stem, 1, QStringLiteral("先前的题干"));
    QVERIFY(!enterUnit(t));
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.shown.first().title, QStringLiteral("提示"));
    QCOMPARE(t.messages.shown.first().text, NotFound);
    QCOMPARE(t.messages.shown.first().buttons, MessageService::Buttons::Ok);
    QCOMPARE(t.visibleWindows(), QStringList({UnitChooser::Id}));
    QVERIFY(!t.session.isActive());
    QVERIFY(!t.session.countdown().isRunning());
    QCOMPARE(t.context.store.stem(1), QStringLiteral("先前的题干"));
}

void UnitRoadTest::economicLawUnitsAreRefused()
{
    PageDriver t;
    UnitChooser *chooser = openChooser(t);
    QVERIFY(chooser);
    chooser->subjectOption(Subject::EconomicLaw)->click();
    chooser->unitBox()->setCurrentIndex(2);
    clickButton(chooser, "Command4");
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.shown.first().title, QStringLiteral("提示"));
    QCOMPARE(t.messages.shown.first().text, QStringLiteral("经济法基础暂无单元通关题目，请选择初级会计实务。"));
    QCOMPARE(t.messages.shown.first().buttons, MessageService::Buttons::Ok);
    // The chooser stays as it was and nothing has started.
    QCOMPARE(t.visibleWindows(), QStringList({UnitChooser::Id}));
    QVERIFY(chooser->subjectOption(Subject::EconomicLaw)->isChecked());
    QCOMPARE(chooser->unitBox()->currentText(), QStringLiteral("支付结算法律制度"));
    QVERIFY(!t.windows.isLoaded(UnitPage::Id));
    QVERIFY(!t.session.isActive());
}

void UnitRoadTest::unitPageHeaderAndLook()
{
    PageDriver t;
    QuestionPage *page = enterUnit(t, QStringLiteral("自拟的单元名称"));
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Tessivo"));
    QCOMPARE(page->size(), QSize(Screen::px(14685), Screen::px(10065)));
    const struct { const char *name; const char *text; quint32 color; qreal points; } header[] = {
        {"Label3", "通关单元：", 0x0000FFFF, 12},
        {"Label4", "自拟的单元名称", 0x0000FFFF, 12},
        {"Label5", "2014年度全国会计专业技术资格考试", 0x00FFFFFF, 15},
        {"Label6", "初级会计实务单元通关系统", 0x00FFFFFF, 15},
    };
    for (const auto &line : header) {
        auto *label = page->findChild<QLabel *>(QLatin1String(line.name));
        QVERIFY2(label, line.name);
        QCOMPARE(label->text(), QString::fromUtf8(line.text));
        QCOMPARE(foregroundOf(label), line.color);
        QCOMPARE(label->font().family(), Screen::Song);
        QCOMPARE(label->font().pointSizeF(), line.points);
    }
    QVERIFY(!t.windows.isLoaded(examPage(Subject::AccountingPractice)));

    // The candidate may write in the question text and copy from it.
    QVERIFY(!qobject_cast<GuardedTextBox *>(page->questionText()));
    QVERIFY(!page->questionText()->isReadOnly());
    QCOMPARE(page->questionText()->contextMenuPolicy(), Qt::DefaultContextMenu);

    // Whatever the mode, the page counts down, hands in and offers the analysis.
    QVERIFY(t.session.countdown().isRunning());
    QCOMPARE(page->handInButton()->text(), QStringLiteral("交卷"));
    QVERIFY(page->analysisButton()->isVisible());
    QCOMPARE(page->feedback()->height(), Screen::px(495));

    // The keys walk from option D back to the hand-in button.
    const QList<QWidget *> order = {page->answers()->button(3), page->analysisButton(),
                                    page->findChild<QWidget *>(QStringLiteral("Command2_1")),
                                    page->findChild<QWidget *>(QStringLiteral("Command2_0")), page->markBox(),
                                    page->answers()->button(2), page->answers()->button(1),
                                    page->answers()->button(0), page->questionText(), page->handInButton()};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = order.at(i)->nextInFocusChain();
        while (next != order.at(i + 1) && next->focusPolicy() == Qt::NoFocus && next != order.at(i))
            next = next->nextInFocusChain();
        QVERIFY2(next == order.at(i + 1), qPrintable(QStringLiteral("after %1").arg(i)));
    }
}

void UnitRoadTest::sectionPagesLeadBackToTheUnitPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("question");
    // The unit run's section pages are the first subject's examination pages.
    const auto section = [](SectionKind kind) { return examPage(Subject::AccountingPractice, kind); };
    const struct { const char *name; int from; const char *action; QString page; int question; } rows[] = {
        {"24 next", 24, "Command2_1", section(SectionKind::MultipleChoice), 25},
        {"25 previous", 25, "Command2_0", UnitPage::Id, 24},
        {"multiple choice tab", 30, "Label9", UnitPage::Id, 1},
        {"true/false tab", 40, "Label8", UnitPage::Id, 1},
        {"indefinite choice tab", 50, "Label9", UnitPage::Id, 1},
        {"unit page to multiple choice", 5, "Label35", section(SectionKind::MultipleChoice), 25},
        {"unit page to true/false", 5, "Label48", section(SectionKind::TrueFalse), 37},
        {"unit page to indefinite choice", 5, "Label61", section(SectionKind::IndefiniteChoice), 47},
        {"unit page's own tab", 5, "Label9", UnitPage::Id, 5},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.from << r.action << r.page << r.question;
}

void UnitRoadTest::sectionPagesLeadBackToTheUnitPage()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(QString, page);
    QFETCH(int, question);
    PageDriver t;
    QVERIFY(enterUnit(t));
    ExamFlow::moveTo(t.context, from);
    t.press(action);
    QCOMPARE(t.visibleWindows(), QStringList({page}));
    QCOMPARE(t.current(), question);
    QCOMPARE(backOf(t.cell(question)), CurrentColor);
    QVERIFY(!t.windows.isLoaded(examPage(Subject::AccountingPractice)));
}

void UnitRoadTest::oneClockAndOneSheetPerRun()
{
    PageDriver t;
    QuestionPage *unitPage = enterUnit(t);
    QVERIFY(unitPage);
    QCOMPARE(t.session.countdown().remaining(), 7200);
    QCOMPARE(unitPage->clocks(), QStringList({"2", "0", "0"}));
    t.session.countdown().tick();
    t.answerWith(t.context.store.key(1));
    ExamFlow::moveTo(t.context, 47);
    t.answerWith(t.context.store.key(47));
    // Every page of the run shows the one clock.
    for (const QString &id : {UnitPage::Id, examPage(Subject::AccountingPractice, SectionKind::MultipleChoice),
                              examPage(Subject::AccountingPractice, SectionKind::TrueFalse),
                              examPage(Subject::AccountingPractice, SectionKind::IndefiniteChoice)}) {
        auto *page = t.windows.touchAs<QuestionPage>(id);
        QCOMPARE(page->clocks(), QStringList({"1", "59", "59"}));
    }

    ExamFlow::handIn(t.context);
    // A single choice (1.5 points) and an indefinite choice (2).
    QCOMPARE(t.window<ResultWindow>(ResultWindow::Id)->score(), QStringLiteral("3.5"));
    QVERIFY(digitsCorrect(unitPage->grid()->cell(1)));
    t.window<ResultWindow>(ResultWindow::Id)->review();
    QCOMPARE(t.page()->handInButton()->text(), QStringLiteral("返回"));
    t.page()->handInButton()->click();
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({PaperChooser::Id}));
    for (const QString &id : {UnitPage::Id, examPage(Subject::AccountingPractice, SectionKind::MultipleChoice),
                              examPage(Subject::AccountingPractice, SectionKind::TrueFalse),
                              examPage(Subject::AccountingPractice, SectionKind::IndefiniteChoice), ResultWindow::Id})
        QVERIFY2(!t.windows.isLoaded(id), qPrintable(id));

    // The next unit run starts afresh.
    leaveChooser(t);
    QVERIFY(enterUnit(t));
    QVERIFY(!t.session.sheet().isAnswered(1));
    QVERIFY(!t.session.sheet().isAnswered(47));
    QCOMPARE(t.session.countdown().remaining(), 7200);
    QVERIFY(t.session.countdown().isRunning());
    QCOMPARE(t.page()->answers()->answer(), QString());
}

void UnitRoadTest::enteringAgainContinuesTheRun()
{
    PageDriver t;
    QuestionPage *page = enterUnit(t, QStringLiteral("负债"));
    QVERIFY(page);
    ExamFlow::moveTo(t.context, 3);
    t.answerWith(QStringLiteral("B"));
    t.session.countdown().tick();
    // A later paper choice would select another set: it is not read again.
    t.context.paperChoice = QStringLiteral("历年考试真题荟萃（二）");

    t.windows.show(UnitChooser::Id);
    auto *chooser = t.window<UnitChooser>(UnitChooser::Id);
    chooser->unitBox()->setCurrentIndex(6);
    clickButton(chooser, "Command4");
    QCOMPARE(t.window<QuestionPage>(UnitPage::Id), page);
    QCOMPARE(headerText(page, "Label4"), QStringLiteral("财务报告"));
    QCOMPARE(t.visibleWindows(), QStringList({UnitPage::Id}));
    QCOMPARE(t.current(), 3);
    QCOMPARE(page->answers()->answer(), QStringLiteral("B"));
    QCOMPARE(t.session.countdown().remaining(), 7199);
    QCOMPARE(t.context.store.stem(1), QStringLiteral("子单选题1的题干（）。"));
}

void UnitRoadTest::timeUpEndsTheRunOnce()
{
    PageDriver t;
    QVERIFY(enterUnit(t));
    t.answerWith(t.context.store.key(1));
    ExamFlow::moveTo(t.context, 30);
    Countdown &countdown = t.session.countdown();
    while (countdown.remaining() > Countdown::NoticeAt)
        countdown.tick();
    QVERIFY(t.isVisible(TimeNotice::Id));
    t.windows.unload(TimeNotice::Id);
    while (countdown.isRunning())
        countdown.tick();
    QCOMPARE(t.messages.texts(), QStringList({"时间已到，考试结束！"}));
    QCOMPARE(t.visibleWindows(), QStringList({ResultWindow::Id}));
    QCOMPARE(t.window<ResultWindow>(ResultWindow::Id)->score(), QStringLiteral("1.5"));
    countdown.tick();
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(countdown.remaining(), 0);
}

void UnitRoadTest::gridJumpKeepsEachQuestionsAnswer()
{
    PageDriver t;
    QVERIFY(enterUnit(t));
    t.go(3);
    t.answerWith(QStringLiteral("B"));
    t.go(5);
    t.mark();
    t.go(7);
    QCOMPARE(backOf(t.cell(3)), AnsweredColor);
    QCOMPARE(backOf(t.cell(5)), MarkedColor);
    QCOMPARE(backOf(t.cell(7)), CurrentColor);
    t.go(3);
    QCOMPARE(t.page()->answers()->answer(), QStringLiteral("B"));
    QVERIFY(!t.page()->markBox()->isChecked());
    QCOMPARE(t.page()->feedback()->text(), QString());
    t.go(5);
    QVERIFY(t.page()->markBox()->isChecked());
    QCOMPARE(t.page()->answers()->answer(), QString());
    // Another jump onto the question on screen keeps its answer as well.
    t.go(3);
    t.go(3);
    QCOMPARE(t.page()->answers()->answer(), QStringLiteral("B"));
    QCOMPARE(t.session.sheet().answer(3), QStringLiteral("B"));
}

void UnitRoadTest::modeChooserReturnGivesVerdictsAgain()
{
    PageDriver t;
    t.windows.show(MainMenu::Id);
    clickButton(t.windows.find(MainMenu::Id), "Command4");
    settle();
    auto *modes = t.window<ModeChooser>(ModeChooser::Id);
    modes->examOption()->click();
    clickButton(modes, "Command4");
    t.window<ExamSubjectChooser>(ExamSubjectChooser::Id)->goBack();
    clickButton(modes, "Command1");
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id}));

    QVERIFY(enterUnit(t));
    t.answerWith(t.context.store.key(1));
    QCOMPARE(t.page()->feedback()->text(), QStringLiteral("恭喜您，选择正确！"));
}

void UnitRoadTest::closeBoxes_data()
{
    QTest::addColumn<MessageService::Answer>("answer");
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::addColumn<bool>("runGoesOn");
    QTest::newRow("stay") << MessageService::Answer::No << QStringList{UnitPage::Id} << true;
    QTest::newRow("leave") << MessageService::Answer::Yes << QStringList{PaperChooser::Id} << false;
}

void UnitRoadTest::closeBoxes()
{
    QFETCH(MessageService::Answer, answer);
    QFETCH(QStringList, visibleAfter);
    QFETCH(bool, runGoesOn);
    PageDriver t;
    QuestionPage *page = enterUnit(t);
    QVERIFY(page);
    t.answerWith(QStringLiteral("D"));
    t.session.countdown().tick();
    t.messages.answers = {answer};
    page->close();
    settle();
    QCOMPARE(t.messages.shown.size(), 1);
    const FakeMessages::Shown &asked = t.messages.shown.first();
    QCOMPARE(asked.title, QStringLiteral("提示"));
    QCOMPARE(asked.text, LeaveQuestion);
    QCOMPARE(asked.buttons, MessageService::Buttons::YesNo);
    QCOMPARE(asked.icon, MessageService::Icon::Question);
    QCOMPARE(t.visibleWindows(), visibleAfter);
    QCOMPARE(t.windows.isLoaded(UnitPage::Id), runGoesOn);
    QCOMPARE(t.session.isActive(), runGoesOn);
    QCOMPARE(t.session.countdown().isRunning(), runGoesOn);
    if (runGoesOn) {
        QCOMPARE(t.page()->answers()->answer(), QStringLiteral("D"));
        QCOMPARE(t.session.countdown().remaining(), 7199);
    }

    // The chooser's close box goes back to the main menu rather than leave nothing on screen.
    t.windows.hide(UnitPage::Id);
    t.windows.hide(PaperChooser::Id);
    t.windows.show(UnitChooser::Id);
    t.windows.find(UnitChooser::Id)->close();
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id}));
}

void UnitRoadTest::wholeUnitRun()
{
    PageDriver t;
    choosePaper(t, QStringLiteral("历年考试真题荟萃（二）"));
    QVERIFY(enterUnit(t));
    const QuestionStore &store = t.context.store;

    // Right answers on every third question, from 1 to 61 with "下一题".
    for (int n = 1; n <= 61; ++n) {
        QCOMPARE(t.current(), n);
        if (n % 3 == 0)
            t.answerWith(store.key(n));
        if (n < 61)
            t.press(QStringLiteral("Command2_1"));
    }
    // Back to the unit page from a section page, and on.
    t.press(QStringLiteral("Label9"));
    QCOMPARE(t.visibleWindows(), QStringList({UnitPage::Id}));
    QCOMPARE(t.page()->answers()->answer(), QString());
    t.go(3);
    QCOMPARE(t.page()->answers()->answer(), store.key(3));

    t.page()->handInButton()->click();
    auto *result = t.window<ResultWindow>(ResultWindow::Id);
    QVERIFY(result->isVisible());
    // 8 single choices (1.5 points each), 4 multiple choices (2), 3 true/false (1) and 5
    // indefinite choices (2): 12 + 8 + 3 + 10.
    QCOMPARE(result->score(), QStringLiteral("33"));
    QCOMPARE(backOf(result->sheetCells()->cell(3)), AnsweredColor);
    QCOMPARE(backOf(result->sheetCells()->cell(4)), UnvisitedColor);

    result->review();
    QVERIFY(t.page()->analysisButton()->isVisible());
    t.page()->analysisButton()->click();
    QVERIFY(t.isVisible(AnalysisWindow::Id));
    QCOMPARE(t.window<AnalysisWindow>(AnalysisWindow::Id)->text(),
             QStringLiteral("答案：") + store.key(3) + QStringLiteral("\r\n分析：") + store.analysis(3));
    t.page()->handInButton()->click();
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({PaperChooser::Id}));
    QVERIFY(!t.session.isActive());
}

QTEST_MAIN(UnitRoadTest)
#include "tst_unitroad.moc"
