#include "application.h"

#include "appcontext.h"
#include "appwindow.h"
#include "examsession.h"
#include "examwindows.h"
#include "messageservice.h"
#include "examinationpages.h"
#include "shellwindows.h"
#include "ui.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QTimer>

int runApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tessivo"));
    QApplication::setOrganizationName(QStringLiteral("Tessivo"));
    Ui::installFontSubstitutions();
    QApplication::setFont(Ui::font(Ui::Song, 9));

    const bool selfTest = QApplication::arguments().contains(QStringLiteral("--self-test"));

    AppContext context;
    DialogMessageService messages;
    ExamSession session;
    WindowRegistry windows;
    context.settings = ShellSettings::fromSettings(QSettings());
    context.messages = &messages;
    context.windows = &windows;
    context.session = &session;
    context.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    registerShellWindows(context);
    registerExamWindows(context);
    registerExaminationPages(context);

    windows.show(QStringLiteral("Form59"));
    if (selfTest) {
        AppWindow *menu = windows.find(QStringLiteral("Form59"));
        QTimer::singleShot(0, &app, [menu] { QApplication::exit(menu && menu->isVisible() ? 0 : 1); });
    }
    return app.exec();
}
