#pragma once

#include "appwindow.h"

class ClickLabel;
class ShellContext;
class QRadioButton;

// Training or examination mode.
class ModeChooser : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form21");

    explicit ModeChooser(ShellContext &context);
    void load() override;

    QRadioButton *trainingOption() const { return m_training; }
    QRadioButton *examOption() const { return m_exam; }
    ClickLabel *description() const { return m_description; }

    void confirm();
    void goBack();

protected:
    void closeByBox() override { goBack(); }

private:
    void showDescription();

    ShellContext &m_shell;
    QRadioButton *const m_training;
    QRadioButton *const m_exam;
    ClickLabel *const m_description;
};
