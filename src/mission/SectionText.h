#pragma once
// The sections of a mission file that are written anew from the records: a flight, its
// route and the home-base group. Each appends to the list it is given (the text builder's
// result, or the clipboard text of selected flights) and never changes the record.
// Failures are logged under the operation's name; what was appended stays.
#include <QString>
#include <QStringList>

#include "mission/MissionRecord.h"

class ErrorLog;

// "[wing]", "Planes", then the keys in their fixed order; per-plane lines only for planes
// 0 to Planes - 1 (at most 3).
void FlightArray(QStringList& lines, const FlightRecord& flight);

// "[wing_Way]" and one line per point, written from the tokens of the line as read with
// the point's type, altitude, speed and radio flag. A flight whose LastWaypoint is not a
// number (no route section was read) gets no route section; that is logged.
void WaypointArray(QStringList& lines, const FlightRecord& flight, const ErrorLog& log);

// "[BornPlace]" with one line per base, then "[BornPlace<k>]" for each base k that has
// its own aircraft list.
void NewBornPlace(QStringList& lines, const MissionRecord& mission);

// The one indentation rule for lines written to a mission file: a section header trimmed
// in column 0, any other line trimmed after two blanks.
QString Reindent(const QString& line);

// A number written with one decimal and "." whatever the user's locale ("1500.0", "0.0").
QString FormatOneDecimal(const QString& value);
