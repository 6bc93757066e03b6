#pragma once
// The reference tables: the game's aircraft with their load-outs, countries, squadrons,
// maps, the dogfight aircraft pool, the game's skin folders and the names of parked
// aircraft. The application object owns one ReferenceTables; the start-up fills it through
// the loaders (AircraftTable.h, SquadronTables.h, StationaryTable.h, PaintSchemes.h) and
// every window reads it through the lookups.
// Lists are zero-based, in file (or folder listing) order.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "services/reference/TableIndex.h"

struct AircraftRecord {
    QString Army;         // "Red" or "Blue"
    QString DisplayName;  // as shown to the user
    QString ClassName;    // as written in mission files, without "air."
    QString SkinFolder;   // key of the aircraft's folder under "PaintSchemes/Skins"
    QString Companion;    // class of the companion flight, or empty
    QStringList Weapons;  // "display name,code" entries
    bool Flyable = false;
    bool NoseArt = false;
};

struct RegimentRecord {
    QString Code;      // a wing name without its last two characters
    QString UserData;  // shown as a tooltip in the flight list
};

struct SquadronCountryRecord {
    QString Army;
    QString CountryCode;
    QString CountryName;  // also the key of the country's flag image
    QList<RegimentRecord> Regiments;
};

struct CountryRecord {
    QString Code;  // as used in the squadron table
    QString Name;
    QString Army;        // "red", "blue", "white"; empty or "z": the aircraft's own side
    QString StaticCode;  // written into stationary-object lines
};

struct MapRecord {
    QString DisplayName;
    QString MapKey;  // the value after MAP in a mission, e.g. "Moscow/load.ini"
};

struct DogfightRecord {
    QString DisplayName;
    QString MissionName;     // as written in a home base's aircraft list
    QString Location = "R";  // "R" reserve pool, "A" at the home base on show
    bool Reserve = false;    // not part of a home base's default aircraft set
};

// A name of a parked aircraft that is no aircraft class (StationaryTable.h).
struct StationaryRecord {
    QString Name;          // as written after "Plane$" in a stationary line
    QString ClassName;     // the aircraft class it stands for
    bool Written = false;  // the game parks that class under this name
};

struct SkinRecord {
    QString FolderKey;   // folder name without "_" and "-"
    QString FolderPath;  // full path, no trailing separator
    QStringList Files;   // "default", then the full paths of the folder's ".bmp" files
};

// Keys of the aircraft table: the first row for each class name (lower case), display
// name as written, and display name in lower case.
struct AircraftKeys {
    TableStamp<AircraftRecord> stamp;
    QHash<QString, int> classes, displayNames, lowerDisplayNames;
};

// The first country and regiment (indexes) for each regiment code, trimmed and in lower case.
struct RegimentKeys {
    TableStamp<SquadronCountryRecord> stamp;
    QHash<QString, std::pair<int, int>> codes;
};

// The first map for each map key, trimmed and in lower case.
struct MapKeys {
    TableStamp<MapRecord> stamp;
    QHash<QString, int> keys;
};

struct ReferenceTables {
    QList<AircraftRecord> AircraftTable;
    QList<CountryRecord> CountryTable;
    QList<SquadronCountryRecord> SquadronTable;
    QList<MapRecord> MapTable;
    QList<DogfightRecord> DogfightTable;
    QList<SkinRecord> SkinTable;
    QList<StationaryRecord> StationaryTable;

    // Set by LoadAC: at least one complete line of the countries file was read.
    bool CountriesRead = false;

    // Built by the loaders (TableIndex.h).
    AircraftKeys aircraftKeys;
    RegimentKeys regimentKeys;
    MapKeys mapKeys;
};

// What a loader tells the start-up: go on, or end the program (its message was shown).
enum class LoadResult { Continue, EndProgram };
