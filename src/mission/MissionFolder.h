#pragma once
// The folder scan: which mission files a folder holds, and one unloaded MissionRecord per
// file. Owned by the mission documents; called by the folder load of the main window.
// Failures are logged under the procedure's name; GetMissionFiles then returns false and
// LoadMissionArray keeps the records made so far.
#include <QString>
#include <QStringList>

#include "mission/MissionRecord.h"

class ErrorLog;

// Empties missionFiles and fills it with the full paths of the "*.mis" files of
// missionFolder, leaving out every name that contains an item of the comma-separated
// excludeList (empty items exclude nothing). True when at least one file was listed.
// Names that are left out for not being a readable regular file are logged and, when
// unlisted is given, put there, each followed by its reason in brackets.
bool GetMissionFiles(QStringList& missionFiles, const QString& missionFolder,
                     const QString& excludeList, ErrorLog& log, QStringList* unlisted = nullptr);

// Empties MissionArray and makes one unloaded record per entry of missionFiles, in that
// order, with Folder (ending with a separator), MissionFile and BaseName set.
void LoadMissionArray(MissionState& state, const QStringList& missionFiles, ErrorLog& log);
