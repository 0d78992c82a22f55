#pragma once

#include "appwindow.h"
#include "pagedesign.h"

class AnswerPanel;
class ExamContext;
class NumberGrid;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// One section page of an examination, configured by its design: the single-choice pages of
// both subjects and the section pages share this class. It paints from the examination
// session and the question store and passes the candidate's actions on.
class QuestionPage : public AppWindow
{
    Q_OBJECT

public:
    QuestionPage(ExamContext &context, const PageDesign &design);

    bool holds(int n) const;

    // Puts question n on the page with its own answer, mark and grid, and writes its
    // analysis text; the caller has made n the current question.
    void enterQuestion(int n);

    const PageDesign &design() const { return m_design; }
    // Null when the design leaves the grid out.
    NumberGrid *grid() const { return m_grid; }
    QuestionArea *area() const { return m_area; }
    AnswerPanel *answers() const;
    QPlainTextEdit *questionText() const;
    QCheckBox *markBox() const;
    QLabel *feedback() const;
    QLabel *reminder() const { return m_reminder; }
    QPushButton *handInButton() const { return m_handIn; }
    QPushButton *analysisButton() const;
    // Hours, minutes and seconds as shown; empty when the design leaves the clock out.
    QStringList clocks() const;
    // Replaces the text of one of the design's header lines.
    void setHeaderText(const QString &role, const QString &text);

protected:
    void closeByBox() override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addLabel(QWidget *parent, const QString &role, const QString &text = {});
    QWidget *roleWidget(const QString &role) const;
    void buildHeader();
    void buildClock();
    void buildLeftColumn();
    void buildQuestionPanel();
    void paintCell(int n);
    void paintGrid();
    void showSessionState();
    void showClock();
    void answer(const QString &answer);
    void mark(bool marked);

    ExamContext &m_exam;
    const PageDesign m_design;
    // What the page's parts stand on: the window, or the frame that holds the whole page.
    QWidget *m_body = this;
    NumberGrid *m_grid = nullptr;
    QuestionArea *m_area = nullptr;
    QLabel *m_reminder = nullptr;
    QPushButton *m_handIn = nullptr;
    QList<QLabel *> m_clock;
    int m_shown = 0; // the question on this page, 0 before the first
};
