#pragma once
// The one door for every edit of the missions of the current folder. The document owns
// the live records (MissionArray), their baselines (MissionSnapshot) and the current
// indexes; windows read through const access and change missions only through the
// operations below. A baseline is the mission as on disk: only reading a file (a folder
// load, the first showing) writes it; every edit, copied and companion flights included,
// goes to the live record, so going back to the baseline drops it and nothing else.
// After every operation the current mission is compared with its baseline (by the text a
// save would write) and its IsModified stored: changed() says what an operation touched,
// modifiedChanged() says when the answer for the current mission turned. "Update" and the
// save question follow that answer. Qt Core only: usable without a window.
//
// Edits work on the current mission; an index that names no flight is skipped, and an
// edit without a current mission does nothing. A pointer handed out by the read access
// is valid until the next operation: records share their data with the baselines, and
// an edit may move them. Nothing here throws; the mission-file
// operations report failures as the functions they call do.
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include "mission/DuplicateGroups.h"
#include "mission/FlightCommands.h"
#include "mission/HeaderLines.h"
#include "mission/MissionReader.h"
#include "mission/MissionRecord.h"

struct SaveContext;

class MissionDocument : public QObject {
    Q_OBJECT
public:
    // The header values of a mission that an edit can set, by their record field.
    enum class HeaderField { CloudType, CloudHeight, MissionTime, BriefSoundLine, BriefSoundPath };
    // The flight values an edit can set on a set of flights, by their record field.
    enum class FlightField { Fuel, Planes, Skill, Weapons, StartTime, OnlyAI, Parachute };
    // The values of one plane of a flight, by their record field.
    enum class SlotField { Skill, Skin, NoseArt, Pilot, NumberOn };
    // What an operation touched.
    enum class Change {
        Folder,
        Current,
        Header,
        Player,
        Flights,
        Route,
        BornPlaces,
        Lines,
        Saved,
        Reverted
    };
    Q_ENUM(Change)

    explicit MissionDocument(QObject* parent = nullptr) : QObject(parent) {}

    // --- reading --------------------------------------------------------------------
    const MissionState& State() const { return state_; }
    const QList<MissionRecord>& Missions() const { return state_.MissionArray; }
    const QList<MissionRecord>& Baselines() const { return state_.MissionSnapshot; }
    int CurMission() const { return state_.CurMission; }
    int CurFlight() const { return state_.CurFlight; }
    bool HasCurrent() const;
    // Null when the index points nowhere.
    const MissionRecord* Current() const;
    const MissionRecord* CurrentBaseline() const;
    const FlightRecord* Flight(int index) const;
    const FlightRecord* BaselineFlight(int index) const;
    // Flight index of the current mission as its file holds it; null for a flight made in
    // memory (a copy) or no such flight.
    const FlightRecord* ReadFlight(int index) const;
    const FlightRecord* CurrentFlight() const { return Flight(state_.CurFlight); }
    // Whether the current mission differs from its baseline (as last compared).
    bool IsModified() const { return modified_; }

    // --- the folder and the current mission ----------------------------------------
    // Replaces everything: records, baselines and indexes.
    void Reset(MissionState state);
    // Unread records for the files of a folder, each its own baseline; the indexes stay.
    void LoadFolder(const QStringList& missionFiles, ErrorLog& log);
    void SetCurMission(int index);
    void SetCurFlight(int index);
    // Reads the current mission from its file (see LoadMission).
    ReadOutcome ReadCurrent(const MissionReaderServices& services);
    // Saves every modified mission (see UpdateChanges); true when all were saved.
    bool SaveModified(SaveContext& context);
    // The current mission goes back to its baseline.
    void RevertCurrent();
    // The current mission's file got a new name on disk: record and baseline follow.
    void RenameCurrent(const QString& fileName, const QString& baseName,
                       const QString& folder = {});

    // --- edits of the current mission ------------------------------------------------
    // Why a header value cannot be saved on the current mission ("" when it can):
    // HeaderEditProblem. Such an edit is refused: the window keeps its control off and
    // shows the reason.
    QString HeaderProblem(HeaderKey key) const;
    // The same for the player's flight and plane (two lines), and for making flight wing
    // the player's: a player line names its flight in one word, so a name that holds a
    // blank would read back as no player.
    QString PlayerProblem() const;
    QString PlayerProblem(const QString& wing) const;
    // A value given back as the file holds it is no change: a cloud type or height of the
    // file's number keeps the file's text ("3000" gives back "3000.0").
    void SetHeader(HeaderField field, const QString& value);
    // The mission time set on a clock: a time that shows the minute the file's time shows
    // keeps the file's value as written; any other, and any time on a mission without a
    // time line, is written as the game writes it.
    void SetMissionTime(QTime time);
    void SetStaticTime(bool on);
    void SetLockWeapons(bool on);
    // The player's flight and plane; both "" for no player.
    void SetPlayer(const QString& wing, const QString& planeIndex);
    void ClearPlayer() { SetPlayer({}, {}); }
    // Sets field to value on each of flights; no other value of those flights changes,
    // except that a flight turning "Custom" gives its planes its skill (SetFlightSkill).
    // A value given back as the file holds it keeps the file's text: a fuel or plane
    // count of the file's number, a delayed start of as many minutes (no line is 0).
    void SetFlightField(const QList<int>& flights, FlightField field, const QString& value);
    // The same for a plane: its skill of the file's number, or a file of the file's name in
    // other letter case, keeps the file's text.
    void SetSlotField(int flight, int slot, SlotField field, const QString& value);
    // Markings of planes 0 to Planes - 1 (at most four) of each flight.
    void SetMarkings(const QList<int>& flights, bool on);
    // Every plane 0 to Planes - 1 of each flight: markings off and the skin file name.
    void ApplyFlightSkin(const QList<int>& flights, const QString& skinFile);
    // Drops the flights (see ::RemoveFlights: the player and route targets naming them go).
    RemoveFlightsResult RemoveFlights(const QList<int>& flights);
    AircraftChangeResult ChangeAircraft(const ReferenceTables& tables, ErrorLog& log,
                                        const AircraftChoice& choice, int presetFlight,
                                        const QList<int>& flights);
    bool DuplicateCurrentFlight(const ReferenceTables& tables, int copies,
                                const DuplicateSteps& steps, const ErrorLog& log);
    void ReplaceRoute(int flight, const QList<WaypointRecord>& route);
    void ReplaceBornPlaces(const QList<BornPlaceRecord>& bases);
    void ReplaceFileLines(const QStringList& lines);

signals:
    void modifiedChanged(bool modified);
    void changed(MissionDocument::Change what);

private:
    MissionRecord* Live();
    FlightRecord* LiveFlight(MissionRecord& m, int index);
    // Compares the current mission, stores the answer and tells who listens: changed()
    // when touched, modifiedChanged() when the answer turned.
    void Finish(Change what, bool touched = true);

    MissionState state_;
    bool modified_ = false;
};
