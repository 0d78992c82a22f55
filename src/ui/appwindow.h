#pragma once

#include <QWidget>

class AppContext;

// A screen of the program. It is created by the window registry on first touch, which then
// runs load() once; it lives until the registry unloads it.
class AppWindow : public QWidget
{
    Q_OBJECT

public:
    AppWindow(AppContext &context, const QString &id, QWidget *parent = nullptr);

    QString id() const { return objectName(); }

    // The screen's own load step, run once per loading.
    virtual void load() {}

protected:
    // What the window's close box does. The default only unloads the window; screens
    // that lead somewhere take their own way back, so the program never runs on without
    // a visible window.
    virtual void closeByBox();

    // Asks the registry to unload this window; safe from inside its own handlers.
    void unloadSelf();

    void closeEvent(QCloseEvent *event) override;

    AppContext &m_context;

private:
    bool m_unloading = false;
    friend class WindowRegistry;
};
