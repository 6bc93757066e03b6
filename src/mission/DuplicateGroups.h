#pragma once
// Turning one flight of the current mission into a group: copies with their own wing
// names and step-wise shifted routes, and the companion flight that an aircraft's table
// row names. Everything works on the live record of the current mission in MissionArray:
// copies and companions are edits like any other, so going back to the baseline
// (MissionSnapshot, never touched here) drops them. Nothing touches a file or a widget.
// Failures are logged under the name of the procedure that failed and end the operation; what
// was done before stays.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "mission/MissionRecord.h"

struct ReferenceTables;
class ErrorLog;

// The shifts between one copy and the next, as accepted in the duplicate-flight dialog:
// metres east and north alike, metres of altitude, km/h for the point before landing.
// They keep their last accepted values for the run (the flights pane owns them).
struct DuplicateSteps {
    int Distance = 0;      // DupDistanceStep
    int Altitude = 0;      // DupAltitudeStep
    int LandingSpeed = 0;  // DupLandingSpeedStep
};

// The first wing name, counting up from name (trimmed in place), that no flight of
// mission bears and no section of its file is named by (letter case ignored): the trailing number
// goes up by one, or to the next squadron's flight 0 after a flight 3 or more (r0103 gives r0110),
// keeping at least its width. A free name comes back unchanged. std::nullopt when it must count but
// the name ends in no digit, or the number leaves the 16-bit range.
std::optional<QString> UniqueWingName(const MissionRecord& mission, QString& name);

// The wing names copies of flight may take, in order: the names its regiment has by the
// game's rule (its wing name without the last two characters, then the squadron and the
// flight, each 0 to 3) that neither a flight nor a section of the file bears, counting up from the
// flight's own squadron and flight, or from the regiment's first name when the name does not end in
// them (as 611IAP0 does not). None when the name is shorter than three characters.
QStringList FreeGroupWingNames(const MissionRecord& mission, int flight);

// How many copies of flight "Create Duplicate Groups" can make: each takes one of
// FreeGroupWingNames, and a second one for its companion when its aircraft brings one.
int DuplicateCapacity(const MissionRecord& mission, int flight, const ReferenceTables& tables);

// Shifts every point of route by one step: x and y by the distance step and the altitude
// by the altitude step (take-off and landing points keep place and altitude); the point
// before a landing point gets the landing-speed step.
void OffsetWaypoints(QList<WaypointRecord>& route, const DuplicateSteps& steps);

// Gives every flight marked "grp" the route of flight source, shifted once more for each
// such flight in list order, and clears the marks (the source's too).
void CopyGroupWaypoints(QList<FlightRecord>& flights, int source, const DuplicateSteps& steps);

// Appends to the current mission a one-point companion flight of the
// aircraft companion bound to flight accompanied: named by UniqueWingName(baseWing).
// Nothing when companion is empty, unknown to the aircraft table, or flight accompanied
// has no route. Failures are logged under "AddSpecial".
void AddSpecial(MissionState& state, const ReferenceTables& tables, const QString& companion,
                QString& baseWing, int accompanied, const ErrorLog& log);

// Appends copies copies of flight CurFlight (each followed by its companion, when its
// aircraft has one) and shifts their routes step by step; never more than
// DuplicateCapacity allows. False, logged under "DuplicateFlight", when it made fewer.
bool DuplicateFlight(MissionState& state, const ReferenceTables& tables, int copies,
                     const DuplicateSteps& steps, const ErrorLog& log);
