#pragma once
// The home-base editor's rules, without a window: which aircraft of the dogfight pool
// stand at a base and which in the reserve, moving them between the two, and the army
// colours. The pool is the application's DogfightTable: these routines set its Location
// flags ("A" at the base on show, "R" in the reserve) and add rows for aircraft that
// the bases list and the pool lacks; they change no other field. The two lists' rows are
// pool rows (their indexes), so two rows with the same text stay apart.
//
// A base's AircraftList holds the lines of its section as the game writes them: the
// aircraft's home-base name, optionally followed by a count and load-outs, and lines
// starting with "+" that carry more load-outs of the aircraft above. Entries match pool
// rows by that name (MissionName), ignoring letter case. An empty list is the default set:
// every pool row without the Reserve flag.
//
// Nothing here fails: an unknown army gives black, an unknown class an empty text.
#include <QList>
#include <QString>
#include <QStringList>

#include "mission/MissionRecord.h"
#include "services/DialogService.h"
#include "services/reference/ReferenceTables.h"

namespace homebases {

inline constexpr int kArmyCount = 17;

// The colour list's entries, "None" (0) to "Salad" (16).
const QStringList& ArmyNames();
// The swatch colour of an army index: the button face for 0, black for any index outside
// 0-16.
ColorRef ArmyColor(int army);

// Sets Location of the first pool row whose MissionName equals className ignoring letter
// case and returns that row's DisplayName; "" when no row matches.
QString MarkPoolAircraft(QList<DogfightRecord>& pool, const QString& className,
                         const QString& flag);

// The aircraft an entry of a base's list names: its first word.
QString EntryAircraft(const QString& entry);
// Index of the first pool row whose MissionName equals aircraft ignoring letter case; -1.
int PoolIndex(const QList<DogfightRecord>& pool, const QString& aircraft);

// Appends a reserve row (named by the aircraft itself) for every aircraft of the bases'
// lists that the pool lacks, so that it can leave a base and come back like any other.
void AddUnlistedAircraft(QList<DogfightRecord>& pool, const QList<BornPlaceRecord>& bases);

// The pool rows of the two aircraft lists for a base, in the order shown.
struct BaseRows {
    QList<int> AtBase;
    QList<int> Reserve;
};

// Sets every pool row's Location for base and gives the two lists' rows.
BaseRows ShowBaseRows(QList<DogfightRecord>& pool, const BornPlaceRecord& base);

// Moves the given pool rows (the selected rows of one list) to flag's side and rebuilds
// the base's AircraftList: the aircraft that stay keep their place and their lines as
// written (count, load-outs, "+" lines); those new to the base follow in pool order,
// each written by its MissionName.
void MoveSelected(QList<DogfightRecord>& pool, BornPlaceRecord& base,
                  const QList<int>& selectedRows, const QString& flag);

// True when the two lists of pool rows hold the same rows, in any order.
bool SameAircraft(QList<int> a, QList<int> b);

// True when the base rows are exactly the pool rows without the Reserve flag, in pool
// order; false when the pool has no such row.
bool IsDefaultAircraftSet(const QList<DogfightRecord>& pool, const QList<int>& baseRows);

}  // namespace homebases
