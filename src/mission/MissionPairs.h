#pragma once
// The Tools menu's folder-wide commands on mission pairs (a ".mis" file and its
// ".properties" briefing): the numbered rename of a folder's missions, the campaign
// conversion (copies without the player lines) and the copy of chosen missions into the
// mission folder. They work on paths only; the main window asks the questions and loads
// the folder again. Every target stays inside its folder; nothing is logged. A failing
// step ends the work; the outcome and its report say which files were written, which
// not, and why.
#include <QList>
#include <QString>
#include <QStringList>

#include "mission/MissionFileCommands.h"

// The briefing beside a mission: the path with its ".mis" extension (any case) replaced by
// ".properties", found without regard to letter case; the expected path when none exists.
QString BriefingOf(const QString& missionPath);

// IsPlainFileName (a typed name that stays inside its folder) and the briefing's name come
// from mission/MissionFileCommands.h, shared with the mission pop-up.

// "Rename All": mission i becomes name + (start + i) with at least two digits + ".mis",
// in list order; its briefings, plain and localised, follow under the new name. The plan
// runs through RunRenamePlan after BlockedTargets found it free (MissionFileCommands.h).
QList<FileMove> PlanRenameAll(const QStringList& missionFiles, const QString& name, int start);

struct CopyJob {
    QString From;
    QString To;
    bool Mission = false;  // copied without the player lines; a briefing is copied as it is
};

// "Convert Mission Folder": each mission keeps its file name when name is empty, else
// becomes name + "-" + (1 + i) with at least two digits + ".mis"; its briefings, plain
// and localised, follow under the mission's new name (or their own names).
QList<CopyJob> PlanConversion(const QStringList& missions, const QString& destFolder,
                              const QString& name);

// Targets that already exist and would be replaced (a briefing copied onto itself is no
// replacement; a mission converted in place is).
QStringList ExistingTargets(const QList<CopyJob>& jobs);
// Targets whose name another file of their folder holds in other letters' case (that
// file not itself a target): the game's file system would take the two for one file.
QStringList CaseTwinTargets(const QList<CopyJob>& jobs);

// Why targets cannot be written: a folder or other non-file at the name
// (NonFileAtTarget), one text for each.
QStringList NonFileTargets(const QList<CopyJob>& jobs);
// Other missions' files that the converted missions and their briefings would take in the
// destination folder (ForeignBriefings, mission/BriefingOwners.h).
QStringList ConversionForeignBriefings(const QList<CopyJob>& jobs);
// The briefings of the missions replaced that no job writes: deleted after the copies, so
// a replaced mission is replaced whole, as SaveAs does.
QStringList BriefingsLeftBehind(const QList<CopyJob>& jobs);

// Writes the jobs in order, then deletes removed (BriefingsLeftBehind). Report: the
// targets written and the files deleted, and those not; a briefing converted onto itself
// is neither.
PairOutcome RunConversion(const QList<CopyJob>& jobs, const QStringList& removed = {},
                          PairReport* report = nullptr);

struct CopyFromResult {
    PairOutcome Outcome = PairOutcome::Done;
    PairReport Report;    // the chosen files and briefings copied, those not, and why
    QStringList Skipped;  // file names already in the destination folder, left as they were
};

// "Copy From": copies each mission and its briefings into destFolder under their own
// names. A file whose name the folder already holds, also in other letters' case, is
// never replaced: that mission and its briefings are skipped.
// Nothing is copied when a mission or briefing copied would take another mission's
// briefing (ForeignBriefings): the outcome is Unchanged and the report says which.
CopyFromResult CopyMissionPairs(const QStringList& files, const QString& destFolder);
