#pragma once
// The aircraft table: loaded once at start-up from "ZEV_Aircraft.txt" and
// "ZEV_Weapons.txt" in the program's folder, then only read. The lookups take the first
// row in table order that matches; a class name matches without regard to letter case,
// as the game reads it, a display name exactly unless said otherwise. An empty table or a
// missing row gives the lookup's default. The loader builds hashes of the names, so a
// lookup does not scan the rows.
#include <QString>
#include <QStringList>
#include <optional>

#include "services/reference/ReferenceTables.h"

struct AppPaths;
class ErrorLog;
class Prompts;

// Fills AircraftTable. Without "ZEV_Weapons.txt" it shows the critical message and returns
// EndProgram (the caller ends the program). Without a readable "ZEV_Aircraft.txt" it shows
// the information message, logs under "LoadAircraftArray" and keeps the rows read so far.
LoadResult LoadAircraftArray(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log,
                             Prompts& prompts);

// The hashes of the aircraft names; LoadAircraftArray calls it after filling the table.
void BuildAircraftKeys(ReferenceTables& tables);

// Every line of "ZEV_Weapons.txt"; std::nullopt when there is no such file. A read error
// gives the lines read so far (none).
std::optional<QStringList> ReadWeaponsFile(const AppPaths& paths);

// Appends "Default,default", the block of weaponLines whose key line first contains
// classKey (up to the next line containing "none"), then "Empty (No Ammo),none". A block
// that runs to the end of the lines gets no closing entry.
void BuildWeaponList(const QStringList& weaponLines, const QString& classKey, QStringList& list);

// The code of the load-out named displayName of the aircraft (row 0 when the aircraft is
// unknown); "" when none. A matching load-out without a code is logged under
// "GetWeaponName" and ends the search.
QString GetWeaponName(const ReferenceTables& tables, ErrorLog& log, const QString& aircraftName,
                      const QString& displayName);

// True when a row's DisplayName or ClassName matches name.
bool IsKnownAircraft(const ReferenceTables& tables, const QString& name);
// True when a row's ClassName equals name ignoring letter case.
bool IsAircraftClass(const ReferenceTables& tables, const QString& name);
// SkinFolder of the first row whose ClassName or DisplayName matches name; "" when none.
QString GetPlaneFolder(const ReferenceTables& tables, const QString& name);
bool IsFlyable(const ReferenceTables& tables, const QString& name);
bool IsNoseart(const ReferenceTables& tables, const QString& name);
// DisplayName of the first row whose ClassName or DisplayName equals name ignoring letter
// case; name itself when none or when that DisplayName is empty.
QString GetPlaneName(const ReferenceTables& tables, const QString& name);
// ClassName of the first row whose DisplayName equals displayName; displayName itself when
// none or when that ClassName is empty.
QString GetIntPlaneName(const ReferenceTables& tables, const QString& displayName);
// Index of the first row whose DisplayName or ClassName matches the trimmed name; -1 when none.
int FindAircraftIndex(const ReferenceTables& tables, const QString& name);
