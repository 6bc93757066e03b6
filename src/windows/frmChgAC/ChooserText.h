#pragma once
// Text rules of the aircraft and squadron chooser, kept apart from the window so that
// tests can call them without one. They only read the reference tables; a lookup that
// finds nothing gives the default named at each function.
#include <QColor>
#include <QString>

#include "services/reference/ReferenceTables.h"

namespace chgac {

// Width of an aircraft list line: the side ends at this column.
inline constexpr int kLineWidth = 40;

// left, then as many blanks as make the text width characters long, then right; when
// left and right together are width characters or longer they are joined without blanks.
QString PadJoin(const QString& left, const QString& right, int width);

// The aircraft list line of a row: display name, " F" when flyable (two blanks
// otherwise), and the row's side ending at column 40.
QString PlaneLine(const ReferenceTables& tables, const AircraftRecord& row);

// The aircraft frame caption after a click on a line: the line up to its first run of
// five blanks (the whole line when it has none), followed by " Selected".
QString PlaneCaption(const QString& line);

// Name of the first CountryTable row whose Code equals code ignoring letter case; "n"
// when none.
QString CountryNameByCode(const ReferenceTables& tables, const QString& code);

// Over all CountryTable rows, the last whose Code or Name equals tag ignoring letter
// case: its Army (normal mode) or its StaticCode (stationary mode); "" when none.
QString CountryValue(const ReferenceTables& tables, const QString& tag, bool stationary);

// The SquadronTable row of the country a stationary line's code names, -1 when the tables
// know none. A line holds a country's code or its static code (USAAF, USMC and USN share
// the code "usa" and park as "us", "um" and "un"): the country table's row with either
// finds the squadron row of its name, else of its code. Else the row whose code is the
// line's exactly, else the last whose code occurs in it.
int StationaryCountryRow(const ReferenceTables& tables, const QString& code);

// The static code a stationary line gets for a country node the user picked: that of the
// country named like the node (key), else that of the node's tag; "" for none.
QString StationaryCodeOf(const ReferenceTables& tables, const QString& key, const QString& tag);

// Text colour of a country node from its row's Army: "red" pure red, "blue" pure blue
// (exact case); any other value, an unknown army included, black, never another row's
// colour (as the flight list and the stationary list show them).
QColor ArmyColour(const QString& army);

// The squadron frame caption for a node in the normal mode: tag, " - ", and the node's
// text with every "_" as a blank.
QString SquadronCaption(const QString& tag, const QString& text);

}  // namespace chgac
