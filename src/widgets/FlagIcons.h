#pragma once
// The flag images of the flight list, one per country name of the squadron table that
// the program knows (letter case counts: "nl" and "NL" are two flags). A name without a
// flag gets no icon.
#include <QIcon>
#include <QString>
#include <QStringList>

// The 22 keys, in the order the flag lists show them.
const QStringList& FlagKeys();
// The flag of key; a null icon when key has none.
QIcon FlagIcon(const QString& key);
