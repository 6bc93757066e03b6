#pragma once
// The names that parked aircraft go by in a mission's stationary lines
// ("vehicles.planes.Plane$<name>") where the name is no aircraft class: the game's own
// parked types (DO_217_K1 parks the class Do217_K1) and the aircraft's home-base names,
// which mission generators write there too (Ju-87D-3). Loaded once at start-up from
// "ZEV_Stationary.txt" in the program's folder (name, class, "*" when the game parks that
// class under this name); a missing file leaves the table empty without a message, a read
// error is logged under "LoadStationary" and keeps the rows read.
#include <QString>

#include "services/reference/ReferenceTables.h"

struct AppPaths;
class ErrorLog;

void LoadStationary(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);

// The aircraft class a parked type stands for: the name itself when it is the class of an
// aircraft of the aircraft table, else the class of the first table row of that name
// (letter case ignored), else the name.
QString StationaryClass(const ReferenceTables& tables, const QString& name);
// The name under which the game parks an aircraft class: its own parked type where the
// game's differs from the class, else the class itself.
QString StationaryName(const ReferenceTables& tables, const QString& cls);
