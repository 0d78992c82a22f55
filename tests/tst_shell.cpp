#include "analysiswindow.h"
#include "chapterwindow.h"
#include "application.h"
#include "candidatenotice.h"
#include "examsubjectchooser.h"
#include "loginwindow.h"
#include "examinationpages.h"
#include "guardedtextbox.h"
#include "clicklabel.h"
#include "mainmenu.h"
#include "modechooser.h"
#include "paperchooser.h"
#include "paperstart.h"
#include "resultwindow.h"
#include "shelltexts.h"
#include "syllabuswindow.h"
#include "screen.h"
#include "pagedriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

const QString Paper1 = QStringLiteral("全真模拟试题（第1套）");

class CountingWindow : public AppWindow
{
public:
    CountingWindow(AppContext &context, int &loads)
        : AppWindow(context, QStringLiteral("Test"))
        , m_loads(loads)
    {
    }
    void load() override { ++m_loads; }

private:
    int &m_loads;
};

// Every text a window shows the candidate: its caption and the texts of its controls.
QStringList shownTexts(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(child))
            texts << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(child))
            texts << button->text();
        else if (auto *frame = qobject_cast<const QGroupBox *>(child))
            texts << frame->title();
        else if (auto *box = qobject_cast<const QPlainTextEdit *>(child))
            texts << box->toPlainText();
        else if (auto *combo = qobject_cast<const QComboBox *>(child))
            texts << combo->currentText();
    }
    return texts;
}

// A text that is nothing but a word of Latin letters means nothing to a candidate, unless
// it is the program's own name. (A single letter is an option's.)
bool meaningless(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z]{2,}$"));
    return word.match(text.trimmed()).hasMatch() && text.trimmed() != Screen::ProgramName;
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registryLifecycle();
    void mainMenu();
    void menuLinks();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
    void modeChooser();
    void paperChooserDefaults();
    void trainingStart();
    void unknownPaperIsReported();
    void login_data();
    void login();
    void loginReset();
    void examinationEntryTexts_data();
    void examinationEntryTexts();
    void examinationStart_data();
    void examinationStart();
    void examinationStartClosesAnalysis();
    void analysisWindowGuard();
    void closeBoxes_data();
    void closeBoxes();
    void introductionText();
    void syllabusText();
    void syllabusWindowKeepsTypingUntilClosed();
    void noWordWithoutMeaning();
    void windowsCarryTheProgramsIcon();
};

void ShellTest::registryLifecycle()
{
    TestContext t;
    int loads = 0;
    t.windows.add(QStringLiteral("Test"), [&] { return new CountingWindow(t.context, loads); });
    QVERIFY(!t.windows.isLoaded(QStringLiteral("Test")));
    AppWindow *first = t.windows.touch(QStringLiteral("Test"));
    t.windows.show(QStringLiteral("Test"));
    t.windows.hide(QStringLiteral("Test"));
    QCOMPARE(loads, 1);
    QCOMPARE(t.windows.touch(QStringLiteral("Test")), first);

    QPointer<AppWindow> gone = first;
    t.windows.unload(QStringLiteral("Test"));
    t.windows.unload(QStringLiteral("Test"));
    settle();
    QVERIFY(gone.isNull());
    t.windows.touch(QStringLiteral("Test"));
    QCOMPARE(loads, 2);
    QTest::ignoreMessage(QtWarningMsg, "No window is registered as Nothing");
    QCOMPARE(t.windows.touch(QStringLiteral("Nothing")), nullptr);
}

void ShellTest::mainMenu()
{
    TestContext t;
    t.windows.show(MainMenu::Id);
    auto *menu = t.window<MainMenu>(MainMenu::Id);
    QCOMPARE(menu->windowTitle(), QStringLiteral("Tessivo"));

    // The syllabus opens over the menu, once.
    clickButton(menu, "Command5");
    clickButton(menu, "Command5");
    QCOMPARE(t.visibleWindows(), QStringList({MainMenu::Id, SyllabusWindow::Id}));

    clickButton(menu, "Command4");
    settle();
    QVERIFY(!t.windows.isLoaded(MainMenu::Id));
    QCOMPARE(t.visibleWindows(), QStringList({ModeChooser::Id, SyllabusWindow::Id}));

    clickButton(t.window<ModeChooser>(ModeChooser::Id), "Command1");
    settle();
    QVERIFY(!t.windows.isLoaded(ModeChooser::Id));
    QVERIFY(t.isVisible(MainMenu::Id));
}

void ShellTest::menuLinks()
{
    TestContext t;
    t.windows.show(MainMenu::Id);
    auto *menu = t.window<MainMenu>(MainMenu::Id);
    auto *web = menu->findChild<ClickLabel *>(QStringLiteral("Label2"));
    auto *mail = menu->findChild<ClickLabel *>(QStringLiteral("Label5"));
    QCOMPARE(web->text(), QStringLiteral("Quorvel网址：") + t.context.settings.webAddress);
    QCOMPARE(mail->text(), QStringLiteral("联系邮箱：") + t.context.settings.mailAddress);
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    QCOMPARE(t.openedUrls, QList<QUrl>({QUrl(t.context.settings.webAddress),
                                        QUrl(QStringLiteral("mailto:") + t.context.settings.mailAddress)}));
}

void ShellTest::quitEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("menu alone") << QStringList{} << false;
    QTest::newRow("syllabus open") << QStringList{SyllabusWindow::Id} << false;
    QTest::newRow("syllabus and analysis open") << QStringList{SyllabusWindow::Id, AnalysisWindow::Id} << false;
    QTest::newRow("result window loaded, hidden") << QStringList{ResultWindow::Id} << false;
    QTest::newRow("close box, syllabus open") << QStringList{SyllabusWindow::Id} << true;
}

void ShellTest::quitEndsTheProgram()
{
    QFETCH(QStringList, opened);
    QFETCH(bool, closeBox);
    TestContext t;
    t.windows.show(MainMenu::Id);
    for (const QString &id : opened)
        t.windows.show(id);
    t.windows.hide(ResultWindow::Id);
    auto *menu = t.window<MainMenu>(MainMenu::Id);
    QTimer::singleShot(0, menu, [menu, closeBox] {
        if (closeBox)
            menu->close();
        else
            clickButton(menu, "Command3");
    });
    // A program that refuses to end is stopped from outside, with another exit code.
    QTimer stop;
    stop.setSingleShot(true);
    connect(&stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stop.start(2000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

void ShellTest::modeChooser()
{
    TestContext t;
    t.windows.show(ModeChooser::Id);
    auto *chooser = t.window<ModeChooser>(ModeChooser::Id);
    const QString training = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
    const QString exam = QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看得分情况及试题评析。");
    QVERIFY(chooser->trainingOption()->isChecked());
    QCOMPARE(chooser->description()->text(), training);
    chooser->examOption()->click();
    QCOMPARE(chooser->description()->text(), exam);
    chooser->trainingOption()->click();
    QCOMPARE(chooser->description()->text(), training);
    // The description is the maker's web link.
    QTest::mouseClick(chooser->description(), Qt::LeftButton);
    QCOMPARE(t.openedUrls, QList<QUrl>({QUrl(t.context.settings.webAddress)}));

    chooser->examOption()->click();
    clickButton(chooser, "Command4");
    QCOMPARE(t.context.mode, PracticeMode::ExamMode);
    QCOMPARE(t.visibleWindows(), QStringList({ExamSubjectChooser::Id}));
    QVERIFY(t.windows.isLoaded(ModeChooser::Id));
    QCOMPARE(t.context.store.currentQuestion(), 0);

    // Back from the subject choice, the mode chosen last is still selected.
    t.window<ExamSubjectChooser>(ExamSubjectChooser::Id)->goBack();
    settle();
    QVERIFY(chooser->examOption()->isChecked());
    chooser->trainingOption()->click();
    clickButton(chooser, "Command4");
    QCOMPARE(t.context.mode, PracticeMode::TrainingMode);
    QCOMPARE(t.visibleWindows(), QStringList({PaperChooser::Id}));
}

void ShellTest::paperChooserDefaults()
{
    TestContext t;
    t.windows.show(PaperChooser::Id);
    auto *chooser = t.window<PaperChooser>(PaperChooser::Id);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("全国会计专业技术资格无纸化考试"));
    QCOMPARE(chooser->paperBox()->count(), 20);
    QCOMPARE(chooser->paperBox()->itemText(19), QStringLiteral("历年考试真题荟萃（五）"));
    QCOMPARE(chooser->paperName(), Paper1);
    QCOMPARE(chooser->subject(), Subject::AccountingPractice);
    QCOMPARE(chooser->introduction()->toPlainText(), ShellTexts::introductionText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // "返回" forgets the choice: the next load starts from the defaults again.
    chooser->subjectOption(Subject::EconomicLaw)->click();
    chooser->setPaperName(QStringLiteral("全真模拟试题（第2套）"));
    clickButton(chooser, "Command1");
    settle();
    QCOMPARE(t.visibleWindows(), QStringList({ModeChooser::Id}));
    t.windows.show(PaperChooser::Id);
    QCOMPARE(t.window<PaperChooser>(PaperChooser::Id)->paperName(), Paper1);
    QCOMPARE(t.window<PaperChooser>(PaperChooser::Id)->subject(), Subject::AccountingPractice);
}

void ShellTest::trainingStart()
{
    TestContext t;
    t.windows.show(PaperChooser::Id);
    auto *chooser = t.window<PaperChooser>(PaperChooser::Id);
    chooser->subjectOption(Subject::EconomicLaw)->click();
    clickButton(chooser, "Command2");
    // The chooser hides and stays loaded: "返回" on the paper shows it again.
    QVERIFY(t.windows.isLoaded(PaperChooser::Id));
    QCOMPARE(t.visibleWindows(), QStringList({examPage(Subject::EconomicLaw)}));
    QCOMPARE(t.context.store.currentQuestion(), 1);
    QCOMPARE(t.context.store.stem(1), QStringLiteral("丙单选题1的题干（）。"));
    QVERIFY(t.session.isActive());
    QCOMPARE(t.session.subject(), Subject::EconomicLaw);
    QVERIFY(t.session.handInLeaves());
    QVERIFY(t.session.analysisButtonsVisible());
    QVERIFY(!t.session.countdown().isRunning());
    QCOMPARE(t.window<AnalysisWindow>(AnalysisWindow::Id)->text(), QStringLiteral("答案：A\r\n分析：丙单选题1的解析。"));
    QVERIFY(!t.isVisible(AnalysisWindow::Id));
    QVERIFY(t.messages.shown.isEmpty());
}

void ShellTest::unknownPaperIsReported()
{
    TestContext t;
    t.windows.show(PaperChooser::Id);
    auto *chooser = t.window<PaperChooser>(PaperChooser::Id);
    chooser->setPaperName(QStringLiteral("全真模拟试题(第1套)"));
    clickButton(chooser, "Command2");
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.shown.first().title, QStringLiteral("提示"));
    QCOMPARE(t.messages.shown.first().text, QStringLiteral("没有找到这套试题，请从列表中选择试卷！"));
    QVERIFY(t.isVisible(PaperChooser::Id));
    QVERIFY(!t.session.isActive());
    QCOMPARE(t.context.store.currentQuestion(), 0);
    QCOMPARE(t.context.store.stem(1), QString());
}

void ShellTest::login_data()
{
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("both right") << "27364810592" << "482615307294168352" << true;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("ticket with trailing blank") << "27364810592 " << "482615307294168352" << false;
    QTest::newRow("wrong id") << "27364810592" << "482615307294168353" << false;
    QTest::newRow("swapped") << "482615307294168352" << "27364810592" << false;
}

void ShellTest::login()
{
    QFETCH(QString, ticket);
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    TestContext t;
    t.windows.show(ExamSubjectChooser::Id);
    t.window<ExamSubjectChooser>(ExamSubjectChooser::Id)->choose(Subject::EconomicLaw);
    QCOMPARE(t.visibleWindows(), QStringList({LoginWindow::Id}));
    auto *notice = t.window<CandidateNotice>(CandidateNotice::Id);
    QCOMPARE(notice->subjectLine(), QStringLiteral("      考试科目：  经济法基础"));
    QVERIFY(!notice->timer()->isActive());

    auto *login = t.window<LoginWindow>(LoginWindow::Id);
    login->ticketField()->setText(ticket);
    login->idField()->setText(id);
    t.messages.answers = {MessageService::Answer::No};
    clickButton(login, "Command1");
    settle();
    if (accepted) {
        QVERIFY(t.messages.shown.isEmpty());
        QVERIFY(!t.windows.isLoaded(LoginWindow::Id));
        QCOMPARE(t.visibleWindows(), QStringList({CandidateNotice::Id}));
        QVERIFY(notice->timer()->isActive());
    } else {
        QCOMPARE(t.messages.shown.size(), 1);
        const auto &shown = t.messages.shown.first();
        QCOMPARE(shown.text, QStringLiteral("您输入的准考证号或证件号不正确，请修改或重新输入？"));
        QCOMPARE(shown.title, QStringLiteral("Tessivo"));
        QCOMPARE(shown.buttons, MessageService::Buttons::YesNo);
        QCOMPARE(shown.icon, MessageService::Icon::Exclamation);
        // "No" keeps what was typed.
        QCOMPARE(login->ticketField()->text(), ticket);
        QVERIFY(!notice->timer()->isActive());
        QCOMPARE(t.visibleWindows(), QStringList({LoginWindow::Id}));
    }
}

void ShellTest::loginReset()
{
    TestContext t;
    t.windows.show(LoginWindow::Id);
    auto *login = t.window<LoginWindow>(LoginWindow::Id);
    login->ticketField()->setText(QStringLiteral("1"));
    login->idField()->setText(QStringLiteral("2"));
    clickButton(login, "Command1"); // refused; the scripted answer is Yes, which empties both
    QCOMPARE(login->ticketField()->text(), QString());
    login->ticketField()->setText(QStringLiteral("1"));
    login->idField()->setText(QStringLiteral("2"));
    clickButton(login, "Command2");
    QCOMPARE(login->ticketField()->text(), QString());
    QCOMPARE(login->idField()->text(), QString());
}

void ShellTest::examinationEntryTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("objectName"); // "" for the window's title
    QTest::addColumn<QString>("text");
    const QString indent(17, QLatin1Char(' '));
    struct Row { QString window; const char *name; QString text; };
    const Row rows[] = {
        {ExamSubjectChooser::Id, "", "全国会计专业技术资格无纸化考试"},
        {ExamSubjectChooser::Id, "Label1", "Tessivo"},
        {ExamSubjectChooser::Id, "Label2", "请您点击下列考试科目名称，进入无纸化考试模拟系统界面！"},
        {ExamSubjectChooser::Id, "Command1", "初级会计实务"},
        {ExamSubjectChooser::Id, "Command2", "经济法基础"},
        // No title text: a blank, since an empty title shows the program's name.
        {LoginWindow::Id, "", " "},
        {LoginWindow::Id, "Label7", "全国会计专业技术资格无纸化考试考生答题系统 "},
        {LoginWindow::Id, "Label8", "准考证号："},
        {LoginWindow::Id, "Label9", "证件号："},
        {LoginWindow::Id, "Command1", "登 录"},
        {LoginWindow::Id, "Command2", "重置"},
        {LoginWindow::Id, "Label10", "说明：请使用准考证号：27364810592，证件号：482615307294168352"},
        {CandidateNotice::Id, "", "Tessivo"},
        {CandidateNotice::Id, "Label1", "考生姓名：XXX"},
        {CandidateNotice::Id, "Label2", "性别：X"},
        {CandidateNotice::Id, "Label3", "身份证号：XXXXXXXXXXXXXXXXXX"},
        {CandidateNotice::Id, "Label4", "准考证号：27364810592"},
        {CandidateNotice::Id, "Label7", "离考试开始还有"},
        {CandidateNotice::Id, "Label8", "00"},
        {CandidateNotice::Id, "Label6", ":"},
        {CandidateNotice::Id, "Label5", "00"},
        {CandidateNotice::Id, "Label10", ":"},
        {CandidateNotice::Id, "Label9", "11"},
        {CandidateNotice::Id, "Label11", "全国会计专业技术资格无纸化考试重要提示"},
        {CandidateNotice::Id, "Label12", "考生须知"},
        {CandidateNotice::Id, "Label13", "      考试科目：  初级会计实务"},
        {CandidateNotice::Id, "Label14", "      注意事项：  1.考生进入考场后不得自带文稿、笔记、教材及辅导材料、书包等其它与考试无关的物品。"},
        {CandidateNotice::Id, "Label15", indent + "2.如有个人物品请在进入考场之前将其存放在指定的安全的个人物品存放区（除贵重物品）。"},
        {CandidateNotice::Id, "Label16", indent + "3.考场内请保持安静，不得讨论考试内容与走动，考场内只允许容纳考生与监考老师。"},
        {CandidateNotice::Id, "Label17", indent + "4.不得参阅其他人屏幕上的答案。"},
        {CandidateNotice::Id, "Label18", indent + "5.在考试过程中如遇（停电、机器故障）等问题，请立即示意监考老师为其解决。"},
        {CandidateNotice::Id, "Label19", indent},
        {CandidateNotice::Id, "Label20", "      考试时间：    120分钟       总分：100"},
    };
    for (const Row &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.window, QLatin1String(r.name))))
            << r.window << QString::fromLatin1(r.name) << r.text;
}

void ShellTest::examinationEntryTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    TestContext t;
    AppWindow *w = t.windows.touch(window);
    QVERIFY(w);
    if (objectName.isEmpty()) {
        QCOMPARE(w->windowTitle(), text);
        return;
    }
    QObject *child = w->findChild<QObject *>(objectName);
    QVERIFY2(child, qPrintable(objectName));
    QCOMPARE(child->property("text").toString(), text);
}

void ShellTest::examinationStart_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("firstStem");
    QTest::newRow("accounting") << Subject::AccountingPractice << "甲单选题1的题干（）。";
    QTest::newRow("law") << Subject::EconomicLaw << "丙单选题1的题干（）。";
}

void ShellTest::examinationStart()
{
    QFETCH(Subject, subject);
    QFETCH(QString, firstStem);
    TestContext t;
    // An earlier training choice of another paper does not matter.
    t.windows.touchAs<PaperChooser>(PaperChooser::Id)->setPaperName(QStringLiteral("全真模拟试题（第2套）"));
    t.windows.show(ExamSubjectChooser::Id);
    t.window<ExamSubjectChooser>(ExamSubjectChooser::Id)->choose(subject);
    auto *login = t.window<LoginWindow>(LoginWindow::Id);
    login->ticketField()->setText(QStringLiteral("27364810592"));
    login->idField()->setText(QStringLiteral("482615307294168352"));
    login->logIn();
    t.window<CandidateNotice>(CandidateNotice::Id)->tick();
    settle();

    QVERIFY(!t.windows.isLoaded(CandidateNotice::Id));
    QCOMPARE(t.window<PaperChooser>(PaperChooser::Id)->paperName(), Paper1);
    QVERIFY(!t.isVisible(PaperChooser::Id));
    QCOMPARE(t.context.mode, PracticeMode::ExamMode);
    QCOMPARE(t.context.store.currentQuestion(), 1);
    QCOMPARE(t.context.store.stem(1), firstStem);
    QVERIFY(t.session.isActive());
    QCOMPARE(t.session.subject(), subject);
    QVERIFY(!t.session.handInLeaves());
    QVERIFY(!t.session.analysisButtonsVisible());
    QVERIFY(t.session.countdown().isRunning());
    QCOMPARE(t.session.countdown().remaining(), 7200);
    QVERIFY(t.window<AnalysisWindow>(AnalysisWindow::Id)->text().startsWith(QStringLiteral("答案：")));
}

void ShellTest::examinationStartClosesAnalysis()
{
    TestContext t;
    QVERIFY(t.startTraining(Subject::AccountingPractice));
    AnalysisWindow::open(t.context);
    QVERIFY(t.isVisible(AnalysisWindow::Id));
    PaperStart::leavePaper(t.context);
    settle();
    QVERIFY(!t.windows.isLoaded(AnalysisWindow::Id));

    AnalysisWindow::open(t.context);
    QVERIFY(t.startExamination(Subject::AccountingPractice));
    settle();
    QVERIFY(!t.isVisible(AnalysisWindow::Id));
}

void ShellTest::analysisWindowGuard()
{
    TestContext t;
    AnalysisWindow::write(t.context, QStringLiteral("答案：A\r\n分析：因为。"));
    auto *window = t.window<AnalysisWindow>(AnalysisWindow::Id);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->text(), QStringLiteral("答案：A\r\n分析：因为。"));
    QCOMPARE(window->windowTitle(), QStringLiteral("试题评析"));
    QVERIFY(window->textBox()->isReadOnly());
    const QList<QAction *> items = window->textBox()->guardMenu()->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->text(), QStringLiteral("内容不可改动"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(window->textBox()->viewport(), &event);
    QVERIFY(window->textBox()->guardMenu()->isVisible());
    window->textBox()->guardMenu()->hide();
}

void ShellTest::closeBoxes_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::newRow("mode chooser") << QStringList{ModeChooser::Id} << ModeChooser::Id << QStringList{MainMenu::Id};
    QTest::newRow("paper chooser") << QStringList{ModeChooser::Id, PaperChooser::Id} << PaperChooser::Id << QStringList{ModeChooser::Id};
    QTest::newRow("subject chooser") << QStringList{ModeChooser::Id, ExamSubjectChooser::Id} << ExamSubjectChooser::Id << QStringList{ModeChooser::Id};
    QTest::newRow("login") << QStringList{ExamSubjectChooser::Id, LoginWindow::Id} << LoginWindow::Id << QStringList{ExamSubjectChooser::Id};
    QTest::newRow("notice") << QStringList{ExamSubjectChooser::Id, CandidateNotice::Id} << CandidateNotice::Id << QStringList{ExamSubjectChooser::Id};
    QTest::newRow("analysis") << QStringList{MainMenu::Id, AnalysisWindow::Id} << AnalysisWindow::Id << QStringList{MainMenu::Id};
    QTest::newRow("syllabus") << QStringList{MainMenu::Id, SyllabusWindow::Id} << SyllabusWindow::Id << QStringList{MainMenu::Id};
}

void ShellTest::closeBoxes()
{
    QFETCH(QStringList, opened);
    QFETCH(QString, closed);
    QFETCH(QStringList, visibleAfter);
    TestContext t;
    for (const QString &id : opened)
        t.windows.show(id);
    for (const QString &id : opened) {
        if (id != closed && !visibleAfter.contains(id))
            t.windows.hide(id);
    }
    t.windows.find(closed)->close();
    settle();
    QVERIFY(!t.windows.isLoaded(closed));
    QCOMPARE(t.visibleWindows(), visibleAfter);
}

void ShellTest::introductionText()
{
    const QList<ShellTexts::Section> sections = ShellTexts::introductionSections();
    const QList<QPair<QString, int>> expected = {
        {"一、初级会计职称考试简介", 3}, {"二、初级会计职称考试级别", 1}, {"三、初级会计职称考试科目与考试题型", 4},
        {"四、初级会计职称考试报名条件", 6}, {"五、初级会计职称考试报名流程", 2}, {"六、初级会计职称考试报名时间", 1},
        {"七、初级会计职称考试时间", 1}, {"八、初级会计职称考场设置", 1}, {"九、初级会计职称考试大纲", 1},
        {"十、初级会计职称考试纪律", 2}, {"十一、成绩管理", 1},
    };
    QCOMPARE(sections.size(), expected.size());
    for (int i = 0; i < sections.size(); ++i) {
        QCOMPARE(sections.at(i).title, expected.at(i).first);
        QCOMPARE(sections.at(i).lines.size(), expected.at(i).second);
    }
    QCOMPARE(sections.at(1).lines.first(), QStringLiteral(" 会计专业技术初级资格考试级别代码是2。"));
    const QString text = ShellTexts::introductionText();
    QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 11 + 23);
    QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
}

void ShellTest::syllabusText()
{
    const QStringList lines = ShellTexts::syllabusText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 161);
    QCOMPARE(lines.at(0), QStringLiteral("   2014年初级会计职称考试《初级会计实务》考试大纲"));
    QCOMPARE(lines.at(1), QStringLiteral(" "));
    QCOMPARE(lines.at(2), QStringLiteral("              第一章 资产"));

    const QList<QPair<QString, int>> chapters = {
        {"第一章 资产", 13}, {"第二章 负债", 6}, {"第三章 所有者权益", 5}, {"第四章 收　入", 7},
        {"第五章 费　用", 3}, {"第六章 利　润", 4}, {"第七章 财务报告", 10}, {"第八章 产品成本核算", 7},
        {"第九章 产品成本计算与分析", 6}, {"第十章 事业单位会计基础", 5}, {"第一章 总 论", 6},
        {"第二章 劳动合同与社会保险法律制度", 10}, {"第三章 支付结算法律制度 ", 11},
        {"第四章 增值税、消费税、营业税法律制度", 8}, {"第五章 企业所得税、个人所得税法律制度", 9},
        {"第六章 其他税收法律制度", 6}, {"第七章 税收征收管理法律制度", 8},
    };
    const QList<ShellTexts::Subject> subjects = ShellTexts::syllabusSubjects();
    QCOMPARE(subjects.size(), 2);
    QCOMPARE(subjects.at(1).title, QStringLiteral("   2014年初级会计职称考试《经济法基础》考试大纲"));
    QList<ShellTexts::Section> all = subjects.at(0).chapters + subjects.at(1).chapters;
    QCOMPARE(all.size(), chapters.size());
    static const QRegularExpression item(QStringLiteral("^（[一二三四五六七八九十]+）(掌握|熟悉|了解)"));
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(all.at(i).title, QString(14, QLatin1Char(' ')) + chapters.at(i).first);
        QCOMPARE(all.at(i).lines.size(), chapters.at(i).second);
        for (int k = 0; k < all.at(i).lines.size(); ++k) {
            const QString &line = all.at(i).lines.at(k);
            QVERIFY2(item.match(line).hasMatch(), qPrintable(line));
        }
    }
    QCOMPARE(lines.last(), subjects.at(1).chapters.last().lines.last());
}

void ShellTest::syllabusWindowKeepsTypingUntilClosed()
{
    TestContext t;
    t.windows.show(SyllabusWindow::Id);
    auto *syllabus = t.window<SyllabusWindow>(SyllabusWindow::Id);
    QCOMPARE(syllabus->windowTitle(), QStringLiteral("考试大纲"));
    QVERIFY(!syllabus->textBox()->isReadOnly());
    syllabus->textBox()->setPlainText(QStringLiteral("typed"));
    t.windows.show(SyllabusWindow::Id);
    QCOMPARE(t.window<SyllabusWindow>(SyllabusWindow::Id)->textBox()->toPlainText(), QStringLiteral("typed"));
    syllabus->close();
    settle();
    t.windows.show(SyllabusWindow::Id);
    QVERIFY(t.window<SyllabusWindow>(SyllabusWindow::Id)->textBox()->toPlainText().startsWith(QStringLiteral("   2014年")));
}

void ShellTest::noWordWithoutMeaning()
{
    TestContext t;
    // A walk past message boxes: a refused login, a paper whose close box asks, a practice
    // start without an overview.
    t.windows.show(LoginWindow::Id);
    clickButton(t.window<LoginWindow>(LoginWindow::Id), "Command1");
    QVERIFY(t.startTraining(Subject::EconomicLaw));
    t.messages.answers = {MessageService::Answer::No};
    t.windows.find(examPage(Subject::EconomicLaw))->close();
    auto *chapters = t.windows.touch(ChapterWindow::AccountingId);
    chapters->findChild<QRadioButton *>(QStringLiteral("Optton_7"))->click();
    clickButton(chapters, "Command1");
    QCOMPARE(t.messages.shown.size(), 3);
    for (const FakeMessages::Shown &shown : std::as_const(t.messages.shown)) {
        QVERIFY2(!meaningless(shown.title), qPrintable(shown.title));
        QVERIFY2(!meaningless(shown.text), qPrintable(shown.text));
    }

    for (const QString &id : t.windows.ids()) {
        const AppWindow *window = t.windows.touch(id);
        QVERIFY2(window, qPrintable(id));
        for (const QString &text : shownTexts(window))
            QVERIFY2(!meaningless(text), qPrintable(id + QStringLiteral(": ") + text));
    }
    // The subject line under the examination title names the subject.
    for (const PageDesign &design : ExaminationPages::designs()) {
        const auto *line = t.windows.touch(design.id)->findChild<QLabel *>(design.name(QStringLiteral("subjectTitle")));
        QVERIFY2(line, qPrintable(design.id));
        QCOMPARE(line->text(), subjectName(design.subject));
    }
}

void ShellTest::windowsCarryTheProgramsIcon()
{
    TestContext t;
    for (const QString &id : t.windows.ids()) {
        const AppWindow *window = t.windows.touch(id);
        QVERIFY2(window, qPrintable(id));
        // The window's own icon, not one it would inherit from the application.
        QVERIFY2(window->testAttribute(Qt::WA_SetWindowIcon), qPrintable(id));
        QVERIFY2(!window->windowIcon().pixmap(32).isNull(), qPrintable(id));
    }

    // The desktop links the windows to the menu entry by its file's base name.
    nameProgram();
    QVERIFY(!QFINDTESTDATA("../data/desktop/" + QGuiApplication::desktopFileName() + ".desktop").isEmpty());
    QVERIFY(!QApplication::windowIcon().pixmap(32).isNull());
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
