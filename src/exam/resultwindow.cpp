#include "resultwindow.h"

#include "examcontext.h"
#include "examflow.h"
#include "examsession.h"
#include "grading.h"
#include "paperlayout.h"
#include "numbergrid.h"
#include "screen.h"
#include "windowregistry.h"

#include <QLabel>
#include <QPushButton>

ResultWindow::ResultWindow(ExamContext &context)
    : AppWindow(context, Id)
    , m_exam(context)
{
    setWindowTitle(QStringLiteral("考试评判结果"));
    resize(Screen::px(8430), Screen::px(3375));

    QList<NumberGrid::Cell> cells;
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        cells.append({n, QStringLiteral("Label10_%1").arg(n),
                      Screen::rect(120 + 480 * ((n - 1) % 10), 120 + 360 * ((n - 1) / 10), 255, 255)});
    }
    m_cells = new NumberGrid(this, cells);

    Screen::label(this, QStringLiteral("Label1"), QStringLiteral("本次考试得分："), Screen::rect(5520, 480, 1335, 255));
    m_score = Screen::label(this, QStringLiteral("Label2"), {}, Screen::rect(6960, 360, 855, 495));
    m_score->setFont(Screen::font(Screen::Hei, 15.75, true));
    Screen::setForeground(m_score, 0x000000FF);

    const struct { const char *name; const char *text; quint32 back; quint32 fore; int top; } legend[] = {
        {.name = "Label77", .text = "说明：",
         .back = 0x0000FFFF, .fore = 0x00008000, .top = 1080},
        {.name = "Label79", .text = "1.橙色背景代表标记题目；",
         .back = QuestionState::MarkedColor, .fore = 0x00000000, .top = 1440},
        {.name = "Label80", .text = "2.蓝色背景代表已做题目；",
         .back = QuestionState::AnsweredColor, .fore = 0x00000000, .top = 1800},
        {.name = "Label3", .text = "3.黄色字体代表做对题目；",
         .back = QuestionState::AnsweredColor, .fore = QuestionState::CorrectColor, .top = 2160},
    };
    for (const auto &line : legend) {
        auto *l = Screen::label(this, QLatin1String(line.name), QString::fromUtf8(line.text), Screen::rect(5520, line.top, 2535, 255));
        Screen::setColors(l, line.fore, line.back);
    }

    const struct { const char *name; const char *text; int left; int width; void (ResultWindow::*action)(); } buttons[] = {
        {.name = "Command1", .text = "重做试题并可重新提交评分",
         .left = 840, .width = 2415, .action = &ResultWindow::redo},
        {.name = "Command3", .text = "我想直接看试题评析",
         .left = 3600, .width = 2295, .action = &ResultWindow::review},
        {.name = "Command2", .text = "退出考试",
         .left = 6360, .width = 1095, .action = &ResultWindow::quit},
    };
    QList<QPushButton *> created;
    for (const auto &b : buttons) {
        auto *button = Screen::button(this, QLatin1String(b.name), QString::fromUtf8(b.text),
                                      Screen::rect(b.left, 2880, b.width, 375));
        connect(button, &QPushButton::clicked, this, b.action);
        created << button;
    }
    m_redo = created.at(0);
    setTabOrder(created.at(0), created.at(2));
    setTabOrder(created.at(2), created.at(1));
    created.first()->setFocus();

    ExamSession &session = *context.session;
    connect(&session.sheet(), &AnswerSheet::changed, this, &ResultWindow::paintCell);
    connect(&session.sheet(), &AnswerSheet::cleared, this, &ResultWindow::paintAll);
    const auto showState = [this] {
        m_score->setText(Grading::formatScore(m_exam.session->scoreTenths()));
        // The time is up: there is nothing left to redo.
        m_redo->setEnabled(!m_exam.session->isTimeUp());
    };
    connect(&session, &ExamSession::stateChanged, this, showState);
    showState();
    paintAll();
}

QString ResultWindow::score() const
{
    return m_score->text();
}

void ResultWindow::paintCell(int n)
{
    const ExamSession &session = *m_exam.session;
    m_cells->paint(n, session.sheet().cellColor(n), Grading::isCorrect(session.sheet(), m_exam.store, n));
}

void ResultWindow::paintAll()
{
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n)
        paintCell(n);
}

void ResultWindow::redo()
{
    if (m_exam.session->isTimeUp())
        return;
    hide();
    m_exam.session->setReminderVisible(true);
    ExamFlow::bringPageForward(m_exam);
}

void ResultWindow::review()
{
    hide();
    ExamSession &session = *m_exam.session;
    session.setAnalysisButtonsVisible(true);
    session.setHandInLeaves(true);
    session.setReminderVisible(false);
    ExamFlow::bringPageForward(m_exam);
}

void ResultWindow::quit()
{
    hide();
    ExamFlow::quitExamination(m_exam);
}

void ResultWindow::closeByBox()
{
    hide();
    ExamFlow::bringPageForward(m_exam);
}
