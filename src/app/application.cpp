#include "application.h"

#include "appwindow.h"
#include "mainmenu.h"
#include "messageservice.h"
#include "programparts.h"
#include "screen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QSettings>
#include <QTimer>

void nameProgram()
{
    QApplication::setApplicationName(Screen::ProgramName);
    QApplication::setOrganizationName(Screen::ProgramName);
    // Links the windows to the menu entry, whose name and icon a desktop then shows.
    QGuiApplication::setDesktopFileName(Screen::DesktopFileName);
    // Message boxes and other windows the program does not build itself.
    QApplication::setWindowIcon(Screen::programIcon());
}

int runApplication(QApplication &app)
{
    nameProgram();
    Screen::installFonts();
    Screen::installTranslations(app);

    const bool selfTest = QApplication::arguments().contains(QStringLiteral("--self-test"));

    DialogMessageService messages;
    ProgramParts program(messages);
    program.context.settings = ShellSettings::fromSettings(QSettings());
    program.context.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };

    program.windows.show(MainMenu::Id);
    if (selfTest) {
        AppWindow *menu = program.windows.find(MainMenu::Id);
        QTimer::singleShot(0, &app, [menu] { QApplication::exit(menu && menu->isVisible() ? 0 : 1); });
    }
    return app.exec();
}
