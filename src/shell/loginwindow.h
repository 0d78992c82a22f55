#pragma once

#include "appwindow.h"

class QLineEdit;
class ShellContext;

// The simulated login of the examination road: the ticket and id numbers of the settings
// lead on to the candidate notice.
class LoginWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form12");

    explicit LoginWindow(ShellContext &context);

    QLineEdit *ticketField() const { return m_ticket; }
    QLineEdit *idField() const { return m_id; }

    void logIn();
    void reset();

protected:
    // The login has no way back of its own; closing it returns to the subject choice.
    void closeByBox() override;

private:
    ShellContext &m_shell;
    QLineEdit *const m_ticket;
    QLineEdit *const m_id;
};
