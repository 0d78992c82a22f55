#pragma once

#include "appwindow.h"
#include "types.h"

class QLabel;
class QLineEdit;
class QTimer;

// The examination road: subject (Form70), simulated login (Form12) and candidate notice
// (Form14), whose first tick starts paper 1 of the subject.
class ExamSubjectChooser : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form70");

    explicit ExamSubjectChooser(AppContext &context);

    void choose(Subject subject);
    void goBack();

protected:
    void closeByBox() override { goBack(); }
};

class LoginWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form12");

    explicit LoginWindow(AppContext &context);

    QLineEdit *ticketField() const { return m_ticket; }
    QLineEdit *idField() const { return m_id; }

    void logIn();
    void reset();

protected:
    // The login has no way back of its own; closing it returns to the subject choice.
    void closeByBox() override;

private:
    QLineEdit *const m_ticket;
    QLineEdit *const m_id;
};

class CandidateNotice : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form14");

    explicit CandidateNotice(AppContext &context);

    static QString subjectLine(Subject subject);

    QString subjectLine() const;
    void setSubjectLine(const QString &text);
    QTimer *timer() const { return m_timer; }

    // The first tick: the examination starts and the notice closes.
    void tick();

protected:
    void closeByBox() override;

private:
    QLabel *const m_subjectLine;
    QTimer *const m_timer;
};
