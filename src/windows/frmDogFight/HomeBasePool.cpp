/*
 * Keeps the pool's Location flags and a base's AircraftList in step. ShowBaseRows derives the
 * flags and both lists' texts from a base. MoveSelected changes the flags and rebuilds the base's
 * list from them. IsDefaultAircraftSet compares shown rows with the pool's non-reserve rows. Base
 * entries are matched to pool rows by class name, and list texts by display name.
 */
#include "windows/frmDogFight/HomeBasePool.h"

namespace homebases {

namespace {

// Red goes into the lowest byte, then green, then blue, so Rgb(192, 0, 0) is 0x0000C0.
constexpr ColorRef Rgb(int r, int g, int b) { return ColorRef(r | (g << 8) | (b << 16)); }
constexpr ColorRef kButtonFace = 0x8000000F;

bool PoolHasClass(const QList<DogfightRecord>& pool, const QString& className) {
    for (const DogfightRecord& row : pool)
        if (row.MissionName.compare(className, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

const QStringList& ArmyNames() {
    static const QStringList names{"None",    "Red",     "Blue",    "Green",  "Gold",    "Purple",
                                   "Aqua",    "Maroon",  "Navy",    "Emerald", "Olive",  "Magenta",
                                   "Teal",    "Orange",  "Turquoise", "Brown", "Salad"};
    return names;
}

ColorRef ArmyColor(int army) {
    static const ColorRef colours[kArmyCount] = {
        kButtonFace,        Rgb(192, 0, 0),   Rgb(0, 0, 192),    Rgb(0, 162, 0),   Rgb(192, 192, 0),
        Rgb(192, 0, 192),   Rgb(0, 192, 192), Rgb(128, 0, 0),    Rgb(0, 0, 128),   Rgb(0, 64, 0),
        Rgb(89, 128, 12),   Rgb(128, 0, 128), Rgb(0, 128, 128),  Rgb(231, 101, 26), Rgb(0, 163, 157),
        Rgb(140, 102, 54),  Rgb(64, 128, 64)};
    // The index is checked before the table is read, so -1 or 17 give 0.
    return army >= 0 && army < kArmyCount ? colours[army] : 0;
}

QString MarkPoolAircraft(QList<DogfightRecord>& pool, const QString& className, const QString& flag) {
    for (DogfightRecord& row : pool) {
        if (row.MissionName.compare(className, Qt::CaseInsensitive) == 0) {
            row.Location = flag;
            return row.DisplayName;
        }
    }
    return {};
}

BaseRows ShowBaseRows(QList<DogfightRecord>& pool, const BornPlaceRecord& base) {
    BaseRows rows;
    if (base.AircraftList.isEmpty()) {
        for (DogfightRecord& row : pool) {
            // With an empty list, each row without the Reserve flag stands at the base, in pool
            // order.
            row.Location = row.Reserve ? "R" : "A";
            if (!row.Reserve) rows.AtBase << row.DisplayName;
        }
    } else {
        for (DogfightRecord& row : pool) row.Location = "R";
        for (const QString& entry : base.AircraftList) {
            // Each entry marks only the first matching row and adds its name once, so a base that
            // lists one class twice shows that name twice.
            if (PoolHasClass(pool, entry))
                rows.AtBase << MarkPoolAircraft(pool, entry, "A");
            else
                rows.AtBase << entry;  // unknown to the pool: shown by its class name
        }
        // This pass compares class names exactly and marks every row of a listed class. A second
        // pool row of the same class therefore leaves the reserve without being listed at the
        // base.
        for (DogfightRecord& row : pool)
            if (base.AircraftList.contains(row.MissionName)) row.Location = "A";
    }
    for (const DogfightRecord& row : pool)
        if (row.Location == "R") rows.Reserve << row.DisplayName;
    return rows;
}

void MoveSelected(QList<DogfightRecord>& pool, BornPlaceRecord& base, const QStringList& selectedTexts,
                  const QString& flag) {
    QStringList dropped;
    for (const QString& text : selectedTexts) {
        bool found = false;
        for (DogfightRecord& row : pool) {
            if (row.DisplayName == text) {
                row.Location = flag;
                found = true;
                break;
            }
        }
        // A text that no pool row shows is a class name the pool lacks, listed at the base by
        // name. Moving it to the reserve records it, so the rebuild below leaves it out.
        if (!found && flag == "R") dropped << text;
    }
    QStringList list;
    for (const DogfightRecord& row : pool)
        if (row.Location == "A") list << row.MissionName;
    // Classes the pool does not know are not the pool's to take away: they stay unless
    // their own row was moved out.
    for (const QString& entry : base.AircraftList)
        if (!PoolHasClass(pool, entry) && !dropped.contains(entry) && !list.contains(entry))
            list << entry;
    base.AircraftList = list;
}

bool IsDefaultAircraftSet(const QList<DogfightRecord>& pool, const QStringList& baseRows) {
    QStringList defaults;
    for (const DogfightRecord& row : pool)
        if (!row.Reserve) defaults << row.DisplayName;
    // The comparison keeps order: the same names in another order do not count as the default set.
    return !defaults.isEmpty() && defaults == baseRows;
}

}  // namespace homebases
