#pragma once

#include "types.h"

#include <QFrame>
#include <QHash>
#include <QRect>

#include <array>

class AnswerPanel;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// Where a question is read and answered: the question text, the answer controls, the
// verdict line and the buttons beside them. It knows no examination: the window that
// holds it shows a question on it and acts on its signals, so the examination pages and
// the practice pages share it.
class QuestionArea : public QFrame
{
    Q_OBJECT

public:
    // A guarded text box offers no copy command; an editable one is a plain text box.
    enum class TextBox { Guarded, Editable };

    struct Design {
        SectionKind kind = SectionKind::SingleChoice;
        TextBox textBox = TextBox::Guarded;
        // Places in twips, measured from the area, and object names, by role: "text",
        // "options", "previous", "next", "feedback", and the optional "mark" and
        // "analysis", which are built only where they have a place. "option0" … "option3"
        // place and name the answer buttons and "letter0" … "letter3" their letters, inside
        // "options"; these are named whether they have a place or not.
        QHash<QString, QRect> places;
        QHash<QString, QString> names;
        qreal feedbackPoints = 15.75;
        bool feedbackBold = false;
        // The text box grows to show its whole text, into the room the answers leave
        // free below them, and the answers move down by as much; otherwise it scrolls.
        bool textGrows = false;
    };

    // The roles an area can place; every other role belongs to the window around it.
    static const QStringList &roles();

    QuestionArea(const Design &design, QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }
    AnswerPanel *answers() const { return m_answers; }
    QScrollArea *optionsView() const { return m_options; }
    QCheckBox *markBox() const { return m_mark; }
    QLabel *feedback() const { return m_feedback; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *analysisButton() const { return m_analysis; }

    // Shows a question with an answer and a mark that are not the candidate's new ones,
    // and an empty verdict line.
    void showQuestion(const QString &text, const std::array<QString, 4> &options, const QString &answer = {},
                      bool marked = false);
    void setVerdict(const QString &verdict);
    // The verdict line's font; a lone "×" is drawn as large as "√" would be in it.
    void setFeedbackFont(const QFont &font);

Q_SIGNALS:
    void answered(const QString &answer);
    void markClicked(bool marked);
    void previousClicked();
    void nextClicked();
    void analysisClicked();

private:
    QPushButton *addButton(const Design &design, const QString &role, const QString &text);
    // The height the text box needs to show its text whole.
    int textHeight() const;
    void fitText();

    const bool m_textGrows;
    const QRect m_textPlace;
    const QRect m_optionsPlace;
    QPlainTextEdit *const m_text;
    AnswerPanel *const m_answers;
    QScrollArea *const m_options;
    QCheckBox *m_mark = nullptr;
    QLabel *m_feedback = nullptr;
    QFont m_feedbackFont;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_analysis = nullptr;
};
