#pragma once

#include "appwindow.h"
#include "pagedesign.h"

class AnswerPanel;
class GuardedTextBox;
class NumberGrid;
class QCheckBox;
class QLabel;
class QPushButton;

// One section page of an examination, configured by its design: the single-choice pages of
// both subjects and the section pages share this class. It paints from the examination
// session and the question store and passes the candidate's actions on.
class QuestionPage : public AppWindow
{
    Q_OBJECT

public:
    QuestionPage(AppContext &context, const PageDesign &design);

    bool holds(int n) const;

    // Puts question n on the page with its own answer, mark and grid, and writes its
    // analysis text; the caller has made n the current question.
    void enterQuestion(int n);

    NumberGrid *grid() const { return m_grid; }
    AnswerPanel *answers() const { return m_answers; }
    GuardedTextBox *questionText() const { return m_text; }
    QCheckBox *markBox() const { return m_mark; }
    QLabel *feedback() const { return m_feedback; }
    QLabel *reminder() const { return m_reminder; }
    QPushButton *handInButton() const { return m_handIn; }
    QPushButton *analysisButton() const { return m_analysis; }
    QStringList clocks() const;

protected:
    void closeByBox() override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addLabel(QWidget *parent, const QString &role, const QString &text = {});
    QWidget *roleWidget(const QString &role) const;
    void buildHeader();
    void buildLeftColumn();
    void buildQuestionPanel();
    void paintCell(int n);
    void paintGrid();
    void showSessionState();
    void showClock();
    void answer(const QString &answer);
    void mark(bool marked);

    const PageDesign m_design;
    NumberGrid *m_grid = nullptr;
    AnswerPanel *m_answers = nullptr;
    GuardedTextBox *m_text = nullptr;
    QCheckBox *m_mark = nullptr;
    QLabel *m_feedback = nullptr;
    QLabel *m_reminder = nullptr;
    QPushButton *m_handIn = nullptr;
    QPushButton *m_analysis = nullptr;
    QList<QLabel *> m_clock;
    int m_shown = 0; // the question on this page, 0 before the first
};
