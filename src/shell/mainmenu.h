#pragma once

#include "appwindow.h"

class QPushButton;
class QLabel;
class ShellContext;

// The first window and the hub of the program.
class MainMenu : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form59");

    explicit MainMenu(ShellContext &context);

    QPushButton *button(const QString &objectName) const;

protected:
    void closeByBox() override;

private:
    void endProgram();
    void leaveFor(const QString &target);

    ShellContext &m_shell;
};
