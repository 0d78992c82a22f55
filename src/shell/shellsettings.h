#pragma once

#include <QString>

class QSettings;

// Values that belong to the installation rather than to the code: the simulated login's
// accepted numbers (also shown on screen) and the maker's links.
struct ShellSettings
{
    QString ticketNumber = QStringLiteral("27364810592");
    QString idNumber = QStringLiteral("482615307294168352");
    QString webAddress = builtInWebAddress();
    QString mailAddress = builtInMailAddress();

    // The maker's addresses the build was configured with, the same the package names.
    static QString builtInWebAddress();
    static QString builtInMailAddress();

    // Defaults overridden by whatever the settings hold.
    static ShellSettings fromSettings(const QSettings &settings);
};
