#pragma once
// The text of one flight for the save: its section and its route section as read, with
// only the values that the record now holds otherwise written anew. A flight made in
// memory (no lines as read) is written from its record. Nothing here changes a record.
#include <QString>
#include <QStringList>
#include <optional>

#include "mission/BuiltLines.h"
#include "mission/MissionRecord.h"

class ErrorLog;

// The flight section: the lines as read with every edited key line replaced, removed or
// added (an added line stands after the last line of a key that comes before it in the
// game's order). With the flight as read (asRead), a flight whose section values still
// equal those gives its lines as read straight away. Each value written anew is checked
// by out.
void AppendFlightSection(BuiltLines& out, const FlightRecord& flight,
                         const FlightRecord* asRead = nullptr);

// The route section: its header and any lines before the first point, then each point's
// line followed by its sub-lines. A point whose type, altitude, speed or radio flag was
// edited gets just those tokens replaced. Nothing when the flight has no route. A number
// that cannot be written (not finite, outside its field) ends it with false: the reason is
// logged and put in reason. With the flight as read (asRead), a point equal to the one
// read at its place gives its line as read straight away.
bool AppendRouteSection(BuiltLines& out, const FlightRecord& flight, const ErrorLog& log,
                        QString& reason, const FlightRecord* asRead = nullptr);

// The value of the flight's skill line as its section as read writes it ("7" for
// "Skill 7", which the reader holds as "Custom"); "" when it has none.
QString FlightSkillAsWritten(const FlightRecord& flight);
// Whether a plane of the flight holds a skill of its own.
bool HasOwnSkills(const FlightRecord& flight);

// The same two as lists of lines, unchecked (the clipboard text of flights); no route
// text for a number that cannot be written.
QStringList FlightSectionText(const FlightRecord& flight, const FlightRecord* asRead = nullptr);
std::optional<QStringList> RouteSectionText(const FlightRecord& flight, const ErrorLog& log,
                                            QString& reason, const FlightRecord* asRead = nullptr);
