#pragma once
// File commands on one mission's pair of files: the mission file and its briefing files
// ("<base>.properties" and the translated "<base>_<lang>.properties" beside it, <lang> a
// two-letter language as the game names its translations), which travel with it. Used by the main
// window's mission pop-up; no widgets.
//
// A pair is handled as a whole: targets are checked before anything moves, and a step
// that fails after the mission file was changed is undone where it can be, so a pair is
// never left split or under an intermediate name. No command replaces an existing file
// unless the caller says it may (the save dialog asked, or ConfirmReplace answered yes).
// Renames and moves also refuse a name that another file of the target folder holds in
// other letters' case: the game's file system ignores case, so the two would collide.
// A briefing belongs to one mission (mission/BriefingOwners.h): a command never takes
// another mission's briefing, nor writes one under a name that is another mission's, and
// a folder or other non-file at a target's name refuses the command before anything is
// written. A move to another file system copies, and removes the sources only once every
// file of the pair has landed (services/FileMove.h). Every target is a name joined to its folder
// and kept whole (a backslash in a name is part of it), and a link at a target is never written
// through. Nothing here shows a message or logs; the outcome says what happened on disk, and a
// PairReport, when given, which files were handled, which not, and why.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "mission/BriefingOwners.h"
#include "platform/AtomicFile.h"

// What a command did on disk. The caller reloads the folder for Done and Partial.
enum class PairOutcome {
    Done,       // every file of the command was handled
    Partial,    // some files were handled, others could not be (the report names them)
    Unchanged,  // nothing changed: a step failed or was refused before any file changed
    NameTaken,  // another file already bears the new name; nothing changed
};

// The files behind an outcome, for a message that names them.
struct PairReport {
    QStringList Done;     // files handled: written, moved, renamed or deleted
    QStringList NotDone;  // files the command left as they were
    QString Reason;       // why it stopped short; "" when it finished, or the user declined
};

// How a command ended, with report (when given) filled: Done when nothing is left
// undone, Partial when some files were handled, else Unchanged.
PairOutcome Ended(PairReport* report, const QStringList& done, const QStringList& notDone,
                  const QString& reason);
// Refused before any file changed; reason "" when the user declined or nothing was to do.
PairOutcome Refused(PairReport* report, const QString& reason = {});

// Deletes files in turn, each moving from notDone to done; stops at the first that stays
// and returns why ("<name>: <reason>"; "" when all went).
QString RemoveInTurn(const QStringList& files, QStringList& done, QStringList& notDone);

// Asked once before existing files are replaced (replaced) or deleted (removed, the
// target's briefings that no copy takes the place of); true lets all of it happen.
using ConfirmReplace = std::function<bool(const QStringList& replaced, const QStringList& removed)>;

// The briefing path of a mission path: its ".mis" extension (any letter case) replaced by
// ".properties"; a path without that extension gets ".properties" appended. Only the
// extension changes, so a ".mis" inside a folder name stays as it is.
QString BriefingPathFor(const QString& missionPath);
// The existing briefing file of a mission, its name matched without regard to letter
// case (an exact match first), never one that belongs to another mission of the folder
// (mission/BriefingOwners.h); "" when there is none.
QString FindBriefingFile(const QString& missionPath);

// The localised briefings beside a mission, "<base>_<lang>.properties" with a language
// code of two letters, names matched without regard to letter case, sorted. A longer
// suffix ("_old", "_bak") is some other file and stays out, and so does a file that
// belongs to another mission ("<base>_<lang>.mis", or the mission whose name it holds
// exactly where this one matches it only in letter case).
QStringList LocalisedBriefings(const QString& missionPath);
// Every briefing that travels with a mission: the plain one when it exists, then the
// localised ones.
QStringList BriefingFilesOf(const QString& missionPath);
// The same with the names of the mission's folder as already read (names.Of(missionPath)),
// for a command that plans many missions of one folder.
QStringList BriefingFilesOf(const QString& missionPath, FolderNamesByFolder& names);
// The files a command on the mission handles: the mission file, then BriefingFilesOf.
QStringList PairFilesOf(const QString& missionPath);
QStringList PairFilesOf(const QString& missionPath, FolderNamesByFolder& names);
// The briefing the editor opens: the plain one, else a localised one (the system's
// language first), else the plain one's path for a new file.
QString BriefingToEdit(const QString& missionPath, const QString& language);
// The path that a briefing of missionPath takes when the mission becomes newMissionPath:
// the mission's base name replaced, the rest ("_ru.properties", ".properties") kept.
QString BriefingTargetFor(const QString& briefing, const QString& missionPath,
                          const QString& newMissionPath);
// Other files of path's folder whose names equal path's file name without regard to
// letter case (path itself excepted).
QStringList CaseTwins(const QString& path);

// One file's move from one path to another.
struct FileMove {
    QString From;
    QString To;
};
// Targets of plan that files outside the plan hold already, exactly or in other letters'
// case, and intermediate names ("tmp" appended) already taken.
QStringList BlockedTargets(const QList<FileMove>& plan);
// Renames in two steps, first every file to its target + "tmp", then to its target, so a
// file may take a name that a later file of the plan still holds, or change only its
// letter case. When the first step fails, the files moved so far go back to their old
// names and false is returned. A failing second step puts that file back as well where
// it can. A file that goes to another file system is copied (services/FileMove.h) and its
// source removed only after every file of the plan has landed; when one cannot land, the
// copies are removed and the sources stay. why, when given, gets the failing file's name
// and the system's reason.
bool RunRenames(const QList<FileMove>& plan, QString* why = nullptr);
// RunRenames, reported file by file: a file is done when it left its old name for its
// new one.
PairOutcome RunRenamePlan(const QList<FileMove>& plan, PairReport* report = nullptr);
// What a command that stopped short tells the user (doing: "Deleting alpha"): one that
// changed nothing says why, one done in part names the files done and those not. ""
// when there is nothing to tell: the command finished, or the user declined.
QString ShortfallText(const QString& doing, PairOutcome outcome, const PairReport& report);
// The file names of paths, one a line.
QString FileNameLines(const QStringList& paths);

// Why no copy may be written at path: "<name> is a folder." or "<name> is not a regular
// file." for something other than a file or a link standing there; "" otherwise.
QString NonFileAtTarget(const QString& path);

// A base name the user typed is usable as a file name inside the mission folder: one
// entry name (not "." or "..", no "/"; a backslash is a character of the name), not blank, no
// control characters.
bool IsPlainFileName(const QString& name);
// Why name is not usable so, fit to follow the name in a message ("holds \"/\", which
// leads into another folder"); "" when it is.
QString FileNameProblem(const QString& name);
// The message that refuses a typed name IsPlainFileName does not take, with the reason.
QString NotAFileNameText(const QString& name);
// The first letter of every blank-separated word in upper case, every other letter in
// lower case: "my first_mission" gives "My First_mission".
QString ProperCase(const QString& text);

// Writes a copy of source at target, a name in a folder, through a temporary file, so a
// failed copy leaves an existing target whole. Replaces an existing target (the caller
// asks first); a link standing at target is replaced by the copy, never written through,
// so the copy stays in that folder. With IfExists::Keep nothing at target is replaced.
// Copying a file onto itself fails, and so does a copy onto a pipe, a device or a folder.
// False, with the reason in error when given, when target is as it was.
bool CopyFileIntoFolder(const QString& source, const QString& target,
                        IfExists ifExists = IfExists::Replace, QString* error = nullptr);

// Copies the pair to targetMission (and each briefing to that path's name for it).
// targetAgreed: the user already agreed to replace an existing targetMission (the save
// dialog asked). The target's own briefings that no copy replaces are deleted, so the
// whole pair is replaced. confirm is asked once, naming every file replaced or deleted,
// unless the only one is the agreed targetMission. A target that another file holds in
// other letters' case gives NameTaken: the game's file system would take them for one. A
// copy onto the mission itself changes nothing. A folder at a target's name, or a target
// that is another mission's briefing (ForeignBriefings), refuses it with the reason.
// missionText, when given, is written as the new mission in place of the mission file's
// bytes (the edited mission whose own file could not be saved).
PairOutcome SaveMissionPairAs(const QString& missionPath, const QString& targetMission,
                              bool targetAgreed, const ConfirmReplace& confirm,
                              PairReport* report = nullptr,
                              const QByteArray* missionText = nullptr);
// Deletes the mission file and its briefing files. A file without write permission is not
// deleted, and then none is.
PairOutcome DeleteMissionPair(const QString& missionPath, PairReport* report = nullptr);
// Moves the pair into folder under their own names. Nothing is replaced: the mission's own
// folder leaves the pair where it is (Unchanged), a name taken in folder gives NameTaken,
// another mission's briefing name Unchanged with the reason.
PairOutcome MoveMissionPair(const QString& missionPath, const QString& folder,
                            PairReport* report = nullptr);
// Renames the pair inside its folder to newBaseName (".mis" and ".properties"), through
// intermediate names ending in "tmp" so that a change of letter case alone takes effect.
// newBaseName must pass IsPlainFileName (Unchanged otherwise); a new name whose briefings
// would be another mission's is refused with the reason (Unchanged).
PairOutcome RenameMissionPair(const QString& missionPath, const QString& newBaseName,
                              PairReport* report = nullptr);
