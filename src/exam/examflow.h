#pragma once

#include "types.h"

#include <QObject>
#include <QTimer>

class AppContext;
class QuestionPage;

// How the candidate moves through the examination in progress: between questions and
// pages, handing in, leaving, and what the countdown does at its two moments.
namespace ExamFlow {

// The page of the examination in progress that shows question n (loading it if need be).
QuestionPage *pageFor(AppContext &context, int n);
// The page of the examination in progress now on screen, if any.
QuestionPage *visiblePage(AppContext &context);

// Every move: the analysis window closes, n becomes current and is shown with its own
// answer and mark on its section's page, which replaces the page on screen.
void moveTo(AppContext &context, int n);
void previous(AppContext &context);
void next(AppContext &context);
void openSection(AppContext &context, SectionKind kind);

// The hand-in button: "交卷" grades, "返回" leaves.
void handInOrLeave(AppContext &context);
void handIn(AppContext &context);
void leave(AppContext &context);
void timeUp(AppContext &context);
void quitExamination(AppContext &context);
// The close box of a page of the paper in progress: asks first, then leaves as the
// mode's own way out does.
void closePage(AppContext &context);
// When no page of the examination is on screen, shows its single-choice page.
void bringPageForward(AppContext &context);

} // namespace ExamFlow

// Drives the countdown once a second and answers its two moments.
class ExamClock : public QObject
{
    Q_OBJECT

public:
    explicit ExamClock(AppContext &context, QObject *parent = nullptr);

    QTimer *timer() const { return m_timer; }

private:
    AppContext &m_context;
    QTimer *const m_timer;
};
