#pragma once

#include "types.h"

#include <QList>
#include <QStringList>
#include <QRect>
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
    // Where the rows stand, in twips from the panel's top left: each answer row (its
    // button and text) and each option letter. A row whose text needs more room grows
    // and moves the rows below it down by as much; without places the rows stack.
    struct Places {
        QList<QRect> rows;
        QList<QRect> letters;
    };

    // The object names of each answer button (its row and text take the button's name
    // with "_row" and "_text") and of each option letter, as the page's design gives
    // them; a control the names leave out is called by its role, "option0", "letter0"….
    struct Names {
        QStringList buttons;
        QStringList letters;
    };

    AnswerPanel(SectionKind kind, const Places &places = {}, const Names &names = {}, QWidget *parent = nullptr);

    SectionKind kind() const { return m_kind; }
    int buttonCount() const { return int(m_buttons.size()); }
    QAbstractButton *button(int index) const { return m_buttons.at(index); }
    QLabel *optionText(int index) const { return m_texts.at(index); }
    // The row of an option: its button and its text.
    QWidget *row(int index) const { return m_rows.at(index); }
    // The option letter "A." … "D." (null on the true/false pages).
    QLabel *letter(int index) const { return m_letters.value(index); }

    void setOptionTexts(const std::array<QString, 4> &texts);
    // The letters "A." … "D." before the options, for option texts that carry no letter.
    void setLettersShown(bool shown);
    // Shows an answer ("" for none) without it counting as the candidate's.
    void showAnswer(const QString &answer);
    QString answer() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void answered(const QString &answer);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString valueOf(int index) const;
    // "×" as large as "√" in whatever font the panel has.
    void sizeSigns();
    // Places the rows for the given width (only when place is true) and returns the
    // height they take.
    int arrange(int width, bool place) const;

    const SectionKind m_kind;
    Places m_places;
    QList<QAbstractButton *> m_buttons;
    QList<QLabel *> m_texts;
    QList<QWidget *> m_rows;
    QList<QLabel *> m_letters;
    QButtonGroup *m_group = nullptr;
};
