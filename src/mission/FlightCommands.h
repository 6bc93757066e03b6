#pragma once
// The record work of the flight pop-up's commands on the current mission: remove,
// markings, one skin for whole flights, the clipboard text of flights and the change of
// aircraft and squadron. Flights are named by their index in Flights; an index that
// names no flight is skipped. Nothing here touches a widget or a file.
#include <QList>
#include <QString>
#include <QStringList>

#include "mission/MissionRecord.h"

struct ReferenceTables;
class ErrorLog;

// Planes 0 to Planes - 1 of a flight, at most its four slots; no number counts as none.
int PlaneCount(const FlightRecord& flight);

// Drops every flight whose Marker is "delete"; the others keep their order. The baseline
// is not touched, so the change detection sees the removal.
void RemoveMarkedFlights(MissionRecord& mission);

struct RemoveFlightsResult {
    bool PlayerCleared = false;  // the player flew in a removed flight
    QStringList TargetsLost;     // flights whose route points aimed at a removed flight
};

// Removes the flights and keeps what names them whole: the player is cleared when he
// flew in one of them, and route points of the other flights aiming at one of them lose
// that target.
RemoveFlightsResult RemoveFlights(MissionRecord& mission, const QList<int>& flights);

// The flight's skill: "0" to "3", "Custom", or a skill beyond ace that the flight's own
// lines write ("7"). A flight that turns "Custom" takes back the planes' own skills as read
// when it was read so; otherwise each of its planes (0 to Planes - 1) gets the skill the
// flight had (ace for one beyond), and a flight of no planes keeps its skill. A flight
// leaving "Custom" gives its planes back the skills of the flight as read (asRead), when it
// was read from the file. A skill beyond ace goes only to a flight whose lines write it,
// and gives back what they say; another flight keeps its skill.
void SetFlightSkill(FlightRecord& flight, const QString& skill,
                    const FlightRecord* asRead = nullptr);
// "0" to "3": a skill level of the whole flight.
bool IsFlightSkillLevel(const QString& skill);

// Every plane 0 to Planes - 1 of each flight: markings off and the skin file name.
void ApplyFlightSkin(MissionRecord& mission, const QList<int>& flights, const QString& skinFile);

// Each flight's section and then its route section, as the file holds them (with the
// values edited since written as a save would write them), each line followed by CR LF;
// "" for no flights. Route failures are logged by the builder.
QString FlightsText(const MissionRecord& mission, const QList<int>& flights, const ErrorLog& log);

// What the aircraft and squadron chooser gave back.
struct AircraftChoice {
    QString SelPlane;  // display name, five blanks and the side; "Cancel" when not applied
    QString SelSquad;
    QString SelSide;
    bool ChangedPlane = false;
};

struct AircraftChangeResult {
    bool Applied = false;        // false: cancelled, or stopped by a failure (logged)
    bool PlayerCleared = false;  // the player's own flight was changed
    QString Aircraft;            // display name of the chosen aircraft
    QStringList LoadOutsReset;   // "<new wing> (<old code>)" for each load-out set to "default"
};

// Gives the selected flights the chosen aircraft (when ChangedPlane), each a new wing
// name of the chosen squadron and the side; appends the aircraft's companion flight
// after each. Route points aiming at a renamed flight follow its new name; a load-out
// the new aircraft does not list becomes "default". presetFlight is the flight the
// chooser was opened for (its side is the fallback). A failure is logged under
// "ChangeAirCraft"; the flights changed before it keep their new values.
AircraftChangeResult ChangeAircraftOfFlights(MissionState& state, const ReferenceTables& tables,
                                             ErrorLog& log, const AircraftChoice& choice,
                                             int presetFlight, const QList<int>& flights);
