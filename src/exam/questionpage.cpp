#include "questionpage.h"

#include "analysiswindow.h"
#include "answercheck.h"
#include "answerpanel.h"
#include "examcontext.h"
#include "clicklabel.h"
#include "examflow.h"
#include "examsession.h"
#include "messageservice.h"
#include "numbergrid.h"
#include "paperlayout.h"
#include "questionarea.h"
#include "questionstate.h"
#include "screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString Reminder = QStringLiteral(
    "   提醒：试题号字体颜色为黄色的表示做对的题目，其它的都是做错或未做的试题，你可以将做错的或未做的试题重新做一下，并可以重新交卷评分！");

} // namespace

QuestionPage::QuestionPage(ExamContext &context, const PageDesign &design)
    : AppWindow(context, design.id)
    , m_exam(context)
    , m_design(design)
{
    setWindowTitle(design.windowTitle);
    Screen::setClientSize(this, design.clientWidth, design.clientHeight);
    Screen::setBackground(this, 0x00FFFFFF);
    if (design.screenPosition)
        setGeometry(QRect(QPoint(Screen::px(design.screenPosition->x()), Screen::px(design.screenPosition->y())), size()));
    if (design.places.contains(QStringLiteral("outerFrame"))) {
        // A frame that holds the whole page; its caption lies under the header band.
        auto *frame = new QGroupBox(m_design.name(QStringLiteral("outerFrame")), this);
        frame->setObjectName(m_design.name(QStringLiteral("outerFrame")));
        frame->setGeometry(m_design.place(QStringLiteral("outerFrame")));
        m_body = frame;
    }

    if (design.parts.header)
        buildHeader();
    if (design.parts.clock)
        buildClock();
    m_handIn = Screen::button(m_body, m_design.name(QStringLiteral("handIn")), QStringLiteral("交卷"),
                              m_design.place(QStringLiteral("handIn")), {}, 0x0080C0FF);
    connect(m_handIn, &QPushButton::clicked, this, [this] { ExamFlow::handInOrLeave(m_exam); });
    buildLeftColumn();
    buildQuestionPanel();

    QList<QWidget *> focus;
    for (const QString &role : m_design.focusOrder) {
        if (QWidget *widget = roleWidget(role))
            focus << widget;
    }
    for (int i = 0; i + 1 < focus.size(); ++i)
        setTabOrder(focus.at(i), focus.at(i + 1));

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
    return n >= 1 && n <= PaperLayout::QuestionCount && PaperLayout::kindOf(m_design.subject, n) == m_design.kind;
}

QLabel *QuestionPage::addLabel(QWidget *parent, const QString &role, const QString &text)
{
    // A place inside the question frame is measured from the frame, its parent.
    return Screen::label(parent, m_design.name(role), text, m_design.place(role));
}

QWidget *QuestionPage::roleWidget(const QString &role) const
{
    if (role.startsWith(QLatin1String("option")) && role != QLatin1String("options")) {
        const int index = role.mid(6).toInt();
        return index < answers()->buttonCount() ? answers()->button(index) : nullptr;
    }
    return findChild<QWidget *>(m_design.name(role));
}

void QuestionPage::buildHeader()
{
    Screen::setBackground(addLabel(m_body, QStringLiteral("header")), 0x00FF0000);
    // An empty photo box: the place of a candidate photo that the mock examination has not.
    if (m_design.places.contains(QStringLiteral("photo")))
        addLabel(m_body, QStringLiteral("photo"));
    for (const PageDesign::HeaderLine &line : m_design.headerLines) {
        QLabel *l = addLabel(m_body, line.role, line.text);
        l->setFont(Screen::font(Screen::Song, line.points));
        Screen::setForeground(l, line.color);
    }
}

void QuestionPage::buildClock()
{
    Screen::setBackground(addLabel(m_body, QStringLiteral("clockBox")), 0x0000FFFF);
    QLabel *caption = addLabel(m_body, QStringLiteral("clockCaption"), QStringLiteral("剩余时间："));
    caption->setFont(Screen::font(Screen::Song, 10.5));
    Screen::setColors(caption, 0x000000FF, 0x0000FFFF);
    const struct { const char *role; Qt::Alignment align; } clock[] = {
        {"hours", Qt::AlignRight}, {"minutes", m_design.minutesAlignment}, {"seconds", Qt::AlignLeft}};
    for (const auto &c : clock) {
        QLabel *value = addLabel(m_body, QLatin1String(c.role));
        value->setFont(Screen::font(Screen::Song, 12));
        value->setAlignment(c.align | Qt::AlignVCenter);
        Screen::setColors(value, 0x000000FF, 0x0000FFFF);
        m_clock << value;
    }
    for (const char *role : {"colon1", "colon2"}) {
        QLabel *colon = addLabel(m_body, QLatin1String(role), QStringLiteral(":"));
        colon->setFont(Screen::font(Screen::Song, 12));
        colon->setAlignment(Qt::AlignCenter);
        Screen::setForeground(colon, 0x000000FF);
    }
}

void QuestionPage::buildLeftColumn()
{
    Screen::setBackground(addLabel(m_body, QStringLiteral("background")), 0x00FFC0C0);
    for (const PageDesign::Tab &tab : m_design.parts.tabs ? m_design.tabs : QList<PageDesign::Tab>()) {
        const auto open = [this, section = tab.section] {
            if (section != m_design.kind)
                ExamFlow::openSection(m_exam, section);
        };
        auto *bar = new ClickLabel({}, m_body);
        bar->setObjectName(tab.barName);
        bar->setGeometry(Screen::rect(m_design.tabBarLeft, tab.top, 4215, 495));
        Screen::setBackground(bar, 0x00FF8080);
        connect(bar, &ClickLabel::clicked, this, open);
        auto *caption = new ClickLabel(sectionName(tab.section), m_body);
        caption->setObjectName(tab.captionName);
        caption->setGeometry(Screen::rect(m_design.tabCaptionLeft, tab.top + 120, 1575, 255));
        caption->setFont(Screen::font(Screen::Song, 9, true));
        caption->setAlignment(Qt::AlignCenter);
        Screen::setColors(caption, 0x00000000, 0x00FF8080);
        connect(caption, &ClickLabel::clicked, this, open);
    }

    if (m_design.parts.grid) {
        m_grid = new NumberGrid(m_body, m_design.cells);
        connect(m_grid, &NumberGrid::clicked, this, [this](int n) { ExamFlow::moveTo(m_exam, n); });
    }

    m_reminder = addLabel(m_body, QStringLiteral("reminder"), Reminder);
    m_reminder->setWordWrap(true);
    m_reminder->setFont(Screen::font(Screen::Kai, 12));
    Screen::setColors(m_reminder, 0x0000FFFF, 0x00FF0000);
    m_reminder->hide();

    const char *legend[] = {"说明：", "1.绿色背景代表当前题目；", "2.橙色背景代表标记题目；", "3.蓝色背景代表已做题目；"};
    for (int i = 0; i < 4; ++i) {
        QLabel *l = addLabel(m_body, QStringLiteral("legend%1").arg(i), QString::fromUtf8(legend[i]));
        Screen::setColors(l, 0x000000FF, 0x00FFC0C0);
    }
}

void QuestionPage::buildQuestionPanel()
{
    m_area = new QuestionArea(m_design.areaDesign(), m_body);
    m_area->setObjectName(m_design.name(QStringLiteral("frame")));
    m_area->setGeometry(m_design.place(QStringLiteral("frame")));

    Screen::setBackground(addLabel(m_area, QStringLiteral("frameBar")), 0x00FF8080);
    QLabel *heading = addLabel(m_area, QStringLiteral("frameHeading"), QStringLiteral("试题"));
    heading->setFont(Screen::font(Screen::Song, 10.5, true));
    heading->setAlignment(Qt::AlignCenter);
    Screen::setColors(heading, 0x00000000, 0x00FF8080);
    if (m_design.places.contains(QStringLiteral("rule")))
        Screen::setBackground(addLabel(m_area, QStringLiteral("rule")), 0x00FF8080);

    connect(m_area, &QuestionArea::answered, this, &QuestionPage::answer);
    connect(m_area, &QuestionArea::markClicked, this, &QuestionPage::mark);
    connect(m_area, &QuestionArea::previousClicked, this, [this] { ExamFlow::previous(m_exam); });
    connect(m_area, &QuestionArea::nextClicked, this, [this] { ExamFlow::next(m_exam); });
    connect(m_area, &QuestionArea::analysisClicked, this, [this] {
        // The window may have been closed with its close box, which takes its text with it.
        if (m_shown > 0)
            AnalysisWindow::writeQuestion(m_exam, m_shown);
        AnalysisWindow::open(m_exam);
    });
}

AnswerPanel *QuestionPage::answers() const
{
    return m_area->answers();
}

QPlainTextEdit *QuestionPage::questionText() const
{
    return m_area->textBox();
}

QCheckBox *QuestionPage::markBox() const
{
    return m_area->markBox();
}

QLabel *QuestionPage::feedback() const
{
    return m_area->feedback();
}

QPushButton *QuestionPage::analysisButton() const
{
    return m_area->analysisButton();
}

void QuestionPage::setHeaderText(const QString &role, const QString &text)
{
    if (auto *line = findChild<QLabel *>(m_design.name(role)))
        line->setText(text);
}

void QuestionPage::enterQuestion(int n)
{
    Q_ASSERT(holds(n));
    const QuestionStore &store = m_exam.store;
    const AnswerSheet &sheet = m_exam.session->sheet();
    m_shown = n;
    paintGrid();
    m_area->showQuestion(store.stem(n), {store.option(n, 0), store.option(n, 1), store.option(n, 2), store.option(n, 3)},
                         sheet.answer(n), sheet.isMarked(n));
    AnalysisWindow::writeQuestion(m_exam, n);
}

void QuestionPage::paintCell(int n)
{
    if (!m_grid)
        return;
    const ExamSession &session = *m_exam.session;
    quint32 background = session.sheet().cellColor(n);
    // The question on screen is green unless it is marked: a mark shows at once.
    if (n == m_shown && n == m_exam.store.currentQuestion() && !session.sheet().isMarked(n))
        background = QuestionState::CurrentColor;
    m_grid->paint(n, background, session.isPaintedCorrect(n));
}

void QuestionPage::paintGrid()
{
    if (!m_grid)
        return;
    for (int n : m_grid->numbers())
        paintCell(n);
}

void QuestionPage::showSessionState()
{
    const ExamSession &session = *m_exam.session;
    m_handIn->setText(session.handInLeaves() ? QStringLiteral("返回") : QStringLiteral("交卷"));
    if (QPushButton *analysis = analysisButton())
        analysis->setVisible(session.analysisButtonsVisible());
    m_reminder->setVisible(session.reminderVisible());
    // After time-up the pages are for review only.
    answers()->setEnabled(!session.isTimeUp());
    if (QCheckBox *mark = markBox())
        mark->setEnabled(!session.isTimeUp());
    paintGrid();
}

void QuestionPage::showClock()
{
    if (m_clock.isEmpty())
        return;
    const Countdown &countdown = m_exam.session->countdown();
    m_clock.at(0)->setText(QString::number(countdown.hours()));
    m_clock.at(1)->setText(QString::number(countdown.minutes()));
    m_clock.at(2)->setText(QString::number(countdown.seconds()));
}

QStringList QuestionPage::clocks() const
{
    QStringList shown;
    for (const QLabel *value : m_clock)
        shown << value->text();
    return shown;
}

void QuestionPage::answer(const QString &answer)
{
    const int n = m_exam.store.currentQuestion();
    if (!holds(n) || m_exam.session->isTimeUp())
        return;
    m_exam.session->sheet().setAnswer(n, answer);
    const auto verdict = AnswerCheck::judge(m_design.kind, answer, m_exam.store.key(n));
    m_area->setVerdict(m_exam.mode == PracticeMode::TrainingMode ? AnswerCheck::verdictText(m_design.kind, verdict)
                                                                    : QString());
}

void QuestionPage::mark(bool marked)
{
    const int n = m_exam.store.currentQuestion();
    if (holds(n) && !m_exam.session->isTimeUp())
        m_exam.session->sheet().setMarked(n, marked);
}

void QuestionPage::closeByBox()
{
    ExamFlow::closePage(m_exam);
}

void QuestionPage::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (!m_design.focusOrder.isEmpty()) {
        if (QWidget *first = roleWidget(m_design.focusOrder.first()))
            first->setFocus();
    }
}
