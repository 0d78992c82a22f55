#pragma once

#include "paperlayout.h"
#include "types.h"

#include <QList>
#include <QString>

#include <array>

struct QuestionRecord
{
    int number = 0;
    QString stem;                   // for a case question: case text, requirement, sub-question
    std::array<QString, 4> options; // empty for true/false questions
    QString key;
    QString analysis;

    bool operator==(const QuestionRecord &) const = default;
};

struct Paper
{
    Subject subject = Subject::AccountingPractice;
    QString name;
    std::array<QuestionRecord, PaperLayout::QuestionCount + 1> questions; // index = question number, 0 unused
    QList<QPair<int, int>> cases;             // first and last question of each case

    const QuestionRecord &question(int n) const { return questions[n]; }
};
