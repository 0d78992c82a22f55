#include "examflow.h"

#include "analysiswindow.h"
#include "examcontext.h"
#include "examsession.h"
#include "grading.h"
#include "messageservice.h"
#include "paperlayout.h"
#include "paperstart.h"
#include "questionpage.h"
#include "resultwindow.h"
#include "timenotice.h"
#include "windowregistry.h"

namespace ExamFlow {

QuestionPage *pageFor(ExamContext &context, int n)
{
    return context.windows->touchAs<QuestionPage>(context.session->pageOf(n));
}

QuestionPage *visiblePage(ExamContext &context)
{
    for (const QString &id : context.session->pages().pages()) {
        auto *page = context.windows->findAs<QuestionPage>(id);
        if (page && page->isVisible())
            return page;
    }
    return nullptr;
}

void moveTo(ExamContext &context, int n)
{
    if (!context.session->isActive() || n < 1 || n > PaperLayout::QuestionCount)
        return;
    QuestionPage *to = pageFor(context, n);
    AnalysisWindow::close(context);
    QuestionPage *from = visiblePage(context);
    context.store.setCurrentQuestion(n);
    to->enterQuestion(n);
    if (from && from != to)
        from->hide();
    to->show();
    to->raise();
    to->activateWindow();
}

void previous(ExamContext &context)
{
    const int n = context.store.currentQuestion();
    if (n <= 1) {
        // The first question is shown afresh before the hint, as any move shows it.
        moveTo(context, 1);
        context.messages->show(visiblePage(context), QStringLiteral("提示"), QStringLiteral("请单击“下一题”按钮！"));
        return;
    }
    moveTo(context, n - 1);
}

void next(ExamContext &context)
{
    moveTo(context, qMin(context.store.currentQuestion() + 1, PaperLayout::QuestionCount));
}

void openSection(ExamContext &context, SectionKind kind)
{
    moveTo(context, PaperLayout::section(context.session->subject(), kind).first);
}

void handInOrLeave(ExamContext &context)
{
    if (context.session->handInLeaves())
        leave(context);
    else
        handIn(context);
}

void handIn(ExamContext &context)
{
    ExamSession &session = *context.session;
    if (session.isTimeUp())
        return;
    session.recordGrade(Grading::gradePaperTenths(session.subject(), session.sheet(), context.store),
                        Grading::correctQuestions(session.sheet(), context.store));
    context.windows->show(ResultWindow::Id);
}

void leave(ExamContext &context)
{
    context.windows->show(context.session->pages().leaveTo);
    PaperStart::leavePaper(context);
}

void timeUp(ExamContext &context)
{
    context.messages->show(visiblePage(context), QString(), QStringLiteral("时间已到，考试结束！"));
    // No answer may change once the time is over: every page of the paper goes.
    for (const QString &id : context.session->pages().pages()) {
        if (AppWindow *page = context.windows->find(id))
            page->hide();
    }
    AnalysisWindow::close(context);
    handIn(context);
    context.session->endTime();
}

void quitExamination(ExamContext &context)
{
    const QString quitTo = context.session->pages().quitTo;
    PaperStart::leavePaper(context);
    context.windows->show(quitTo);
}

void closePage(ExamContext &context)
{
    if (!context.session->isActive()) {
        leave(context);
        return;
    }
    const auto answer = context.messages->show(visiblePage(context), QStringLiteral("提示"),
                                               QStringLiteral("现在退出，本套试题的作答将不被保留。确定退出吗？"),
                                               MessageService::Buttons::YesNo, MessageService::Icon::Question);
    if (answer != MessageService::Answer::Yes)
        return;
    if (context.mode == PracticeMode::ExamMode)
        quitExamination(context);
    else
        leave(context);
}

void bringPageForward(ExamContext &context)
{
    if (!context.session->isActive() || visiblePage(context))
        return;
    // Back on the single-choice page: on the question the candidate left there, if any.
    const int n = context.store.currentQuestion();
    const bool single = n >= 1 && PaperLayout::kindOf(context.session->subject(), n) == SectionKind::SingleChoice;
    moveTo(context, single ? n : 1);
}

} // namespace ExamFlow

ExamClock::ExamClock(ExamContext &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    Countdown &countdown = context.session->countdown();
    connect(m_timer, &QTimer::timeout, &countdown, &Countdown::tick);
    connect(&countdown, &Countdown::runningChanged, m_timer, [this](bool running) {
        if (running)
            m_timer->start();
        else
            m_timer->stop();
    });
    connect(&countdown, &Countdown::fiveMinutesLeft, this,
            [this] { m_context.windows->show(TimeNotice::Id); });
    connect(&countdown, &Countdown::timeUp, this, [this] { ExamFlow::timeUp(m_context); });
}
