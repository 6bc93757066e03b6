#pragma once
// File commands on one mission's pair of files: the mission file and its briefing file
// ("<base>.properties" beside it). Used by the main window's mission pop-up; no widgets.
//
// A pair is handled as a whole: targets are checked before anything moves, and a step
// that fails after the mission file was changed is undone where it can be, so a pair is
// never left split or under an intermediate name. No command replaces an existing file
// unless the caller says it may (the save dialog asked, or ConfirmReplace answered yes).
// Nothing here shows a message or logs; the outcome says what happened on disk.
#include <QString>
#include <functional>

// What a command did on disk. The caller reloads the folder for Done and Partial.
enum class PairOutcome {
    Done,       // the mission file and its briefing file (when there is one) were handled
    Partial,    // the mission file was handled, its briefing file could not be
    Unchanged,  // nothing changed: a step failed or was refused before any file changed
    NameTaken,  // another file already bears the new name; nothing changed
};

// Asked before an existing file at path is replaced; true lets it be replaced.
using ConfirmReplace = std::function<bool(const QString& path)>;

// The briefing path of a mission path: its ".mis" extension (any letter case) replaced by
// ".properties"; a path without that extension gets ".properties" appended. Only the
// extension changes, so a ".mis" inside a folder name stays as it is.
QString BriefingPathFor(const QString& missionPath);
// The existing briefing file beside a mission, its name matched without regard to letter
// case (an exact match first); "" when there is none.
QString FindBriefingFile(const QString& missionPath);

// A base name the user typed is usable as a file name inside the mission folder: not
// empty, no folder separators, not "." or "..", no control characters.
bool IsPlainFileName(const QString& name);
// The first letter of every blank-separated word in upper case, every other letter in
// lower case: "my first_mission" gives "My First_mission".
QString ProperCase(const QString& text);

// Writes a copy of source at target through a temporary file, so a failed copy leaves an
// existing target whole. Replaces an existing target; the caller asks first. Copying a
// file onto itself fails.
bool CopyFileReplacing(const QString& source, const QString& target);
// True when both paths name one existing file (also under another letter case on a file
// system that ignores it).
bool SameFile(const QString& a, const QString& b);

// Copies the pair to targetMission (and the briefing to that path's briefing path).
// targetAgreed: the user already agreed to replace an existing targetMission (the save
// dialog asked); otherwise confirm is asked for it. An existing target briefing is
// replaced with the mission when the mission target was agreed, else confirm is asked.
// A copy onto the mission itself changes nothing.
PairOutcome SaveMissionPairAs(const QString& missionPath, const QString& targetMission,
                              bool targetAgreed, const ConfirmReplace& confirm);
// Deletes the mission file and its briefing file. A file without write permission is not
// deleted.
PairOutcome DeleteMissionPair(const QString& missionPath);
// Moves the pair into folder under their own names. Nothing is replaced: a name taken in
// folder (also the mission's own folder) leaves the pair where it is (Unchanged).
PairOutcome MoveMissionPair(const QString& missionPath, const QString& folder);
// Renames the pair inside its folder to newBaseName (".mis" and ".properties"), through
// intermediate names ending in "tmp" so that a change of letter case alone takes effect.
// newBaseName must pass IsPlainFileName (Unchanged otherwise).
PairOutcome RenameMissionPair(const QString& missionPath, const QString& newBaseName);
