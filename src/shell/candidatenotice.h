#pragma once

#include "appwindow.h"
#include "types.h"

class QLabel;
class ShellContext;
class QTimer;

// The candidate notice of the examination road, whose first tick starts paper 1 of the
// subject.
class CandidateNotice : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form14");

    explicit CandidateNotice(ShellContext &context);

    QString subjectLine() const;
    // The subject whose paper the first tick starts, named on the notice.
    void setSubject(Subject subject);
    QTimer *timer() const { return m_timer; }

    // The first tick: the examination starts and the notice closes.
    void tick();

protected:
    void closeByBox() override;

private:
    ShellContext &m_shell;
    Subject m_subject = Subject::AccountingPractice;
    QLabel *const m_subjectLine;
    QTimer *const m_timer;
};
