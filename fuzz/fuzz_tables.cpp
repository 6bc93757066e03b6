// The reference-table loaders over any file content: the first byte picks the table, the
// rest is its file in a program folder of its own; every loader runs and the lookups
// that use the rows are asked for each of them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/ScriptedPrompts.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/SquadronTables.h"
#include "services/reference/StationaryTable.h"

namespace {
// The first input byte, taken modulo the count of these names, picks the file to write: byte 0
// gives the aircraft table and byte 9 the squadron table (9 % 7 = 2).
const char* const kTables[] = {"ZEV_Aircraft.txt",  "ZEV_Weapons.txt", "ZEV_Squadron.txt",
                               "ZEV_Countries.txt", "ZEV_Maps.txt",    "ZEV_DF.txt",
                               "ZEV_Stationary.txt"};
constexpr int kTableCount = int(sizeof(kTables) / sizeof(kTables[0]));
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder serves every input of the run, since it is static.
    static QTemporaryDir folder;
    // An empty input has no first byte to pick a table with.
    if (size == 0) return 0;
    AppPaths paths;
    paths.AppFolder = paths.DataFolder = folder.path();
    // Every table file is removed first, so a file written for an earlier input does not reach
    // this input's loaders.
    for (const char* name : kTables) QFile::remove(QDir(folder.path()).filePath(name));
    QFile file(QDir(folder.path()).filePath(kTables[data[0] % kTableCount]));
    if (!file.open(QIODevice::WriteOnly)) return 0;
    // The bytes after the picking byte are the file; a one-byte input leaves it empty.
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();

    ReferenceTables tables;
    ErrorLog log;
    ScriptedPrompts prompts;
    // Each loader runs whichever file was written, so all but one meet a missing file.
    LoadAircraftArray(tables, paths, log, prompts);
    LoadRegiments(tables, paths, log);
    LoadAC(tables, paths, log);
    LoadMaps(tables, paths, log);
    ReadDogFight(tables, paths, log);
    LoadStationary(tables, paths, log);
    if (const auto weapons = ReadWeaponsFile(paths)) {
        QStringList list;
        BuildWeaponList(*weapons, "I_16TYPE24", list);
    }
    for (const AircraftRecord& row : tables.AircraftTable) {
        FindAircraftIndex(tables, row.ClassName);
        GetPlaneName(tables, row.ClassName);
        GetIntPlaneName(tables, row.DisplayName);
    }
    for (const SquadronCountryRecord& country : tables.SquadronTable)
        for (const RegimentRecord& regiment : country.Regiments) {
            // The group lookups are asked with the regiment code followed by "00", so a code "ABC"
            // gives "ABC00".
            const QString wing = regiment.Code + "00";
            GetUserDatabyGroup(tables, wing);
            GetArmyByGroup(tables, wing);
            GetCountryByGroup(tables, wing);
            GetCntyNameByGroup(tables, wing);
            GetColorByGroup(tables, wing);
        }
    // Each lookup is asked with a key taken from the rows just loaded.
    for (const MapRecord& map : tables.MapTable) GetMapName(tables, map.MapKey);
    for (const StationaryRecord& row : tables.StationaryTable) {
        StationaryClass(tables, row.Name);
        StationaryName(tables, row.ClassName);
    }
    return 0;
}
