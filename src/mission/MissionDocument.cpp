/*
 * Holds every mission of the folder in state_, with the live records, their baselines and the
 * current indexes, and funnels each operation through Finish. Edits find the live record through
 * Live and LiveFlight, return early when there is no mission or when HeaderProblem or
 * PlayerProblem refuses the edit, and swap a value the user typed back to the file's own spelling.
 * They then work out whether anything changed, through Assign or a before/after copy. Reading,
 * saving and reverting hand the work to LoadMission and UpdateChanges, or copy records between the
 * live list and the baseline list, before the same Finish.
 */
#include "mission/MissionDocument.h"

#include <algorithm>

#include "mission/ChangeDetection.h"
#include "mission/FlightCommands.h"
#include "mission/HeaderLines.h"
#include "mission/MissionFolder.h"
#include "mission/MissionSave.h"
#include "services/Clock.h"
#include "services/Numbers.h"

namespace {
// Any field not matched in the switch, BriefSoundPath included, reaches the final return, so a
// reference to a record string is always given back.
QString& HeaderValue(MissionRecord& m, MissionDocument::HeaderField field) {
    using F = MissionDocument::HeaderField;
    switch (field) {
        case F::CloudType:
            return m.CloudType;
        case F::CloudHeight:
            return m.CloudHeight;
        case F::MissionTime:
            return m.MissionTime;
        case F::BriefSoundLine:
            return m.BriefSoundLine;
        case F::BriefSoundPath:
            break;
    }
    return m.BriefSoundPath;
}

// Both briefing-sound fields map to the one Sound key, so the same HeaderEditProblem answer allows
// or refuses edits of the line and of the path.
HeaderKey HeaderKeyOfField(MissionDocument::HeaderField field) {
    using F = MissionDocument::HeaderField;
    switch (field) {
        case F::CloudType:
            return HeaderKey::CloudType;
        case F::CloudHeight:
            return HeaderKey::CloudHeight;
        case F::MissionTime:
            return HeaderKey::Time;
        case F::BriefSoundLine:
        case F::BriefSoundPath:
            break;
    }
    return HeaderKey::Sound;
}

// A field of a flight or of one of its planes, of a live record or one as read.
template <typename Flight>
auto& FlightValue(Flight& f, MissionDocument::FlightField field) {
    using F = MissionDocument::FlightField;
    // Works on a live flight and on the read flight alike; for a const flight auto& deduces a
    // const reference, so the read copy can only be looked at.
    switch (field) {
        case F::Fuel:
            return f.Fuel;
        case F::Planes:
            return f.Planes;
        case F::Skill:
            return f.Skill;
        case F::Weapons:
            return f.Weapons;
        case F::StartTime:
            return f.StartTime;
        case F::OnlyAI:
            return f.OnlyAI;
        case F::Parachute:
            break;
    }
    return f.Parachute;
}

// Used on a live slot for writing and on the read flight's slot for comparing, with the same
// fall-through to NumberOn as FlightValue.
template <typename Slot>
auto& SlotValue(Slot& s, MissionDocument::SlotField field) {
    using F = MissionDocument::SlotField;
    switch (field) {
        case F::Skill:
            return s.Skill;
        case F::Skin:
            return s.Skin;
        case F::NoseArt:
            return s.NoseArt;
        case F::Pilot:
            return s.Pilot;
        case F::NumberOn:
            break;
    }
    return s.NumberOn;
}

// The flight as the file holds it; null for a flight made in memory.
const FlightRecord* ReadFlightOf(const MissionRecord& m, const FlightRecord& f) {
    // A negative ReadIndex, or one past ReadFlights, gives null; a copied flight therefore matches
    // no read values and keeps text exactly as given.
    return f.ReadIndex >= 0 && f.ReadIndex < m.ReadFlights.size() ? &m.ReadFlights[f.ReadIndex]
                                                                  : nullptr;
}

// A number given back as the file holds it keeps the file's text ("3000" for "3000.0").
QString NumberAsRead(const QString& value, const QString& asRead) {
    // The typed text is swapped rather than compared, so that Assign and the later comparison with
    // the baseline see the file's own spelling, and giving back the file's number counts as no
    // edit.
    return SameNumber(value, asRead) ? asRead : value;
}

// The same for a delayed start, of which no line at all is a start at 0 minutes.
QString StartTimeAsRead(const QString& value, const FlightRecord* read) {
    const QString asRead = read ? read->StartTime : QString();
    // When the file had no start line, or the flight was made in memory, a numeric zero such as
    // "0" becomes the empty string, so no line is written; any other value, such as "5", is kept
    // as given.
    if (asRead.isEmpty()) return IsNumeric(value) && Val(value) == 0 ? asRead : value;
    return NumberAsRead(value, asRead);
}

// Sets target to value; true when it changed.
bool Assign(QString& target, const QString& value) {
    // The boolean feeds Finish's touched argument, so an edit to the same value emits no changed()
    // signal.
    if (target == value) return false;
    target = value;
    return true;
}
}  // namespace

QString MissionDocument::PlayerProblem() const {
    const QString problem = HeaderProblem(HeaderKey::Player);
    // The Player key's problem wins; the PlayerNum key is asked only when Player has none.
    return problem.isEmpty() ? HeaderProblem(HeaderKey::PlayerNum) : problem;
}

QString MissionDocument::PlayerProblem(const QString& wing) const {
    // Any QChar space counts, tabs too. An empty wing passes this test, so ClearPlayer depends
    // only on the header checks.
    if (std::any_of(wing.begin(), wing.end(), [](QChar c) { return c.isSpace(); }))
        return "The flight's name \"" + wing +
               "\" holds a blank: a player line cannot name it, so it cannot be the player's.";
    return PlayerProblem();
}

bool MissionDocument::HasCurrent() const { return Current() != nullptr; }

const MissionRecord* MissionDocument::Current() const {
    const int i = state_.CurMission;
    return i >= 0 && i < state_.MissionArray.size() ? &state_.MissionArray[i] : nullptr;
}

const MissionRecord* MissionDocument::CurrentBaseline() const {
    const int i = state_.CurMission;
    return i >= 0 && i < state_.MissionSnapshot.size() ? &state_.MissionSnapshot[i] : nullptr;
}

const FlightRecord* MissionDocument::Flight(int index) const {
    const MissionRecord* m = Current();
    return m && index >= 0 && index < m->Flights.size() ? &m->Flights[index] : nullptr;
}

const FlightRecord* MissionDocument::BaselineFlight(int index) const {
    const MissionRecord* m = CurrentBaseline();
    return m && index >= 0 && index < m->Flights.size() ? &m->Flights[index] : nullptr;
}

const FlightRecord* MissionDocument::ReadFlight(int index) const {
    const FlightRecord* f = Flight(index);
    // Flight is non-null only when Current() is, so the dereference has a record.
    return f ? ReadFlightOf(*Current(), *f) : nullptr;
}

MissionRecord* MissionDocument::Live() {
    const int i = state_.CurMission;
    return i >= 0 && i < state_.MissionArray.size() ? &state_.MissionArray[i] : nullptr;
}

FlightRecord* MissionDocument::LiveFlight(MissionRecord& m, int index) {
    return index >= 0 && index < m.Flights.size() ? &m.Flights[index] : nullptr;
}

// With no current mission, modified stays false, so leaving a modified mission for none emits
// modifiedChanged(false). changed() is emitted before modified_ is updated: during that signal
// IsModified() still gives the previous answer, while the record's IsModified is already new.
void MissionDocument::Finish(Change what, bool touched) {
    bool modified = false;
    if (MissionRecord* m = Live()) {
        modified = IsMissionModified(state_, state_.CurMission);
        m->IsModified = modified;
    }
    if (touched) emit changed(what);
    if (modified != modified_) {
        modified_ = modified;
        emit modifiedChanged(modified);
    }
}

// --- the folder and the current mission ------------------------------------------------

void MissionDocument::Reset(MissionState state) {
    state_ = std::move(state);
    Finish(Change::Folder);
}

void MissionDocument::LoadFolder(const QStringList& missionFiles, ErrorLog& log) {
    LoadMissionArray(state_, missionFiles, log);
    // Unread records are their own baselines until a mission is shown.
    state_.MissionSnapshot = state_.MissionArray;
    Finish(Change::Folder);
}

void MissionDocument::SetCurMission(int index) {
    // Choosing the same mission again returns before Finish and emits nothing.
    if (state_.CurMission == index) return;
    state_.CurMission = index;
    Finish(Change::Current);
}

// Sets the index only: no Finish and no signal.
void MissionDocument::SetCurFlight(int index) { state_.CurFlight = index; }

ReadOutcome MissionDocument::ReadCurrent(const MissionReaderServices& services) {
    const int cur = state_.CurMission;
    const ReadOutcome outcome = LoadMission(state_, cur, services);
    // What was read is the baseline of the edits to come.
    if (cur >= 0 && cur < state_.MissionArray.size() && cur < state_.MissionSnapshot.size())
        state_.MissionSnapshot[cur] = state_.MissionArray[cur];
    Finish(Change::Current);
    return outcome;
}

bool MissionDocument::SaveModified(SaveContext& context) {
    // Finish runs even when a save fails, so IsModified follows whatever UpdateChanges left in the
    // records.
    const bool saved = UpdateChanges(state_, context);
    Finish(Change::Saved);
    return saved;
}

void MissionDocument::RevertCurrent() {
    const int cur = state_.CurMission;
    // Live() has checked cur against MissionArray; the second check covers a baseline list that is
    // shorter. Finish always reports Reverted, even when nothing was copied.
    if (Live() && cur < state_.MissionSnapshot.size())
        state_.MissionArray[cur] = state_.MissionSnapshot.at(cur);
    Finish(Change::Reverted);
}

void MissionDocument::RenameCurrent(const QString& fileName, const QString& baseName,
                                    const QString& folder) {
    const int cur = state_.CurMission;
    // Record and baseline get the same names, so a rename alone never makes the mission modified.
    // An empty folder leaves Folder as it was.
    for (QList<MissionRecord>* list : {&state_.MissionArray, &state_.MissionSnapshot}) {
        if (cur < 0 || cur >= list->size()) continue;
        MissionRecord& record = (*list)[cur];
        record.MissionFile = fileName;
        record.BaseName = baseName;
        if (!folder.isEmpty()) record.Folder = folder;
    }
    Finish(Change::Header);
}

// --- edits --------------------------------------------------------------------------------

QString MissionDocument::HeaderProblem(HeaderKey key) const {
    const MissionRecord* m = Current();
    return m ? HeaderEditProblem(*m, key) : QStringLiteral("No mission is shown.");
}

void MissionDocument::SetHeader(HeaderField field, const QString& value) {
    MissionRecord* m = Live();
    // A refused edit returns before Finish, so no signal tells of it.
    if (!m || !HeaderProblem(HeaderKeyOfField(field)).isEmpty()) return;
    QString given = value;
    // Only the cloud values are matched as numbers. The time arrives already matched through
    // SetMissionTime, and the briefing sound is kept verbatim.
    if (field == HeaderField::CloudType) given = NumberAsRead(value, m->ReadHeader.CloudType);
    if (field == HeaderField::CloudHeight) given = NumberAsRead(value, m->ReadHeader.CloudHeight);
    Finish(Change::Header, Assign(HeaderValue(*m, field), given));
}

void MissionDocument::SetMissionTime(QTime time) {
    const MissionRecord* m = Current();
    if (!m || !time.isValid()) return;
    const QString& asRead = m->ReadHeader.MissionTime;
    // The value goes through SetHeader, so the Time key's problem check still applies. Current()
    // is looked at here only for the value as read.
    SetHeader(HeaderField::MissionTime,
              !asRead.isEmpty() && ClockTimeOfHours(asRead) == time ? asRead : HoursOfClock(time));
}

void MissionDocument::SetStaticTime(bool on) {
    MissionRecord* m = Live();
    if (!m || !HeaderProblem(HeaderKey::TimeConstant).isEmpty()) return;
    const int value = on ? 1 : 0;
    // The flag is stored as 1 or 0, and touched is true only when the stored number differs.
    const bool touched = m->TimeConstant != value;
    m->TimeConstant = value;
    Finish(Change::Header, touched);
}

void MissionDocument::SetLockWeapons(bool on) {
    MissionRecord* m = Live();
    if (!m || !HeaderProblem(HeaderKey::WeaponsConstant).isEmpty()) return;
    const int value = on ? 1 : 0;
    const bool touched = m->WeaponsConstant != value;
    m->WeaponsConstant = value;
    Finish(Change::Header, touched);
}

void MissionDocument::SetPlayer(const QString& wing, const QString& planeIndex) {
    MissionRecord* m = Live();
    if (!m || !PlayerProblem(wing).isEmpty()) return;
    bool touched = Assign(m->Player, wing);
    // |= rather than ||, so the plane index is assigned even when the wing already changed.
    touched |= Assign(m->PlayerNum, planeIndex);
    Finish(Change::Player, touched);
}

void MissionDocument::SetFlightField(const QList<int>& flights, FlightField field,
                                     const QString& value) {
    MissionRecord* m = Live();
    if (!m) return;
    bool touched = false;
    for (int index : flights) {
        FlightRecord* f = LiveFlight(*m, index);
        if (!f) continue;
        // The whole flight is copied, so that changes SetFlightSkill makes to the planes' skills
        // count as touched too.
        const FlightRecord before = *f;
        // A skill goes through its own rule: "Custom" starts the planes at the flight's.
        if (field == FlightField::Skill)
            SetFlightSkill(*f, value, ReadFlightOf(*m, *f));
        else if (field == FlightField::StartTime)
            f->StartTime = StartTimeAsRead(value, ReadFlightOf(*m, *f));
        else if (const FlightRecord* read = ReadFlightOf(*m, *f);
                 read && (field == FlightField::Fuel || field == FlightField::Planes))
            FlightValue(*f, field) = NumberAsRead(value, FlightValue(*read, field));
        else
            FlightValue(*f, field) = value;
        touched |= *f != before;
    }
    Finish(Change::Flights, touched);
}

void MissionDocument::SetSlotField(int flight, int slot, SlotField field, const QString& value) {
    MissionRecord* m = Live();
    FlightRecord* f = m ? LiveFlight(*m, flight) : nullptr;
    if (!f || slot < 0 || slot >= f->Slots.size()) return;
    QString given = value;
    const FlightRecord* read = ReadFlightOf(*m, *f);
    // NumberOn is always taken as given. A skill is matched as a number; a skin, nose art or pilot
    // that differs only in letter case takes the file's text, so "Skin1.bmp" against a read
    // "skin1.bmp" stores "skin1.bmp".
    if (read && slot < read->Slots.size() && field != SlotField::NumberOn) {
        const QString& asRead = SlotValue(read->Slots[slot], field);
        if (field == SlotField::Skill)
            given = NumberAsRead(value, asRead);
        else if (value.compare(asRead, Qt::CaseInsensitive) == 0)
            given = asRead;
    }
    Finish(Change::Flights, Assign(SlotValue(f->Slots[slot], field), given));
}

void MissionDocument::SetMarkings(const QList<int>& flights, bool on) {
    MissionRecord* m = Live();
    if (!m) return;
    // Markings on are stored as an empty value, off as "0".
    const QString value = on ? QString() : QStringLiteral("0");
    bool touched = false;
    for (int index : flights) {
        FlightRecord* f = LiveFlight(*m, index);
        if (!f) continue;
        for (int p = 0; p < PlaneCount(*f); ++p) touched |= Assign(f->Slots[p].NumberOn, value);
    }
    Finish(Change::Flights, touched);
}

void MissionDocument::ApplyFlightSkin(const QList<int>& flights, const QString& skinFile) {
    MissionRecord* m = Live();
    if (!m) return;
    ::ApplyFlightSkin(*m, flights, skinFile);
    Finish(Change::Flights);
}

RemoveFlightsResult MissionDocument::RemoveFlights(const QList<int>& flights) {
    MissionRecord* m = Live();
    if (!m) return {};
    // Finish reports Flights even when nothing was removed; the result is handed back to the
    // caller unchanged.
    const RemoveFlightsResult result = ::RemoveFlights(*m, flights);
    Finish(Change::Flights);
    return result;
}

AircraftChangeResult MissionDocument::ChangeAircraft(const ReferenceTables& tables, ErrorLog& log,
                                                     const AircraftChoice& choice, int presetFlight,
                                                     const QList<int>& flights) {
    const AircraftChangeResult result =
        ChangeAircraftOfFlights(state_, tables, log, choice, presetFlight, flights);
    // Only a change that was applied emits changed(); the modified state is compared again either
    // way.
    Finish(Change::Flights, result.Applied);
    return result;
}

bool MissionDocument::DuplicateCurrentFlight(const ReferenceTables& tables, int copies,
                                             const DuplicateSteps& steps, const ErrorLog& log) {
    const bool done = DuplicateFlight(state_, tables, copies, steps, log);
    Finish(Change::Flights);
    return done;
}

void MissionDocument::ReplaceRoute(int flight, const QList<WaypointRecord>& route) {
    MissionRecord* m = Live();
    FlightRecord* f = m ? LiveFlight(*m, flight) : nullptr;
    if (!f) return;
    // The whole route list is compared, so replacing a route with an equal one emits no changed().
    const bool touched = f->Waypoints != route;
    f->Waypoints = route;
    Finish(Change::Route, touched);
}

void MissionDocument::ReplaceBornPlaces(const QList<BornPlaceRecord>& bases) {
    MissionRecord* m = Live();
    if (!m) return;
    const bool touched = m->BornPlaces != bases;
    m->BornPlaces = bases;
    Finish(Change::BornPlaces, touched);
}

void MissionDocument::ReplaceFileLines(const QStringList& lines) {
    MissionRecord* m = Live();
    if (!m) return;
    // Only the current mission's FileLines are replaced, and the result of the comparison is
    // reported as a Lines change.
    const bool touched = m->FileLines != lines;
    m->FileLines = lines;
    Finish(Change::Lines, touched);
}
