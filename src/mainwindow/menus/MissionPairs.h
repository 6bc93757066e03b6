#pragma once
// The Tools menu's folder-wide commands on mission pairs (a ".mis" file and its
// ".properties" briefing): the numbered rename of a folder's missions, the campaign
// conversion (copies without the player lines) and the copy of chosen missions into the
// mission folder. They work on paths only; the main window asks the questions and loads
// the folder again. Every target stays inside its folder; nothing is logged. A failing
// step ends the work and the function returns false.
#include <QList>
#include <QString>
#include <QStringList>

#include "mission/MissionFileCommands.h"

// The briefing beside a mission: the path with its ".mis" extension (any case) replaced by
// ".properties", found without regard to letter case; the expected path when none exists.
QString BriefingOf(const QString& missionPath);

// IsPlainFileName (a typed name that stays inside its folder) and the briefing's name come
// from mission/MissionFileCommands.h, shared with the mission pop-up.

struct FileMove {
    QString From;
    QString To;
};

// "Rename All": mission i becomes name + (start + i) with at least two digits + ".mis",
// in list order; its briefing, when there is one, follows with ".properties".
QList<FileMove> PlanRenameAll(const QStringList& missionFiles, const QString& name, int start);

// Targets (and intermediate names) that files outside the plan already hold: renaming
// would fail there, or the file would be left with its intermediate name.
QStringList BlockedTargets(const QList<FileMove>& plan);

// Renames in two steps, first every file to its target + "tmp", then to its target, so a
// mission may take a name that a later mission of the list still holds. When the first
// step fails, the files moved so far go back to their old names and false is returned.
// A failing second step puts that file back as well where it can.
bool RunRenames(const QList<FileMove>& plan);

struct CopyJob {
    QString From;
    QString To;
    bool Mission = false;  // copied without the player lines; a briefing is copied as it is
};

// "Convert Mission Folder": each mission keeps its file name when name is empty, else
// becomes name + "-" + (1 + i) with at least two digits + ".mis"; its briefing, when
// there is one, follows under the mission's new name (or its own name).
QList<CopyJob> PlanConversion(const QStringList& missions, const QString& destFolder,
                              const QString& name);

// Targets that already exist and would be replaced (a briefing copied onto itself is no
// replacement; a mission converted in place is).
QStringList ExistingTargets(const QList<CopyJob>& jobs);

bool RunConversion(const QList<CopyJob>& jobs);

struct CopyFromResult {
    bool Completed = true;
    QStringList Skipped;  // file names already in the destination folder, left as they were
};

// "Copy From": copies each mission and its briefing into destFolder under their own names.
// A file whose name the folder already holds is never replaced: that pair is skipped.
CopyFromResult CopyMissionPairs(const QStringList& files, const QString& destFolder);
