#include "application.h"

#include "appcontext.h"
#include "appwindow.h"
#include "examsession.h"
#include "mainmenu.h"
#include "messageservice.h"
#include "practicecontent.h"
#include "ui.h"
#include "windowlist.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QTimer>

int runApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tessivo"));
    QApplication::setOrganizationName(QStringLiteral("Tessivo"));
    Ui::installFonts();
    Ui::installTranslations(app);

    const bool selfTest = QApplication::arguments().contains(QStringLiteral("--self-test"));

    AppContext context;
    DialogMessageService messages;
    ExamSession session;
    const PracticeContent practice;
    WindowRegistry windows;
    context.settings = ShellSettings::fromSettings(QSettings());
    context.messages = &messages;
    context.windows = &windows;
    context.session = &session;
    context.practice = &practice;
    context.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    registerWindows(context);

    windows.show(MainMenu::Id);
    if (selfTest) {
        AppWindow *menu = windows.find(MainMenu::Id);
        QTimer::singleShot(0, &app, [menu] { QApplication::exit(menu && menu->isVisible() ? 0 : 1); });
    }
    return app.exec();
}
