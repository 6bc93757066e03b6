#include "widgets/FlagIcons.h"

#include <QHash>

// Outside any namespace, as Q_INIT_RESOURCE requires. The resources live in a static
// library, so they must be registered by name before the first use.
static void InitFlagResources() { Q_INIT_RESOURCE(flags); }

const QStringList& FlagKeys() {
    static const QStringList keys = {"Finland",   "Neutral", "None", "IJN",   "France", "Germany",
                                     "Hungary",   "Italy",   "RAF",  "IJA",   "USSR",   "nl",
                                     "Romanian",  "RN",      "RAAF", "RNZAF", "Poland", "NL",
                                     "Slovakian", "USMC",    "USN",  "USAAF"};
    return keys;
}

QIcon FlagIcon(const QString& key) {
    // Made once: a list of flights shows the same few flags on every row. The path keeps
    // its extension, or QIcon would look up the file's type by its content. Never freed,
    // so that no pixmap outlives the application object in a static destructor.
    static const auto* icons = [] {
        InitFlagResources();
        auto* made = new QHash<QString, QIcon>;
        for (const QString& k : FlagKeys()) made->insert(k, QIcon(":/flags/" + k + ".png"));
        return made;
    }();
    return icons->value(key);
}

QIcon CountryFlag(const QString& countryName) {
    if (countryName.isEmpty()) return {};
    const QIcon own = FlagIcon(countryName);
    return own.isNull() ? FlagIcon(QStringLiteral("Neutral")) : own;
}
