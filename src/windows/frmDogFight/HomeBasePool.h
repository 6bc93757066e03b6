#pragma once
// The home-base editor's rules, without a window: which aircraft of the dogfight pool
// stand at a base and which in the reserve, moving them between the two, and the army
// colours. The pool is the application's DogfightTable: these routines set its Location
// flags ("A" at the base on show, "R" in the reserve) and change no other field. A base's
// AircraftList holds class names as written in mission files; empty = the default set
// (every pool row without the Reserve flag).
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
QString MarkPoolAircraft(QList<DogfightRecord>& pool, const QString& className, const QString& flag);

// The rows of the two aircraft lists for a base, in the order shown.
struct BaseRows {
    QStringList AtBase;
    QStringList Reserve;
};

// Sets every pool row's Location for base and gives the two lists' rows. A class of the
// base's list that the pool lacks is shown by its class name, so it stays visible.
BaseRows ShowBaseRows(QList<DogfightRecord>& pool, const BornPlaceRecord& base);

// Moves the rows with the given texts (the selected rows of one list) to flag's side and
// rebuilds the base's AircraftList: the class of every pool row at the base, in pool
// order, then the base's classes that the pool lacks, in their order. Such a class is
// dropped only when its own row is moved to the reserve.
void MoveSelected(QList<DogfightRecord>& pool, BornPlaceRecord& base, const QStringList& selectedTexts,
                  const QString& flag);

// True when the base rows are exactly the DisplayNames of the pool rows without the
// Reserve flag, in pool order; false when the pool has no such row.
bool IsDefaultAircraftSet(const QList<DogfightRecord>& pool, const QStringList& baseRows);

}  // namespace homebases
