#pragma once

#include <QPlainTextEdit>

class QMenu;

// A question or analysis text: a right click shows one inert item instead of the text
// box's own menu, so the text offers no copy command.
class GuardedTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    GuardedTextBox(const QString &guardItem, QWidget *parent = nullptr);

    QMenu *guardMenu() const { return m_menu; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *const m_menu;
};
