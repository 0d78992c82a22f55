#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class AppWindow;

// Every window is reached through its id. The first touch creates the window and runs its
// load step; it stays until unloaded, and the next touch creates a fresh one.
class WindowRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<AppWindow *()>;

    // Whatever is still loaded when the program ends goes with the registry, while the
    // objects the windows use are still there.
    ~WindowRegistry() override;

    void add(const QString &id, Factory factory);
    // Every id the registry can load, sorted.
    QStringList ids() const;

    // The loaded window, loading it first when it is not (nullptr, with a warning, for an
    // unknown id).
    AppWindow *touch(const QString &id);
    template<class T>
    T *touchAs(const QString &id) { return qobject_cast<T *>(touch(id)); }

    // The window if it is loaded, without loading it.
    AppWindow *find(const QString &id) const;
    template<class T>
    T *findAs(const QString &id) const { return qobject_cast<T *>(find(id)); }
    bool isLoaded(const QString &id) const { return find(id) != nullptr; }

    void show(const QString &id);
    void hide(const QString &id);
    // Hides and destroys the window; nothing happens when it is not loaded.
    void unload(const QString &id);

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<AppWindow>> m_loaded;
};
