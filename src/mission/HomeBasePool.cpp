/*
 * Keeps the dogfight pool's Location flags in step with one home base's aircraft list, and
 * rebuilds that list after aircraft move. Entries groups a list's lines into an aircraft line with
 * its "+" lines, and PoolIndex ties each group to a pool row by name, ignoring letter case.
 * ShowBaseRows sets every row's flag and appends rows for listed aircraft the pool lacks.
 * MoveSelected calls it first, so the order of the base rows it returns is the order the rebuilt
 * list keeps.
 */
#include "mission/HomeBasePool.h"

#include <QHash>
#include <algorithm>

namespace homebases {

namespace {

// Packs red into the low byte, green above it and blue above that: Rgb(192, 0, 0) gives 192.
constexpr ColorRef Rgb(int r, int g, int b) { return ColorRef(r | (g << 8) | (b << 16)); }
constexpr ColorRef kButtonFace = 0x8000000F;

bool IsMoreLoadOuts(const QString& entry) { return entry.startsWith(u'+'); }

// The list's entries, each an aircraft line with the "+" lines after it. A "+" line
// without an aircraft above stands alone.
QList<QStringList> Entries(const QStringList& list) {
    QList<QStringList> entries;
    for (const QString& line : list) {
        // A "+" line at the very top of a list has no entry to join, so it opens its own, which
        // EntryAircraft then names by the whole line.
        if (IsMoreLoadOuts(line) && !entries.isEmpty())
            entries.last() << line;
        else
            entries.append(QStringList{line});
    }
    return entries;
}

}  // namespace

const QStringList& ArmyNames() {
    static const QStringList names{"None", "Red",    "Blue",      "Green",   "Gold",  "Purple",
                                   "Aqua", "Maroon", "Navy",      "Emerald", "Olive", "Magenta",
                                   "Teal", "Orange", "Turquoise", "Brown",   "Salad"};
    return names;
}

ColorRef ArmyColor(int army) {
    static const ColorRef colours[kArmyCount] = {
        kButtonFace,       Rgb(192, 0, 0),   Rgb(0, 0, 192),   Rgb(0, 162, 0),    Rgb(192, 192, 0),
        Rgb(192, 0, 192),  Rgb(0, 192, 192), Rgb(128, 0, 0),   Rgb(0, 0, 128),    Rgb(0, 64, 0),
        Rgb(89, 128, 12),  Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(231, 101, 26), Rgb(0, 163, 157),
        Rgb(140, 102, 54), Rgb(64, 128, 64)};
    return army >= 0 && army < kArmyCount ? colours[army] : 0;
}

QString MarkPoolAircraft(QList<DogfightRecord>& pool, const QString& className,
                         const QString& flag) {
    const int row = PoolIndex(pool, className);
    if (row < 0) return {};
    pool[row].Location = flag;
    return pool[row].DisplayName;
}

QString EntryAircraft(const QString& entry) {
    // A lone "+" line has no aircraft word: it is named by the whole line.
    return IsMoreLoadOuts(entry) ? entry : entry.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

int PoolIndex(const QList<DogfightRecord>& pool, const QString& aircraft) {
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (pool[i].MissionName.compare(aircraft, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void AddUnlistedAircraft(QList<DogfightRecord>& pool, const QList<BornPlaceRecord>& bases) {
    for (const BornPlaceRecord& base : bases) {
        for (const QStringList& entry : Entries(base.AircraftList)) {
            const QString aircraft = EntryAircraft(entry.first());
            // Each append is found by the next PoolIndex call, so an aircraft listed twice or at
            // several bases gets only one row.
            if (PoolIndex(pool, aircraft) < 0)
                pool.append(DogfightRecord{aircraft, aircraft, "R", true});
        }
    }
}

BaseRows ShowBaseRows(QList<DogfightRecord>& pool, const BornPlaceRecord& base) {
    BaseRows rows;
    // An empty list stands for the default set: every row without the Reserve flag is at the base,
    // in pool order.
    if (base.AircraftList.isEmpty()) {
        for (qsizetype i = 0; i < pool.size(); ++i) {
            pool[i].Location = pool[i].Reserve ? "R" : "A";
            if (!pool[i].Reserve) rows.AtBase << int(i);
        }
    } else {
        for (DogfightRecord& row : pool) row.Location = "R";
        // Adding the missing rows first means PoolIndex below always finds a row, never -1. An
        // aircraft with two entries puts its row into AtBase twice.
        AddUnlistedAircraft(pool, {base});
        for (const QStringList& entry : Entries(base.AircraftList)) {
            const int row = PoolIndex(pool, EntryAircraft(entry.first()));
            pool[row].Location = "A";
            rows.AtBase << row;
        }
    }
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (pool[i].Location == "R") rows.Reserve << int(i);
    return rows;
}

void MoveSelected(QList<DogfightRecord>& pool, BornPlaceRecord& base,
                  const QList<int>& selectedRows, const QString& flag) {
    // The rows at the base before the move, in the order shown.
    const QList<int> before = ShowBaseRows(pool, base).AtBase;
    // Selected rows outside the pool are skipped.
    for (int row : selectedRows)
        if (row >= 0 && row < pool.size()) pool[row].Location = flag;
    QHash<int, QStringList> listed;  // pool row -> the lines the base has for it
    for (const QStringList& entry : Entries(base.AircraftList))
        listed[PoolIndex(pool, EntryAircraft(entry.first()))] << entry;
    const auto lines = [&](int row) {
        return listed.value(row, QStringList{pool[row].MissionName});
    };
    QStringList list;
    // Rows that stay keep their shown order. With before [3, 1], row 3 moved to "R" and row 5 to
    // "A", the list becomes row 1's lines, then row 5's lines.
    for (int row : before)
        if (pool[row].Location == "A") list << lines(row);
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (pool[i].Location == "A" && !before.contains(int(i))) list << lines(int(i));
    base.AircraftList = list;
}

// The lists are taken by value, so sorting leaves the caller's lists untouched. Duplicates count:
// [1, 1] differs from [1].
bool SameAircraft(QList<int> a, QList<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool IsDefaultAircraftSet(const QList<DogfightRecord>& pool, const QList<int>& baseRows) {
    QList<int> defaults;
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (!pool[i].Reserve) defaults << int(i);
    // Order matters here: the same rows shown in another order are not the default set.
    return !defaults.isEmpty() && defaults == baseRows;
}

}  // namespace homebases
