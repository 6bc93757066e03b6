#pragma once
// Flights found by name in one pass: each name's flights in file order, each taken once.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class FlightNameIndex {
public:
    // names[i] is the name of flight i; with ignoreCase, letter case does not count.
    FlightNameIndex(const QStringList& names, bool ignoreCase);

    // The first flight of this name not taken yet (taken[i] true), which is then marked
    // taken; -1 when there is none. A walk resumes where the last one for the name ended,
    // so taking every flight costs one pass whatever the order of the names asked.
    int Take(const QString& name, QList<bool>& taken);

private:
    QString Key(const QString& name) const { return ignoreCase_ ? name.toCaseFolded() : name; }

    bool ignoreCase_;
    QHash<QString, int> first_;  // the first flight of each name not known to be taken
    QList<int> next_;            // the next flight of the same name, -1 after the last
};
