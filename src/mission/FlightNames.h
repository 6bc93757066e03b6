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

    // The index over names already case-folded (CaseFolded), for a caller that has them:
    // it takes no copy of them, and TakeFolded looks up a folded name without one.
    static FlightNameIndex OfFoldedNames(const QStringList& foldedNames);

    // The first flight of this name not taken yet (taken[i] true), which is then marked
    // taken; -1 when there is none. A walk resumes where the last one for the name ended,
    // so taking every flight costs one pass whatever the order of the names asked.
    int Take(const QString& name, QList<bool>& taken);
    // The same for a name as the index compares it (case-folded when letter case does
    // not count).
    int TakeFolded(QStringView key, QList<bool>& taken);

private:
    FlightNameIndex() = default;
    void IndexKeys();

    bool ignoreCase_ = false;
    QStringList keys_;           // the names as compared; first_ looks into them
    QHash<TextKey, int> first_;  // the first flight of each name not known to be taken
    QList<int> next_;            // the next flight of the same name, -1 after the last
};
