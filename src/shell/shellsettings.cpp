#include "shellsettings.h"

#include <QSettings>

QString ShellSettings::builtInWebAddress()
{
    return QStringLiteral(TESSIVO_WEB_ADDRESS);
}

QString ShellSettings::builtInMailAddress()
{
    return QStringLiteral(TESSIVO_MAIL_ADDRESS);
}

ShellSettings ShellSettings::fromSettings(const QSettings &settings)
{
    ShellSettings result;
    const auto read = [&settings](const char *key, QString &value) {
        value = settings.value(QLatin1String(key), value).toString();
    };
    read("login/ticketNumber", result.ticketNumber);
    read("login/idNumber", result.idNumber);
    read("maker/webAddress", result.webAddress);
    read("maker/mailAddress", result.mailAddress);
    return result;
}
