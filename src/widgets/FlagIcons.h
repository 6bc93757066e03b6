#pragma once
// The flag images of the flight list, one per country name of the squadron table that
// the program knows (letter case counts: "nl" and "NL" are two flags).
#include <QIcon>
#include <QString>
#include <QStringList>

// The 22 keys, in the order the flag lists show them.
const QStringList& FlagKeys();
// The flag of key; a null icon when key has none.
QIcon FlagIcon(const QString& key);
// The flag of a country of the squadron table: its own, the neutral flag for a country
// the program has none for (an add-on air force), no icon for an empty name.
QIcon CountryFlag(const QString& countryName);
