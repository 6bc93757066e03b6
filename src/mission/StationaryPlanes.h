#pragma once
// The stationary-aircraft editor's rules, without a window: which stored lines of a
// mission are stationary aircraft, what the list shows for each, and how a changed type
// and country are written back into the line. A line is read as its trimmed text split at
// single blanks: field 1 names the aircraft (its class after the first "$"), field 7 is
// the country code ("null" when the line is shorter). No other field is read or changed.
//
// Nothing here fails: unknown codes and classes give the fall-backs named below.
#include <QList>
#include <QString>
#include <QStringList>

#include "services/DialogService.h"
#include "services/reference/ReferenceTables.h"

struct StationaryPlaneRecord {
    QString Class;      // the parked type as the line names it (StationaryClass gives its class)
    int LineIndex = 0;  // in the mission's FileLines
    QString Code;
    bool Changed = false;  // given a new class and code since the window opened

    friend bool operator==(const StationaryPlaneRecord&, const StationaryPlaneRecord&) = default;
};

// One record per stored line that contains "planes.Plane" (exact case), in line order.
QList<StationaryPlaneRecord> ReadStationaryPlanes(const QStringList& fileLines);

// The line with field 1's class replaced by cls and field 7 by code, indented by two
// blanks. A line with fewer than eight fields gets code appended, unless code is "null",
// which it already reads as.
QString RewriteStationaryLine(const QString& line, const QString& cls, const QString& code);

// Writes every changed record back into its line; untouched lines stay as read.
void ApplyStationary(QStringList& fileLines, const QList<StationaryPlaneRecord>& records);

// Name of the first country whose Code or StaticCode equals code exactly; "Default" when none.
QString CountryByCode(const ReferenceTables& tables, const QString& code);
// Army of the first country named countryName (any letter case); the aircraft's own side
// (PlaneSide) when that is "" or "z" or no country has the name.
QString ArmyOf(const ReferenceTables& tables, const QString& countryName, const QString& cls);
// Army of the first aircraft of that class (any letter case), in lower case; "" when none.
QString PlaneSide(const ReferenceTables& tables, const QString& cls);

// What one list row shows; the record's parked type is looked up as the aircraft class it
// stands for (StationaryClass).
struct StationaryRow {
    QString Aircraft;  // display name, or the class when the aircraft table lacks it
    QString Flyable;   // "F" or a blank
    QString Country;
    QString Army;            // "red", "blue", "white", "not" (the game lacks the aircraft), ...
    QString SortByAircraft;  // army, two blanks, aircraft
    QString SortByCountry;   // army, two blanks, country
};
StationaryRow BuildStationaryRow(const ReferenceTables& tables,
                                 const StationaryPlaneRecord& record);

// Text colour of a row of that army: red, blue, grey for "not", else neutral black, never
// another row's.
ColorRef StationaryRowColor(const QString& army);
inline constexpr const char* kUnsupportedAircraftTip =
    "Installed game does not support this aircraft you need to change it.";
