/*
 * Carries out the flight pop-up's commands on the records of the current mission: removal through
 * a "delete" marker, skill and skin changes on the planes a flight counts, the clipboard text of
 * flights, and the change of aircraft and squadron. At and FlightAt check every index, so one that
 * names no mission or flight is skipped instead of failing. ChangeAircraftOfFlights renames
 * flights one after another through UniqueWingName and appends companions through AddSpecial,
 * which edits the state, so it fetches the mission pointer again after each companion.
 */
#include "mission/FlightCommands.h"

#include <algorithm>

#include "mission/DuplicateGroups.h"
#include "mission/FlightText.h"
#include "mission/LinePatterns.h"
#include "mission/RouteTargets.h"
#include "mission/SectionText.h"
#include "services/ErrorLog.h"
#include "services/Numbers.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"

namespace {
// Null for an index outside the list, so a caller tests one pointer instead of the bounds.
MissionRecord* At(QList<MissionRecord>& list, int index) {
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

// Also null for a null mission, so a missing current mission and a bad flight index end in the
// same test.
FlightRecord* FlightAt(MissionRecord* mission, int index) {
    return mission && index >= 0 && index < mission->Flights.size() ? &mission->Flights[index]
                                                                    : nullptr;
}

// True when the aircraft lists the load-out code (letter case ignored).
bool ListsLoadOut(const AircraftRecord& aircraft, const QString& code) {
    // A weapons entry is comma-separated and its code is the second field: "a,b,c" is compared by
    // "b".
    for (const QString& entry : aircraft.Weapons)
        if (entry.section(',', 1, 1).compare(code, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

int PlaneCount(const FlightRecord& f) {
    // The upper bound is the smaller of the slot count and 4: Planes "6" with four slots gives 4,
    // and a negative value gives 0.
    return std::clamp(WholePart<int>(Val(f.Planes)), 0,
                      int(std::min<qsizetype>(f.Slots.size(), 4)));
}

void RemoveMarkedFlights(MissionRecord& mission) {
    // The flights are copied first, so the list can be rebuilt in the same order without the
    // marked ones.
    const QList<FlightRecord> old = mission.Flights;
    mission.Flights.clear();
    for (const FlightRecord& f : old)
        if (f.Marker != u"delete") mission.Flights.append(f);
}

// All flights are marked before any is removed, because removing them one by one would shift the
// indices of the later ones.
RemoveFlightsResult RemoveFlights(MissionRecord& mission, const QList<int>& flights) {
    RemoveFlightsResult result;
    QStringList wings;
    for (int index : flights) {
        FlightRecord* f = FlightAt(&mission, index);
        if (!f) continue;
        f->Marker = QStringLiteral("delete");
        wings << f->WingName;
    }
    // The player is found by wing name, and his plane number goes with him.
    if (!mission.Player.isEmpty() && wings.contains(mission.Player)) {
        mission.Player.clear();
        mission.PlayerNum.clear();
        result.PlayerCleared = true;
    }
    RemoveMarkedFlights(mission);
    // Targets are dropped by the names of the removed flights, after the flights themselves are
    // gone.
    result.TargetsLost = DropRouteTargets(mission, wings);
    return result;
}

namespace {
// The planes' own skills become those of other (the flight as read).
void TakeOwnSkills(FlightRecord& flight, const FlightRecord& other) {
    // Only slots that both flights have are copied; the others keep their skill.
    for (qsizetype p = 0; p < std::min(flight.Slots.size(), other.Slots.size()); ++p)
        flight.Slots[p].Skill = other.Slots[p].Skill;
}
}  // namespace

void SetFlightSkill(FlightRecord& flight, const QString& skill, const FlightRecord* asRead) {
    if (skill == u"Custom") {
        // The flight is already "Custom" with its own skills, so the edited plane skills stay.
        if (flight.Skill == u"Custom" && HasOwnSkills(flight)) return;
        // "Custom" again: the planes' own skills as read, so a choice and back is no change.
        if (asRead && asRead->Skill == u"Custom" && HasOwnSkills(*asRead)) {
            TakeOwnSkills(flight, *asRead);
            flight.Skill = skill;
            return;
        }
        // Only the flight's own planes: a slot past its count would write a SkillN the game
        // ignores. A flight of no planes keeps its skill: "Custom" would write none.
        const int planes = std::min<int>(PlaneCount(flight), flight.Slots.size());
        if (planes == 0) return;
        // A "Custom" flight starts from the skill its lines write, clamped to 0..3. For example,
        // "7" gives "3" (ace) for each plane.
        const QString from =
            flight.Skill == u"Custom" ? FlightSkillAsWritten(flight) : flight.Skill;
        const QString own = QString::number(std::clamp(WholePart<int>(Val(from)), 0, 3));
        for (int p = 0; p < planes; ++p) flight.Slots[p].Skill = own;
        flight.Skill = skill;
        return;
    }
    if (!IsFlightSkillLevel(skill)) {
        // A skill beyond ace only the flight's own lines can write: it is taken back there
        // (read as "Custom" with no skills of the planes), and nowhere else.
        if (skill.isEmpty() || FlightSkillAsWritten(flight) != skill) return;
        for (PlaneSlot& slot : flight.Slots) slot.Skill.clear();
        flight.Skill = QStringLiteral("Custom");
        return;
    }
    // Back from "Custom" to a skill of the whole flight: the planes' skills are no longer
    // written, so they return to those read, and "Custom" and back leaves the flight as it was.
    if (flight.Skill == u"Custom" && asRead) TakeOwnSkills(flight, *asRead);
    flight.Skill = skill;
}

bool IsFlightSkillLevel(const QString& skill) {
    return skill == u"0" || skill == u"1" || skill == u"2" || skill == u"3";
}

void ApplyFlightSkin(MissionRecord& mission, const QList<int>& flights, const QString& skinFile) {
    for (int index : flights) {
        FlightRecord* f = FlightAt(&mission, index);
        if (!f) continue;
        const int planes = PlaneCount(*f);
        for (int p = 0; p < planes; ++p) {
            // NumberOn "0" turns the markings off.
            f->Slots[p].NumberOn = QStringLiteral("0");
            f->Slots[p].Skin = skinFile;
        }
    }
}

QString FlightsText(const MissionRecord& mission, const QList<int>& flights, const ErrorLog& log) {
    QStringList lines;
    for (int index : flights) {
        if (index < 0 || index >= mission.Flights.size()) continue;
        // The lines as the file holds them (as a save would write them): sub-lines, keys
        // of later versions and formations included.
        const FlightRecord& flight = mission.Flights[index];
        // A ReadIndex outside ReadFlights gives no read flight, so the text is built from the
        // edited values alone.
        const int read = flight.ReadIndex;
        const FlightRecord* asRead =
            read >= 0 && read < mission.ReadFlights.size() ? &mission.ReadFlights[read] : nullptr;
        lines << FlightSectionText(flight, asRead);
        QString reason;
        // When no route section text comes back, WaypointArray writes the route from the waypoint
        // records instead.
        if (const std::optional<QStringList> route = RouteSectionText(flight, log, reason, asRead))
            lines << *route;
        else
            WaypointArray(lines, flight, log);
    }
    QString text;
    // Each line ends with CR LF, the last line included.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

AircraftChangeResult ChangeAircraftOfFlights(MissionState& state, const ReferenceTables& tables,
                                             ErrorLog& log, const AircraftChoice& choice,
                                             int presetFlight, const QList<int>& flights) {
    const QString source = QStringLiteral("ChangeAirCraft");
    // The default result has Applied false, so the caller sees that nothing was done.
    if (choice.SelPlane == u"Cancel") return {};
    MissionRecord* mission = At(state.MissionArray, state.CurMission);
    const FlightRecord* preset = FlightAt(mission, presetFlight);
    // A null current mission also lands here, because FlightAt then returns null.
    if (!preset) {
        log.LogError(QStringLiteral("Subscript out of range"), source);
        return {};
    }
    // SelPlane holds the name, five blanks and the side, so the text before the first run of five
    // blanks is the name.
    const QString chosenName = choice.SelPlane.section(QStringLiteral("     "), 0, 0);
    // The side comes from the chooser; when it is empty, it comes from the preset flight's wing
    // name.
    const QString side =
        choice.SelSide.isEmpty() ? GetArmyByGroup(tables, preset->WingName) : choice.SelSide;
    const int k = FindAircraftIndex(tables, chosenName);
    if (k < 0) {
        log.LogError(QStringLiteral("Subscript out of range (aircraft %1)").arg(chosenName),
                     source);
        return {};
    }
    const AircraftRecord chosen = tables.AircraftTable[k];
    // The first name tried is the chosen squadron text with "00" appended; UniqueWingName counts
    // it up when it is taken.
    QString start = TrimBlanks(choice.SelSquad).toString() + QStringLiteral("00");
    std::optional<QString> next = UniqueWingName(*mission, start);

    AircraftChangeResult result;
    result.Aircraft = chosen.DisplayName.isEmpty() ? chosen.ClassName : chosen.DisplayName;
    for (int index : flights) {
        // The name could not be counted up. The flights changed so far keep their changes, and
        // Applied stays false.
        if (!next) {
            log.LogError(QStringLiteral("Type mismatch (wing name %1)").arg(start), source);
            return result;
        }
        mission = At(state.MissionArray, state.CurMission);
        FlightRecord* g = FlightAt(mission, index);
        if (!g) continue;
        // An aircraft the player cannot fly clears the player of the mission.
        if (!IsFlyable(tables, chosen.ClassName)) {
            mission->Player.clear();
            mission->PlayerNum.clear();
        }
        // This is read before the rename, since afterwards the flight's wing name no longer
        // matches Player.
        const bool wasPlayer = !mission->Player.isEmpty() && mission->Player == g->WingName;
        if (choice.ChangedPlane) g->AircraftClass = chosen.ClassName;
        const QString oldWing = g->WingName;
        g->WingName = *next;
        RenameRouteTargets(*mission, oldWing, g->WingName);
        // The load-out is checked only when the aircraft changes; an empty load-out is kept as it
        // is.
        if (choice.ChangedPlane && !g->Weapons.isEmpty() && !ListsLoadOut(chosen, g->Weapons)) {
            result.LoadOutsReset << QStringLiteral("%1 (%2)").arg(g->WingName, g->Weapons);
            g->Weapons = QStringLiteral("default");
        }
        g->FlightArmy = side;
        if (choice.ChangedPlane) {
            // Markings, nose art and skins are cleared on every slot because they belonged to the
            // old aircraft.
            for (PlaneSlot& slot : g->Slots) {
                slot.NumberOn.clear();
                slot.NoseArt.clear();
                slot.Skin.clear();
            }
        }
        // AddSpecial may change the name it is given, so it gets a copy and next stays as it is.
        QString base = *next;
        AddSpecial(state, tables, chosen.Companion, base, index, log);
        mission = At(state.MissionArray, state.CurMission);
        // Counting resumes from the name just given, which the mission now bears, so the next
        // flight gets another name.
        start = *next;
        next = UniqueWingName(*mission, start);
        if (wasPlayer) {
            mission->Player.clear();
            mission->PlayerNum.clear();
            result.PlayerCleared = true;
        }
    }
    // Applied is set only when the whole list has been processed.
    result.Applied = true;
    return result;
}
