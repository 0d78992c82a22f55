#include "answersheet.h"

#include "questionstate.h"

AnswerSheet::AnswerSheet(QObject *parent)
    : QObject(parent)
{
}

void AnswerSheet::setAnswer(int n, const QString &answer)
{
    Q_ASSERT(n >= 1 && n <= PaperLayout::QuestionCount);
    if (m_answers[n] == answer)
        return;
    m_answers[n] = answer;
    Q_EMIT changed(n);
}

void AnswerSheet::setMarked(int n, bool marked)
{
    Q_ASSERT(n >= 1 && n <= PaperLayout::QuestionCount);
    if (m_marked[n] == marked)
        return;
    m_marked[n] = marked;
    Q_EMIT changed(n);
}

void AnswerSheet::clear()
{
    m_answers = {};
    m_marked = {};
    Q_EMIT cleared();
}

quint32 AnswerSheet::cellColor(int n) const
{
    if (m_marked.at(n))
        return QuestionState::MarkedColor;
    if (isAnswered(n))
        return QuestionState::AnsweredColor;
    return QuestionState::UnvisitedColor;
}
