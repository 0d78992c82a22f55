#include "appwindow.h"

#include "appcontext.h"
#include "screen.h"
#include "windowregistry.h"

#include <QCloseEvent>

AppWindow::AppWindow(AppContext &context, const QString &id, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(id);
    // The task bar and the window switcher show the menu entry's icon for every window.
    setWindowIcon(Screen::programIcon());
}

void AppWindow::closeByBox()
{
    unloadSelf();
}

void AppWindow::unloadSelf()
{
    m_context.windows->unload(id());
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    // A window being unloaded is on its way out already; only the candidate's close runs
    // the way back.
    if (m_unloading) {
        event->accept();
        return;
    }
    event->ignore();
    closeByBox();
}
