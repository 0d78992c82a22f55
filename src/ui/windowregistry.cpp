#include "windowregistry.h"

#include "appwindow.h"

#include <utility>

WindowRegistry::~WindowRegistry()
{
    const auto loaded = std::exchange(m_loaded, {});
    for (const QPointer<AppWindow> &window : loaded)
        delete window.data();
}

void WindowRegistry::add(const QString &id, Factory factory)
{
    m_factories.insert(id, std::move(factory));
}

QStringList WindowRegistry::ids() const
{
    QStringList result = m_factories.keys();
    result.sort();
    return result;
}

AppWindow *WindowRegistry::find(const QString &id) const
{
    return m_loaded.value(id).data();
}

AppWindow *WindowRegistry::touch(const QString &id)
{
    if (AppWindow *window = find(id))
        return window;
    const auto factory = m_factories.constFind(id);
    if (factory == m_factories.cend()) {
        // A typo in an id would otherwise only show as a window that never opens.
        qWarning("No window is registered as %s", qUtf8Printable(id));
        return nullptr;
    }
    AppWindow *window = (*factory)();
    m_loaded.insert(id, window);
    window->load();
    return window;
}

void WindowRegistry::show(const QString &id)
{
    if (AppWindow *window = touch(id)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void WindowRegistry::hide(const QString &id)
{
    if (AppWindow *window = touch(id))
        window->hide();
}

void WindowRegistry::unload(const QString &id)
{
    AppWindow *window = m_loaded.take(id).data();
    if (!window)
        return;
    window->m_unloading = true;
    window->hide();
    // The window may be unloading itself from one of its own handlers.
    window->deleteLater();
}
