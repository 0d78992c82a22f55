#pragma once

#include "paperlayout.h"
#include "types.h"

#include <QObject>
#include <QString>

#include <array>

// The candidate's answers of one paper: per question the answer now chosen and whether it
// is marked. Everything the grid and the grading show is derived from these two.
class AnswerSheet : public QObject
{
    Q_OBJECT

public:
    explicit AnswerSheet(QObject *parent = nullptr);

    QString answer(int n) const { return m_answers.at(n); }
    bool isMarked(int n) const { return m_marked.at(n); }
    bool isAnswered(int n) const { return !m_answers.at(n).isEmpty(); }

    // An empty answer is no answer: the question is unanswered again.
    void setAnswer(int n, const QString &answer);
    void setMarked(int n, bool marked);
    void clear();

    // The cell's back colour (0x00BBGGRR): marked wins over answered, answered over unvisited.
    quint32 cellColor(int n) const;

Q_SIGNALS:
    void changed(int n);
    void cleared();

private:
    // By question number, 1 to the paper's last; 0 is no question.
    std::array<QString, PaperLayout::QuestionCount + 1> m_answers;
    std::array<bool, PaperLayout::QuestionCount + 1> m_marked{};
};
