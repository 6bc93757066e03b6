/*
 * Reads the OS product name and the system locale's language and territory from Qt.
 */
#include "platform/SystemInfo.h"

#include <QLocale>
#include <QSysInfo>

QString OsVersionName() { return QSysInfo::prettyProductName(); }

QString SystemLanguageName() {
    const QLocale locale = QLocale::system();
    // For example "German (Germany)".
    return QLocale::languageToString(locale.language()) + " (" +
           QLocale::territoryToString(locale.territory()) + ")";
}
