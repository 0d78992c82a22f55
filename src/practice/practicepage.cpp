#include "practicepage.h"

#include "analysiswindow.h"
#include "answerpanel.h"
#include "appcontext.h"
#include "hintwindow.h"
#include "messageservice.h"
#include "questionarea.h"
#include "practicesubjectchooser.h"
#include "screen.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace PracticePages {

const QList<PracticePageDesign> &designs()
{
    using Ends = PracticePageDesign::Ends;
    static const QList<PracticePageDesign> list = [] {
        QList<PracticePageDesign> pages;
        pages.append({.id = QStringLiteral("Form6"),
                      .kind = SectionKind::SingleChoice,
                      .clientWidth = 9870,
                      .clientHeight = 6615,
                      .areaTop = 1200,
                      .bottomTop = 6000,
                      .questionLabel = false,
                      .questionName = QStringLiteral("Text1"),
                      .optionName = QStringLiteral("Optbutton"),
                      .prompt = {},
                      .feedbackFont = Screen::Kai,
                      .feedbackPoints = 12,
                      .ends = Ends::MessageBox});
        pages.append({.id = QStringLiteral("Form7"),
                      .kind = SectionKind::MultipleChoice,
                      .clientWidth = 9960,
                      .clientHeight = 6525,
                      .areaTop = 1080,
                      .bottomTop = 5880,
                      .questionLabel = false,
                      .questionName = QStringLiteral("Text1"),
                      .optionName = QStringLiteral("Check2"),
                      .firstOption = 1,
                      .prompt = {},
                      .feedbackFont = Screen::Song,
                      .feedbackPoints = 10.5,
                      .ends = Ends::MessageBox});
        pages.append({.id = QStringLiteral("Form8"),
                      .kind = SectionKind::TrueFalse,
                      .clientWidth = 9990,
                      .clientHeight = 6705,
                      .areaTop = 1200,
                      .bottomTop = 6000,
                      .questionLabel = true,
                      .questionName = QStringLiteral("Label1"),
                      .optionName = QStringLiteral("Optbutton"),
                      .prompt = QStringLiteral("你的判断："),
                      .feedbackFont = Screen::Song,
                      .feedbackPoints = 15.75,
                      .ends = Ends::HintWindow});
        pages.append({.id = QStringLiteral("Form11"),
                      .kind = SectionKind::IndefiniteChoice,
                      .clientWidth = 9975,
                      .clientHeight = 6480,
                      .areaTop = 1080,
                      .bottomTop = 5880,
                      .questionLabel = true,
                      .questionName = QStringLiteral("Label1"),
                      .optionName = QStringLiteral("Check1"),
                      .prompt = QStringLiteral("你的选择："),
                      .feedbackFont = Screen::Song,
                      .feedbackPoints = 15.75,
                      .ends = Ends::HintWindow,
                      .rowStep = 600});
        return pages;
    }();
    return list;
}

const PracticePageDesign &design(SectionKind kind)
{
    for (const PracticePageDesign &d : designs()) {
        if (d.kind == kind)
            return d;
    }
    return designs().constFirst();
}

QString idOf(SectionKind kind)
{
    return design(kind).id;
}

const QList<TypeButton> &typeButtons()
{
    static const QList<TypeButton> list = {
        {.kind = SectionKind::SingleChoice,
         .name = QStringLiteral("Command2"),
         .caption = QStringLiteral("单项选择题"),
         .left = 840},
        {.kind = SectionKind::MultipleChoice,
         .name = QStringLiteral("Command3"),
         .caption = QStringLiteral("多项选择题"),
         .left = 3000},
        {.kind = SectionKind::TrueFalse,
         .name = QStringLiteral("Command4"),
         .caption = QStringLiteral("判断题"),
         .left = 5160},
        {.kind = SectionKind::IndefiniteChoice,
         .name = QStringLiteral("Command6"),
         .caption = QStringLiteral("不定项选择题"),
         .left = 7320},
    };
    return list;
}

} // namespace PracticePages

QString PracticePage::noQuestionsLine(SectionKind kind)
{
    for (const PracticePages::TypeButton &b : PracticePages::typeButtons()) {
        if (b.kind == kind)
            return QStringLiteral("本节暂无") + b.caption + QStringLiteral("练习。");
    }
    return {};
}

PracticePage::PracticePage(AppContext &context, const PracticeContent &content, const PracticePageDesign &design)
    : AppWindow(context, design.id)
    , m_content(content)
    , m_design(design)
{
    setWindowTitle(QStringLiteral("考点练习"));
    Screen::setClientSize(this, design.clientWidth, design.clientHeight);
    buildTopBand();
    buildArea();

    auto *back = Screen::button(this, QStringLiteral("Command5"), QStringLiteral("返回"),
                                Screen::rect(8880, design.bottomTop, 735, 375), Screen::font(Screen::Kai, 9));
    connect(back, &QPushButton::clicked, this, &PracticePage::goBack);

    showQuestion();
}

void PracticePage::buildTopBand()
{
    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("Frame2"));
    band->setFrameShape(QFrame::Box);
    band->setGeometry(Screen::rect(0, 0, m_design.clientWidth, 1095));
    for (const PracticePages::TypeButton &b : PracticePages::typeButtons()) {
        auto *button = Screen::button(band, b.name, b.caption, Screen::rect(b.left, 360, 1575, 495),
                                      Screen::font(Screen::Hei, 12));
        // The page's own type is yellow and leads nowhere.
        if (b.kind == m_design.kind)
            Screen::setBackground(button, 0x0000FFFF);
        else
            connect(button, &QPushButton::clicked, this, [this, kind = b.kind] { switchTo(kind); });
        m_typeButtons << button;
    }
}

void PracticePage::buildArea()
{
    // The area reaches from the question frame to the bottom row: its buttons and verdict
    // line stand below the frame, and are placed from the area's top.
    const int row = m_design.bottomTop - m_design.areaTop;
    QuestionArea::Design d;
    d.kind = m_design.kind;
    d.textBox = QuestionArea::TextBox::Editable;
    d.places = {
        {QStringLiteral("text"), QRect(120, 240, 9615, 1455)},
        {QStringLiteral("options"), QRect(240, 2040, 9495, 2295)},
        {QStringLiteral("analysis"), QRect(3840, row, 1215, 375)},
        {QStringLiteral("previous"), QRect(5640, row, 855, 375)},
        {QStringLiteral("next"), QRect(6600, row, 855, 375)},
        {QStringLiteral("feedback"), m_design.prompt.isEmpty() ? QRect(120, row, 3615, 375) : QRect(1200, row, 975, 375)},
    };
    if (m_design.rowStep > 0) {
        for (int i = 0; i < 4; ++i)
            d.places.insert(QStringLiteral("option%1").arg(i), QRect(240, 2040 + i * m_design.rowStep, 9495, 255));
    }
    // A long question shows whole: the page has room below its answers.
    d.textGrows = true;
    d.names = {
        {QStringLiteral("text"), m_design.questionName}, {QStringLiteral("analysis"), QStringLiteral("Command1")},
        {QStringLiteral("previous"), QStringLiteral("cmd_0")}, {QStringLiteral("next"), QStringLiteral("cmd_1")},
        {QStringLiteral("feedback"), QStringLiteral("Label3")},
    };
    for (int i = 0; i < 4; ++i)
        d.names.insert(QStringLiteral("option%1").arg(i), m_design.optionName + QStringLiteral("_%1").arg(m_design.firstOption + i));
    m_area = new QuestionArea(d, this);
    m_area->setObjectName(QStringLiteral("questionArea"));
    m_area->setGeometry(Screen::rect(0, m_design.areaTop, m_design.clientWidth, m_design.clientHeight - m_design.areaTop));
    // The page keeps the window's own colour around the question; only the text and the
    // options stand on white.
    m_area->setPalette(QPalette());
    m_area->setAutoFillBackground(false);

    auto *frame = new QFrame(m_area);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(Screen::rect(0, 0, 9855, 4455));
    frame->lower();

    QPlainTextEdit *text = m_area->textBox();
    text->setFont(Screen::font(Screen::Song, 14, m_design.questionLabel));
    if (m_design.questionLabel) {
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    AnswerPanel *answers = m_area->answers();
    // The options carry their own "(A) " … "(D) ".
    answers->setLettersShown(false);
    if (m_design.kind == SectionKind::TrueFalse) {
        answers->optionText(0)->setText(QStringLiteral("对"));
        answers->optionText(1)->setText(QStringLiteral("错"));
        for (int i = 0; i < 2; ++i)
            answers->optionText(i)->setFont(Screen::font(Screen::Hei, 15, true));
    }

    m_area->setFeedbackFont(Screen::font(m_design.feedbackFont, m_design.feedbackPoints));
    if (!m_design.prompt.isEmpty())
        Screen::label(m_area, QStringLiteral("Label2"), m_design.prompt, Screen::rect(120, row + 120, 975, 255));

    QPushButton *analysis = m_area->analysisButton();
    analysis->setText(QStringLiteral("试题评析"));
    analysis->setFont(Screen::font(Screen::Hei, 10.5, true));
    Screen::setBackground(analysis, 0x000080FF);

    connect(m_area, &QuestionArea::answered, this, &PracticePage::answer);
    connect(m_area, &QuestionArea::previousClicked, this, &PracticePage::previous);
    connect(m_area, &QuestionArea::nextClicked, this, &PracticePage::next);
    connect(m_area, &QuestionArea::analysisClicked, this, &PracticePage::showAnalysis);
}

QPushButton *PracticePage::typeButton(SectionKind kind) const
{
    const QList<PracticePages::TypeButton> &buttons = PracticePages::typeButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i).kind == kind)
            return m_typeButtons.at(i);
    }
    return nullptr;
}

void PracticePage::open(AppContext &context, SectionKind kind, const PracticeSelection &selection,
                        const QString &chapterWindow)
{
    const QString id = PracticePages::idOf(kind);
    if (auto *page = context.windows->touchAs<PracticePage>(id))
        page->start(selection, chapterWindow);
    context.windows->show(id);
}

void PracticePage::start(const PracticeSelection &selection, const QString &chapterWindow)
{
    m_selection = selection;
    m_chapterWindow = chapterWindow;
    setWindowTitle(ChapterCatalogue::caption(selection));
    m_run = PracticeRun(m_content.set(m_design.kind, selection));
    showQuestion();
}

void PracticePage::showQuestion()
{
    const bool hasSet = !m_run.isEmpty();
    // A section without a set of this type says so, and offers nothing to answer or move
    // through; the type buttons and "返回" still lead away.
    if (hasSet) {
        const QuestionRecord &q = m_run.question();
        m_area->showQuestion(q.stem, q.options);
    } else {
        m_area->showQuestion(noQuestionsLine(m_design.kind), {});
    }
    m_area->optionsView()->setVisible(hasSet);
    m_area->answers()->setEnabled(hasSet);
    for (QPushButton *button : {m_area->previousButton(), m_area->nextButton(), m_area->analysisButton()})
        button->setEnabled(hasSet);
}

void PracticePage::answer(const QString &answer)
{
    if (m_run.isEmpty())
        return;
    m_area->setVerdict(PracticeCheck::verdict(m_design.kind, answer, m_run.question().key));
}

void PracticePage::previous()
{
    atEnd(m_run.previous());
}

void PracticePage::next()
{
    atEnd(m_run.next());
}

void PracticePage::atEnd(PracticeRun::Step step)
{
    if (step == PracticeRun::Step::NoSet)
        return;
    // Whatever the step, the choice and the verdict go before any message, so no verdict
    // stands beside a question it was not given for.
    m_area->answers()->showAnswer({});
    m_area->setVerdict({});
    const bool messageBox = m_design.ends == PracticePageDesign::Ends::MessageBox;
    if (step == PracticeRun::Step::BeforeFirst) {
        if (messageBox)
            m_context.messages->show(this, QStringLiteral("提示"), QStringLiteral("如果想重做本套题，请单击“下一题”按钮。"));
        else
            HintWindow::showHint(m_context, HintWindow::StartHint);
    } else if (step == PracticeRun::Step::PastLast) {
        if (messageBox)
            m_context.messages->show(this, QStringLiteral("提示"), QStringLiteral("本套选择题完毕！"));
        else
            HintWindow::showHint(m_context, HintWindow::EndHint);
    }
    showQuestion();
}

void PracticePage::showAnalysis()
{
    if (m_run.isEmpty())
        return;
    AnalysisWindow::write(m_context, PracticeCheck::analysisText(m_design.kind, m_run.question()));
    AnalysisWindow::open(m_context);
}

void PracticePage::switchTo(SectionKind kind)
{
    if (kind == m_design.kind)
        return;
    open(m_context, kind, m_selection, m_chapterWindow);
    unloadSelf();
}

void PracticePage::goBack()
{
    // The explanation belongs to the page's question: it goes with the page, as it goes
    // when a paper ends, rather than stand over the chapter window or the main menu.
    AnalysisWindow::close(m_context);
    unloadSelf();
    // A page always has a chapter window to go back to when practice started there; one
    // opened any other way goes back to the subject chooser.
    m_context.windows->show(m_chapterWindow.isEmpty() ? PracticeSubjectChooser::Id : m_chapterWindow);
}
