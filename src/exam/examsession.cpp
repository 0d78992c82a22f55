#include "examsession.h"

#include "paperlayout.h"

ExamSession::ExamSession(QObject *parent)
    : QObject(parent)
{
}

void ExamSession::begin(Subject subject, const PageSet &pages)
{
    m_subject = subject;
    m_pages = pages;
    m_active = true;
    m_sheet.clear();
    m_countdown.reset();
    m_handInLeaves = false;
    m_analysisVisible = true;
    m_reminderVisible = false;
    m_timeUp = false;
    m_scoreTenths = 0;
    m_paintedCorrect.clear();
    Q_EMIT stateChanged();
}

QString ExamSession::pageOf(int n) const
{
    return m_pages.page(PaperLayout::kindOf(m_subject, n));
}

void ExamSession::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_countdown.stop();
    m_sheet.clear();
}

void ExamSession::setHandInLeaves(bool leaves)
{
    m_handInLeaves = leaves;
    Q_EMIT stateChanged();
}

void ExamSession::setAnalysisButtonsVisible(bool visible)
{
    m_analysisVisible = visible;
    Q_EMIT stateChanged();
}

void ExamSession::setReminderVisible(bool visible)
{
    m_reminderVisible = visible;
    Q_EMIT stateChanged();
}

void ExamSession::endTime()
{
    m_timeUp = true;
    m_handInLeaves = true;
    m_reminderVisible = false;
    Q_EMIT stateChanged();
}

void ExamSession::recordGrade(int scoreTenths, const QList<int> &correct)
{
    m_scoreTenths = scoreTenths;
    m_paintedCorrect = correct;
    Q_EMIT stateChanged();
    Q_EMIT graded();
}
