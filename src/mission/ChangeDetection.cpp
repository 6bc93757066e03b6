#include "mission/ChangeDetection.h"

#include "services/ErrorLog.h"
#include "services/Numbers.h"

namespace {
bool WaypointsDiffer(const QList<WaypointRecord>& live, const QList<WaypointRecord>& base) {
    if (live.size() != base.size()) return true;
    for (qsizetype w = 0; w < live.size(); ++w) {
        const WaypointRecord& a = live[w];
        const WaypointRecord& s = base[w];
        if (a.Altitude != s.Altitude || a.RadioFlag != s.RadioFlag || a.Speed != s.Speed ||
            a.WpType != s.WpType)
            return true;
    }
    return false;
}

bool SlotsDiffer(const QList<PlaneSlot>& live, const QList<PlaneSlot>& base) {
    if (live.size() != base.size()) return true;
    for (qsizetype k = 0; k < live.size(); ++k) {
        const PlaneSlot& a = live[k];
        const PlaneSlot& s = base[k];
        if (a.NumberOn != s.NumberOn || a.NoseArt != s.NoseArt || a.Pilot != s.Pilot ||
            a.Skill != s.Skill || a.Skin != s.Skin)
            return true;
    }
    return false;
}

bool FlightDiffers(const FlightRecord& a, const FlightRecord& s) {
    if (WaypointsDiffer(a.Waypoints, s.Waypoints) || SlotsDiffer(a.Slots, s.Slots)) return true;
    // A delayed start counts by its value: "05" and "5", "" and "0" are the same.
    if (Val(a.StartTime) != Val(s.StartTime)) return true;
    return a.Fuel != s.Fuel || a.WingName != s.WingName || a.Marker != s.Marker ||
           a.Planes != s.Planes || a.OnlyAI != s.OnlyAI || a.Parachute != s.Parachute ||
           a.AircraftClass != s.AircraftClass || a.Skill != s.Skill || a.Weapons != s.Weapons;
}

bool BasesDiffer(const QList<BornPlaceRecord>& live, const QList<BornPlaceRecord>& base) {
    if (live.size() != base.size()) return true;
    for (qsizetype b = 0; b < live.size(); ++b) {
        const BornPlaceRecord& a = live[b];
        const BornPlaceRecord& s = base[b];
        if (a.Radius != s.Radius || a.Army != s.Army || a.AircraftList != s.AircraftList)
            return true;
    }
    return false;
}

bool MissionFieldsDiffer(const MissionRecord& a, const MissionRecord& s) {
    return a.BriefSoundLine != s.BriefSoundLine || a.CloudHeight != s.CloudHeight ||
           a.CloudType != s.CloudType || a.MapName != s.MapName || a.MissionFile != s.MissionFile ||
           a.Folder != s.Folder || a.Player != s.Player || a.PlayerNum != s.PlayerNum ||
           a.BriefSoundPath != s.BriefSoundPath || a.MissionTime != s.MissionTime ||
           a.TimeConstant != s.TimeConstant || a.WeaponsConstant != s.WeaponsConstant;
}
}  // namespace

bool IsMissionModified(const MissionState& state, int index) {
    if (index < 0 || index >= state.MissionArray.size() || index >= state.MissionSnapshot.size())
        return false;
    const MissionRecord& a = state.MissionArray[index];
    const MissionRecord& s = state.MissionSnapshot[index];
    if (a.Flights.size() != s.Flights.size()) return true;
    for (qsizetype f = 0; f < a.Flights.size(); ++f) {
        if (FlightDiffers(a.Flights[f], s.Flights[f])) return true;
    }
    // The home bases are written only for a mission that has the group.
    if (a.HasBornPlace && BasesDiffer(a.BornPlaces, s.BornPlaces)) return true;
    if (a.FileLines != s.FileLines) return true;
    return MissionFieldsDiffer(a, s);
}

ModifyResult SetModify(MissionState& state, bool loading, bool windowVisible, const ErrorLog& log) {
    if (loading) return {};
    const int cur = state.CurMission;
    if (cur < 0 || cur >= state.MissionArray.size()) {
        log.LogError(QStringLiteral("Subscript out of range"), QStringLiteral("SetModify"));
        return {};
    }
    MissionRecord& record = state.MissionArray[cur];
    // While the start-up fills the window, only a dogfight mission is compared.
    if (!record.HasBornPlace && !windowVisible) return {};
    const bool modified = IsMissionModified(state, cur);
    record.IsModified = modified;
    return {true, modified};
}
