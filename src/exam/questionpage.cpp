#include "questionpage.h"

#include "analysiswindow.h"
#include "answercheck.h"
#include "answerpanel.h"
#include "appcontext.h"
#include "examflow.h"
#include "examsession.h"
#include "guardedtextbox.h"
#include "paperlayout.h"
#include "questionstate.h"
#include "ui.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

namespace {

const QString Reminder = QStringLiteral(
    "   提醒：试题号字体颜色为黄色的表示做对的题目，其它的都是做错或未做的试题，你可以将做错的或未做的试题重新做一下，并可以重新交卷评分！");

// A label that acts on a click, like the tabs of the left column.
class ClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

QLabel *block(QWidget *parent, const QString &name, const QRect &geometry, quint32 background)
{
    auto *l = Ui::label(parent, name, {}, geometry);
    Ui::setBackground(l, background);
    return l;
}

} // namespace

QuestionPage::QuestionPage(AppContext &context, const PageSpec &spec)
    : AppWindow(context, spec.id)
    , m_spec(spec)
{
    setWindowTitle(spec.windowTitle);
    Ui::setClientSize(this, spec.clientWidthTwips, 10065);
    Ui::setBackground(this, 0x00FFFFFF);

    buildHeader();
    buildLeftColumn();
    buildQuestionPanel();

    for (int i = 0; i + 1 < m_spec.focusOrder.size(); ++i) {
        QWidget *from = findChild<QWidget *>(m_spec.focusOrder.at(i));
        QWidget *to = findChild<QWidget *>(m_spec.focusOrder.at(i + 1));
        if (from && to)
            setTabOrder(from, to);
    }

    ExamSession &session = *context.session;
    connect(&session, &ExamSession::stateChanged, this, &QuestionPage::showSessionState);
    connect(&session.countdown(), &Countdown::ticked, this, &QuestionPage::showClock);
    connect(&session.sheet(), &AnswerSheet::changed, this, [this](int n) {
        if (holds(n))
            paintCell(n);
    });
    connect(&session.sheet(), &AnswerSheet::cleared, this, &QuestionPage::paintGrid);
    showSessionState();
    showClock();
}

bool QuestionPage::holds(int n) const
{
    return PaperLayout::sectionOf(m_spec.subject, n).kind == m_spec.kind && n >= 1 && n <= PaperLayout::QuestionCount;
}

void QuestionPage::buildHeader()
{
    block(this, QStringLiteral("Label1"), Ui::rect(0, 0, 15135, 2175), 0x00FF0000);
    const struct { const char *name; QString text; QRect geometry; qreal points; } lines[] = {
        {"Label3", QStringLiteral("考生姓名：模拟者"), Ui::rect(1800, 600, 1815, 255), 9},
        {"Label4", QStringLiteral("准考证号：11111111111111"), Ui::rect(1800, 1080, 2295, 255), 9},
        {"Label5", QStringLiteral("2015年度全国会计专业技术资格考试"), Ui::rect(4680, 600, 5055, 375), 15},
        {"Label6", m_spec.headerTitle, Ui::rect(5520, 1080, 3015, 375), 15},
    };
    for (const auto &line : lines) {
        auto *l = Ui::label(this, QLatin1String(line.name), line.text, line.geometry);
        l->setFont(Ui::font(Ui::Song, line.points));
        Ui::setForeground(l, 0x00FFFFFF);
    }

    block(this, QStringLiteral("Label7"), Ui::rect(10560, 240, 3735, 615), 0x0000FFFF);
    auto *caption = Ui::label(this, QStringLiteral("Label50_caption"), QStringLiteral("剩余时间："),
                              Ui::rect(11280, 480, 1095, 255));
    caption->setFont(Ui::font(Ui::Song, 10.5));
    Ui::setColors(caption, 0x000000FF, 0x0000FFFF);
    const struct { int left; int width; Qt::Alignment align; } clock[] = {
        {12360, 135, Qt::AlignRight}, {12720, 255, Qt::AlignRight}, {13200, 375, Qt::AlignLeft}};
    for (int i = 0; i < 3; ++i) {
        auto *value = Ui::label(this, m_spec.clockNames.at(i), {}, Ui::rect(clock[i].left, 480, clock[i].width, 255));
        value->setFont(Ui::font(Ui::Song, 12));
        value->setAlignment(clock[i].align | Qt::AlignVCenter);
        Ui::setColors(value, 0x000000FF, 0x0000FFFF);
        m_clock << value;
    }
    for (int left : {12480, 12960}) {
        auto *colon = Ui::label(this, QStringLiteral("clock_colon"), QStringLiteral(":"), Ui::rect(left, 480, 255, 255));
        colon->setFont(Ui::font(Ui::Song, 12));
        colon->setAlignment(Qt::AlignCenter);
        Ui::setForeground(colon, 0x000000FF);
    }
    // The hours need room for two digits once they read "2".
    m_clock.first()->setGeometry(Ui::rect(12240, 480, 255, 255));

    m_handIn = new QPushButton(QStringLiteral("交卷"), this);
    m_handIn->setObjectName(QStringLiteral("Command1"));
    m_handIn->setGeometry(Ui::rect(13080, 1560, 1095, 375));
    Ui::setBackground(m_handIn, 0x0080C0FF);
    connect(m_handIn, &QPushButton::clicked, this, [this] { ExamFlow::handInOrLeave(m_context); });
}

void QuestionPage::buildLeftColumn()
{
    block(this, QStringLiteral("Label2"), Ui::rect(0, 2160, 15135, 7935), 0x00FFC0C0);
    for (const PageSpec::Tab &tab : m_spec.tabs) {
        const auto open = [this, section = tab.section] {
            if (section != m_spec.kind)
                ExamFlow::openSection(m_context, section);
        };
        auto *bar = new ClickLabel(this);
        bar->setObjectName(tab.barName);
        bar->setGeometry(Ui::rect(0, tab.top, 4215, 495));
        Ui::setBackground(bar, 0x00FF8080);
        bar->onClick = open;
        auto *caption = new ClickLabel(sectionName(tab.section), this);
        caption->setObjectName(tab.captionName);
        caption->setGeometry(Ui::rect(1200, tab.top + 120, 1575, 255));
        caption->setFont(Ui::font(Ui::Song, 9, true));
        caption->setAlignment(Qt::AlignCenter);
        Ui::setColors(caption, 0x00000000, 0x00FF8080);
        caption->onClick = open;
    }

    m_grid = new NumberGrid(this, m_spec.cells);
    connect(m_grid, &NumberGrid::clicked, this, [this](int n) { ExamFlow::moveTo(m_context, n); });

    m_reminder = Ui::label(this, m_spec.reminderName, Reminder, m_spec.reminderGeometry);
    m_reminder->setWordWrap(true);
    m_reminder->setFont(Ui::font(Ui::Kai, 12));
    Ui::setColors(m_reminder, 0x0000FFFF, 0x00FF0000);
    m_reminder->hide();

    const struct { const char *name; const char *text; int top; int width; } legend[] = {
        {"Label77", "说明：", 8880, 975},
        {"Label78", "1.绿色背景代表当前题目；", 9120, 2295},
        {"Label79", "2.橙色背景代表标记题目；", 9360, 2295},
        {"Label80", "3.蓝色背景代表已做题目；", 9600, 2295},
    };
    for (const auto &line : legend) {
        auto *l = Ui::label(this, QLatin1String(line.name), QString::fromUtf8(line.text), Ui::rect(120, line.top, line.width, 255));
        Ui::setColors(l, 0x000000FF, 0x00FFC0C0);
    }
}

void QuestionPage::buildQuestionPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setGeometry(Ui::rect(4320, 2160, 10335, 7815));
    Ui::setBackground(panel, 0x00FFFFFF);

    block(panel, QStringLiteral("Label82"), Ui::rect(120, 120, 2295, 495), 0x00FF8080);
    auto *heading = Ui::label(panel, QStringLiteral("Label81"), QStringLiteral("试题"), Ui::rect(480, 240, 1575, 255));
    heading->setFont(Ui::font(Ui::Song, 10.5, true));
    heading->setAlignment(Qt::AlignCenter);
    Ui::setColors(heading, 0x00000000, 0x00FF8080);

    m_text = new GuardedTextBox(QStringLiteral("内容不可复制"), panel);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(Ui::rect(240, 840, 9375, 2175));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Options can run to a journal entry of many lines: they scroll rather than clip.
    auto *scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("options"));
    scroll->setGeometry(Ui::rect(240, 3120, 9735, 3735));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_answers = new AnswerPanel(m_spec.kind);
    m_answers->setObjectName(QStringLiteral("answers"));
    scroll->setWidget(m_answers);
    Ui::setBackground(scroll->viewport(), 0x00FFFFFF);
    connect(m_answers, &AnswerPanel::answered, this, &QuestionPage::answer);

    m_mark = new QCheckBox(QStringLiteral("标记"), panel);
    m_mark->setObjectName(QStringLiteral("Check1"));
    m_mark->setGeometry(Ui::rect(240, 7080, 735, 255));
    connect(m_mark, &QCheckBox::clicked, this, &QuestionPage::mark);

    const struct { const char *name; const char *text; int left; int width; } buttons[] = {
        {"Command2_0", "上一题", 1080, 975},
        {"Command2_1", "下一题", 2400, 975},
        {"Command3", "试题分析", 3720, 1215},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.text), panel);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(Ui::rect(b.left, 6960, b.width, 375));
        if (button->objectName() == QLatin1String("Command2_0"))
            connect(button, &QPushButton::clicked, this, [this] { ExamFlow::previous(m_context); });
        else if (button->objectName() == QLatin1String("Command2_1"))
            connect(button, &QPushButton::clicked, this, [this] { ExamFlow::next(m_context); });
        else
            m_analysis = button;
    }
    connect(m_analysis, &QPushButton::clicked, this, [this] { AnalysisWindow::open(m_context); });

    m_feedback = Ui::label(panel, m_spec.feedbackName, {}, Ui::rect(5280, 6960, 4695, 375));
    m_feedback->setFont(Ui::font(Ui::Kai, 15.75));
    Ui::setForeground(m_feedback, 0x000000FF);
}

void QuestionPage::enterQuestion(int n)
{
    Q_ASSERT(holds(n));
    const QuestionStore &store = m_context.store;
    const AnswerSheet &sheet = m_context.session->sheet();
    m_shown = n;
    paintGrid();
    m_text->setPlainText(store.stem(n));
    m_answers->setOptionTexts({store.option(n, 0), store.option(n, 1), store.option(n, 2), store.option(n, 3)});
    m_answers->showAnswer(sheet.answer(n));
    m_mark->setChecked(sheet.isMarked(n));
    m_feedback->clear();
    AnalysisWindow::writeQuestion(m_context, n);
}

void QuestionPage::paintCell(int n)
{
    const ExamSession &session = *m_context.session;
    quint32 background = session.sheet().cellColor(n);
    // The question on screen is green unless it is marked: a mark shows at once.
    if (n == m_shown && n == m_context.store.currentQuestion() && !session.sheet().isMarked(n))
        background = QuestionState::CurrentColor;
    m_grid->paint(n, background, session.isPaintedCorrect(n));
}

void QuestionPage::paintGrid()
{
    for (int n : m_grid->numbers())
        paintCell(n);
}

void QuestionPage::showSessionState()
{
    const ExamSession &session = *m_context.session;
    m_handIn->setText(session.handInLeaves() ? QStringLiteral("返回") : QStringLiteral("交卷"));
    m_analysis->setVisible(session.analysisButtonsVisible());
    m_reminder->setVisible(session.reminderVisible());
    paintGrid();
}

void QuestionPage::showClock()
{
    const Countdown &countdown = m_context.session->countdown();
    m_clock.at(0)->setText(QString::number(countdown.hours()));
    m_clock.at(1)->setText(QString::number(countdown.minutes()));
    m_clock.at(2)->setText(QString::number(countdown.seconds()));
}

QStringList QuestionPage::clocks() const
{
    return {m_clock.at(0)->text(), m_clock.at(1)->text(), m_clock.at(2)->text()};
}

void QuestionPage::answer(const QString &answer)
{
    const int n = m_context.store.currentQuestion();
    if (!holds(n))
        return;
    m_context.session->sheet().setAnswer(n, answer);
    const auto verdict = AnswerCheck::judge(m_spec.kind, answer, m_context.store.key(n));
    m_feedback->setText(m_context.mode == PracticeMode::TrainingMode ? AnswerCheck::verdictText(m_spec.kind, verdict)
                                                                     : QString());
}

void QuestionPage::mark(bool marked)
{
    const int n = m_context.store.currentQuestion();
    if (holds(n))
        m_context.session->sheet().setMarked(n, marked);
}

void QuestionPage::closeByBox()
{
    ExamFlow::leave(m_context);
}

void QuestionPage::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (!m_spec.focusOrder.isEmpty()) {
        if (QWidget *first = findChild<QWidget *>(m_spec.focusOrder.first()))
            first->setFocus();
    }
}
