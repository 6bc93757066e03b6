#pragma once
// Writing modified missions back to disk. The new text goes to a new file in the
// mission's folder, is flushed and renamed over the mission, so a crash leaves the old
// file or the new one, never a part of either. Before that the old file is copied to
// "$$$TEMP" (made afresh by each save) and, with backups on, into "ZEV Backup", both
// under AppPaths::DataFolder. A failed save leaves the mission file and the record's
// edits as they were, logs the reason under "WriteMissionFile" and shows its fixed
// message; the caller keeps the edits on screen when UpdateChanges returns false.
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QStringList>
#include <functional>

#include "mission/MissionRecord.h"

class ErrorLog;
class Prompts;
struct AppPaths;

struct SaveContext {
    const AppPaths& paths;
    const ErrorLog& log;
    Prompts& prompts;
    bool BackupOn = false;
    QString AppTitle;  // title of the message boxes
    // Writes the new text into the open file; the default writes it all and reports
    // whether it did. Tests hand in one that fails part-way.
    std::function<bool(QIODevice&, const QByteArray&)> WriteBody;
};

// Saves every mission whose IsModified is set. A mission that cannot be built or written
// keeps its IsModified and its edits; the user is told. Returns true when every modified
// mission was saved (then no record carries IsModified).
bool UpdateChanges(MissionState& state, SaveContext& context);

// Replaces the mission's file with lines (each followed by CR LF, Windows-1252). Returns
// false, with the file untouched, when any step fails. A read-only mission file is never
// replaced.
bool WriteMissionFile(const QStringList& lines, const MissionRecord& mission, SaveContext& context);

// The bytes written for lines: each line followed by CR LF, in Windows-1252.
QByteArray MissionFileBytes(const QStringList& lines);

// The free name in backupFolder for a backup of fileName: "<name>.bak", else
// "<name>.<mm-dd-yy hh-mm-ss>.bak" stamped with now, else that name with " (2)", " (3)",
// ... before ".bak", so two backups in one second do not collide. Also used for
// briefing files.
QString BackupFilePath(const QString& backupFolder, const QString& fileName, const QDateTime& now);
