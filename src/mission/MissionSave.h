#pragma once
// Writing modified missions back to disk. The new text goes to a new file in the
// mission's folder, is flushed and renamed over the mission, so a crash leaves the old
// file or the new one, never a part of either. Before that the old file is copied to
// "$$$TEMP" (made afresh by each save) and, with backups on, into "ZEV Backup", both
// under AppPaths::DataFolder and both written under a temporary name and renamed when
// complete; temporary files that a killed save left behind are removed by the next save.
// "$$$TEMP" is removed by the save that made it and is not flushed to disk on its own.
// A folder that cannot take a new file gets the mission written in place, after those
// copies are flushed (the log says so). A mission read through a link is saved where the
// link leads, inside its folder or not (a folder of links into a shared collection), and
// the status bar says where (SaveReport::LinkTarget). A save writes only the file that
// was read (MissionStamp.h), resolving the name once and writing the very file it
// checked: another file of the same bytes is that file; bytes changed since the read are
// written over only when the user answers Yes to "<name> was changed on disk after it was
// read. Replace it with your edits?", and then kept as a backup whatever the backup
// setting; a link that now leads elsewhere, or one where none was, is refused, up to the
// write. A mission deleted on disk since the read (or the file its link leads to) is
// written again whole only when the user answers Yes to "<name> was deleted on disk after
// it was read. Save it again with your edits?"; one whose folder is gone is refused. A
// failed save leaves the
// mission file and the record's edits as they were, logs the reason under
// "WriteMissionFile" and names it in the message, which says whether the file had to be
// restored; No to the question leaves them so without a message. The caller keeps the
// edits on screen when UpdateChanges returns false.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include "mission/MissionRecord.h"
#include "platform/AtomicFile.h"

class ErrorLog;
class Prompts;
struct AppPaths;

struct SaveContext {
    const AppPaths& paths;
    const ErrorLog& log;
    Prompts& prompts;
    bool BackupOn = false;
    QString AppTitle;  // title of the message boxes
    // Disk failures handed to every write of the save, for tests; none when null.
    const WriteFaults* Faults = nullptr;
};

// What a save of one mission did, beyond its result.
struct SaveReport {
    QString Reason;      // why it failed, in the system's words and what was being done
    QString LinkTarget;  // the file written when the mission is a link, else ""
    bool InPlace = false;
    // After a failure: the file was damaged by a write in place and put back from the
    // copy (Restored), or could not be put back and the copy was kept (CopyKept).
    // Neither: the file was never touched.
    bool Restored = false;
    bool CopyKept = false;
    // The file had changed on disk (or was deleted) and the user chose not to write it.
    bool Declined = false;
    ReadStamp Written;  // after a success: the stamp of the file as written
};

// Saves every mission whose IsModified is set. A mission that cannot be built or written
// keeps its IsModified and its edits; the user is told (or answered No to writing over a
// file changed on disk). A saved mission's stamp (in the
// live record and the baseline) becomes that of the file written. Returns true when every
// modified mission was saved (then no record carries IsModified).
bool UpdateChanges(MissionState& state, SaveContext& context);

// Replaces the mission's file (Folder followed by MissionFile, whatever characters the
// name holds) with lines (each followed by CR LF, Windows-1252). Returns false, with the
// file as it was, when any step fails or the user declined to write over a file changed
// on disk (report->Declined). A read-only mission file is never replaced, nor a file
// behind a link other than the one the record's stamp was taken of.
bool WriteMissionFile(const QStringList& lines, const MissionRecord& mission, SaveContext& context,
                      SaveReport* report = nullptr);

// The file a mission record was read from: its folder and its name kept whole.
QString MissionFilePath(const MissionRecord& mission);

// Removes what killed saves left behind: temporary files of the atomic write in the
// program's data folder, its backup folder and missionFolder (when given).
void RemoveStaleSaveFiles(const AppPaths& paths, const QString& missionFolder = {});

// The bytes written for lines: each line followed by CR LF, in Windows-1252.
QByteArray MissionFileBytes(const QStringList& lines);

// The free name in backupFolder for a backup of fileName: "<name>.bak", else
// "<name>.<mm-dd-yy hh-mm-ss>.bak" stamped with now, else that name with " (2)", " (3)",
// ... before ".bak", so two backups in one second do not collide. Also used for
// briefing files.
QString BackupFilePath(const QString& backupFolder, const QString& fileName, const QDateTime& now);
