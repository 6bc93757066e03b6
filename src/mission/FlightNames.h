#pragma once
// Flights found by name in one pass: each name's flights in file order, each taken once.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "mission/TextKey.h"

class FlightNameIndex {
public:
    // names[i] is the name of flight i; with ignoreCase, letter case does not count.
    FlightNameIndex(const QStringList& names, bool ignoreCase);

    // The first flight of this name not taken yet (taken[i] true), which is then marked
    // taken; -1 when there is none. A walk resumes where the last one for the name ended,
    // so taking every flight costs one pass whatever the order of the names asked.
    int Take(QStringView name, QList<bool>& taken);

private:
    // The same for a name as the index compares it: case-folded (LowerText::Folded) when
    // letter case does not count.
    int TakeFolded(QStringView key, QList<bool>& taken);

    bool ignoreCase_;
    QStringList names_;          // the names, when they are compared as they stand
    QString folded_;             // else the names case-folded, one after another
    QHash<TextKey, int> first_;  // the first flight of each name not known to be taken;
                                 // its keys look into names_ or folded_
    QList<int> next_;            // the next flight of the same name, -1 after the last
};
