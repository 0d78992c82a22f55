#pragma once

#include "paperlayout.h"

#include <QString>

#include <array>

// The questions now loaded, indexed by question number 1-61. Whoever wrote an element last
// owns it: a paper writes all of them, the unit and practice sets only the low ones.
class QuestionStore
{
public:
    enum Field { Stem, OptionA, OptionB, OptionC, OptionD, Key, Analysis, FieldCount };
    static constexpr int Size = PaperLayout::QuestionCount + 1;

    QString read(Field field, int number) const;
    void write(Field field, int number, const QString &text);

    QString stem(int n) const { return read(Stem, n); }
    QString option(int n, int index) const { return read(Field(OptionA + index), n); }
    QString key(int n) const { return read(Key, n); }
    QString analysis(int n) const { return read(Analysis, n); }

    // What the analysis window shows for question n.
    QString analysisWindowText(int n) const;

    int currentQuestion() const { return m_current; }
    void setCurrentQuestion(int n) { m_current = n; }

    int writeCount() const { return m_writes; }

private:
    std::array<std::array<QString, Size>, FieldCount> m_fields;
    int m_current = 0;
    int m_writes = 0;
};
