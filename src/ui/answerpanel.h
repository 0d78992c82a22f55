#pragma once

#include "types.h"

#include <QWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QLabel;

// The answer controls of a page: four options (one choice or a letter set) or "√"/"×".
// Option texts wrap and are shown whole, literally; only the candidate's clicks answer.
class AnswerPanel : public QWidget
{
    Q_OBJECT

public:
    AnswerPanel(SectionKind kind, QWidget *parent = nullptr);

    SectionKind kind() const { return m_kind; }
    int buttonCount() const { return int(m_buttons.size()); }
    QAbstractButton *button(int index) const { return m_buttons.at(index); }
    QLabel *optionText(int index) const { return m_texts.at(index); }

    void setOptionTexts(const std::array<QString, 4> &texts);
    // The letters "A." … "D." before the options, for option texts that carry no letter.
    void setLettersShown(bool shown);
    // Shows an answer ("" for none) without it counting as the candidate's.
    void showAnswer(const QString &answer);
    QString answer() const;

Q_SIGNALS:
    void answered(const QString &answer);

private:
    QString valueOf(int index) const;

    const SectionKind m_kind;
    QList<QAbstractButton *> m_buttons;
    QList<QLabel *> m_texts;
    QList<QLabel *> m_letters;
    QButtonGroup *m_group = nullptr;
};
