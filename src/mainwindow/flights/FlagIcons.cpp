#include "mainwindow/flights/FlagIcons.h"

#include <QFile>

// Outside any namespace, as Q_INIT_RESOURCE requires. The resources live in a static
// library, so they must be registered by name before the first use.
static void InitFlagResources() { Q_INIT_RESOURCE(flags); }

const QStringList& FlagKeys() {
    static const QStringList keys = {"Finland", "Neutral", "None",      "IJN",   "France", "Germany",
                                     "Hungary", "Italy",   "RAF",       "IJA",   "USSR",   "nl",
                                     "Romanian", "RN",     "RAAF",      "RNZAF", "Poland", "NL",
                                     "Slovakian", "USMC",  "USN",       "USAAF"};
    return keys;
}

QIcon FlagIcon(const QString& key) {
    static const bool registered = (InitFlagResources(), true);
    Q_UNUSED(registered);
    if (!FlagKeys().contains(key)) return {};
    return QIcon(":/flags/" + key);
}
