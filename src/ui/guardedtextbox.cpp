#include "guardedtextbox.h"

#include <QContextMenuEvent>
#include <QMenu>

GuardedTextBox::GuardedTextBox(const QString &guardItem, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_menu(new QMenu(QStringLiteral("快捷菜单"), this))
{
    m_menu->setObjectName(QStringLiteral("popmenu"));
    m_menu->addAction(guardItem)->setObjectName(QStringLiteral("neirong"));
    setReadOnly(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GuardedTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->popup(event->globalPos());
    event->accept();
}
