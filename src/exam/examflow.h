#pragma once

#include "types.h"

#include <QObject>
#include <QTimer>

class ExamContext;
class QuestionPage;

// How the candidate moves through the examination in progress: between questions and
// pages, handing in, leaving, and what the countdown does at its two moments.
namespace ExamFlow {

// The page of the examination in progress that shows question n (loading it if need be).
QuestionPage *pageFor(ExamContext &context, int n);
// The page of the examination in progress now on screen, if any.
QuestionPage *visiblePage(ExamContext &context);

// Every move: the analysis window closes, n becomes current and is shown with its own
// answer and mark on its section's page, which replaces the page on screen.
void moveTo(ExamContext &context, int n);
void previous(ExamContext &context);
void next(ExamContext &context);
void openSection(ExamContext &context, SectionKind kind);

// The hand-in button: "交卷" grades, "返回" leaves.
void handInOrLeave(ExamContext &context);
void handIn(ExamContext &context);
void leave(ExamContext &context);
void timeUp(ExamContext &context);
void quitExamination(ExamContext &context);
// The close box of a page of the paper in progress: asks first, then leaves as the
// mode's own way out does.
void closePage(ExamContext &context);
// When no page of the examination is on screen, shows its single-choice page.
void bringPageForward(ExamContext &context);

} // namespace ExamFlow

// Drives the countdown once a second and answers its two moments.
class ExamClock : public QObject
{
    Q_OBJECT

public:
    explicit ExamClock(ExamContext &context, QObject *parent = nullptr);

    QTimer *timer() const { return m_timer; }

private:
    ExamContext &m_context;
    QTimer *const m_timer;
};
