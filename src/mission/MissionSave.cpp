#include "mission/MissionSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "mission/MissionBuilder.h"
#include "mission/MissionStamp.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Prompts.h"
#include "platform/RegularFile.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

namespace {
const QString kSaveSource = QStringLiteral("WriteMissionFile");

// The bytes of the entry a save resolved, the file it is about to write; a link put there
// since is not read through.
QByteArray ReadAll(const WriteTarget& target, QString* error) {
    // Opened first and checked after: a pipe put in the mission's place is refused at once.
    FileRead read = ReadRegularFileAt(target.folder->get(), target.entry, false);
    if (!read.ok) *error = target.path + " " + read.refusal;
    return std::move(read.bytes);
}

// "$$$TEMP" is made afresh from the bytes just read, replacing whatever an earlier save
// left there, so it only ever holds a whole copy made by this save. The save removes it
// again and nothing reads it after a crash, so it is not flushed to disk, unless the
// mission must be written in place (FlushTempCopy).
QString MakeTempCopy(const QString& tempPath, const QByteArray& oldBytes,
                     const WriteFaults* faults) {
    const WriteOutcome out = WriteFileAtomic(tempPath, oldBytes, IfExists::Replace, faults,
                                             AtLink::Follow, Durability::Unflushed);
    return out.ok ? QString() : out.error + " (the temporary copy)";
}

// Before a write in place, the old bytes must be on disk: "$$$TEMP" is then what the user
// restores the mission from should the machine stop part-way.
QString FlushTempCopy(const QString& tempPath) {
    QString error;
    return FlushToDisk(tempPath, &error) ? QString() : error + " (the temporary copy)";
}

QString MakeBackup(const QString& fileName, const QByteArray& oldBytes, const AppPaths& paths,
                   const WriteFaults* faults) {
    const QString folder = paths.BackupFolder();
    errno = 0;
    if (!QDir().mkpath(folder))
        return (errno ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("Failed")) +
               ": cannot create " + folder;
    // A backup name that appeared meanwhile is never overwritten: the next free one is taken.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString backupPath = BackupFilePath(folder, fileName, QDateTime::currentDateTime());
        const WriteOutcome out = WriteFileAtomic(backupPath, oldBytes, IfExists::Keep, faults);
        if (out.ok) return {};
        if (out.code != EEXIST) return out.error + " (the backup)";
    }
    return "Cannot find a free backup name in " + folder;
}

// A folder that refused the new file: the mission is written over in place; the copies
// made before are on disk by now. A write that fails part-way puts the old bytes back.
bool WriteInPlace(const WriteTarget& target, const QByteArray& bytes, const QByteArray& oldBytes,
                  const WriteOutcome& refused, SaveContext& context, SaveReport& report) {
    const WriteOutcome out = WriteFileInPlace(target, bytes, context.Faults);
    if (out.ok) {
        context.log.LogError(
            "Saved in place after the backup copy was flushed, as the folder "
            "cannot take a new file (" +
                refused.error + ") ",
            kSaveSource);
        report.InPlace = true;
        return true;
    }
    report.Reason = out.error;
    QString readError;
    if (ReadAll(target, &readError) == oldBytes) return false;  // nothing was written
    if (!WriteFileInPlace(target, oldBytes).ok)
        context.log.LogError(
            "Cannot restore " + target.path + " from " + context.paths.TempCopyPath() + " ",
            kSaveSource);
    else
        report.Restored = true;
    return false;
}

// The file a save may write, as it stands now: resolved once (a link the mission was read
// through is followed wherever it leads) and its bytes.
struct SaveTarget {
    WriteTarget file;
    QByteArray oldBytes;
};

// The checks before a write: the file is a regular file nobody protected, and readable;
// the reason when not.
QString ReadTarget(SaveTarget& target) {
    FileRead read = ReadRegularFileAt(target.file.folder->get(), target.file.entry, false);
    if (!read.ok) return target.file.path + " " + read.refusal;
    if (read.writeProtected) return "The file is read-only: " + target.file.path;
    target.oldBytes = std::move(read.bytes);
    return {};
}

// The user's answer to a question before a write; No declines the save.
bool Agreed(const QString& question, SaveContext& context, SaveReport& report) {
    report.Declined = context.prompts.MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation,
                                             context.AppTitle) != MsgAnswer::Yes;
    return !report.Declined;
}

// A mission deleted on disk since it was read: written again whole, from the lines read
// and the edits, where its name (or the link read) leads, under a name that nothing took
// meanwhile.
QString WriteAgain(const QStringList& lines, const WriteTarget& target, SaveContext& context,
                   SaveReport& report) {
    RemoveStaleSaveFiles(context.paths, target.folder->Path());
    const QByteArray bytes = MissionFileBytes(lines);
    const WriteOutcome out = WriteFileAtomic(target, bytes, IfExists::Keep, context.Faults);
    if (!out.ok) return out.error;
    report.Written = StampOf(target, bytes);
    return {};
}

// The steps of one save up to the reason of its failure ("" when it succeeded).
QString SaveMission(const QStringList& lines, const MissionRecord& mission, SaveContext& context,
                    SaveReport& report) {
    const QString missionPath = MissionFilePath(mission);
    SaveTarget target;
    // Only the file that was read is written, and backed up under this mission's name. The
    // name is resolved once a round, and that file is what the save reads, copies and
    // writes: a link is followed only while it is the link the mission was read through.
    // Bytes changed since the read are written over only when the user says so, and kept as
    // a backup; the file is resolved again after the answer, against what the user agreed
    // to replace. Only the bytes are taken again: the link stays the one read. A mission
    // deleted meanwhile (or the file its link leads to) is written again only when the
    // user says so; whatever took its name during the question is checked like any file.
    ReadStamp expected = mission.Stamp;
    bool replacing = false;
    bool writingAgain = false;
    for (;;) {
        if (!EntryExists(missionPath) && !FolderExists(mission.Folder))
            return "The folder " + mission.Folder + " no longer exists, so " + mission.MissionFile +
                   " cannot be saved again";
        target.file = CheckWriteTarget(missionPath, AtLink::Own);
        if (!target.file.ok()) {
            // A link that is not the one read is named as such, also where it leads nowhere.
            const DiskChange link = LinkChangedSinceRead(expected, missionPath);
            return link.kind != DiskChange::Kind::None ? link.reason
                                                       : missionPath + " " + target.file.refusal;
        }
        report.LinkTarget = target.file.viaLink ? target.file.path : QString();
        if (const DiskChange link = LinkChangedSinceRead(expected, missionPath, target.file);
            link.kind != DiskChange::Kind::None)
            return link.reason;
        if (!target.file.exists) {
            if (writingAgain) return WriteAgain(lines, target.file, context, report);
            if (!Agreed(mission.MissionFile + " was deleted on disk after it was read. Save it "
                                              "again with your edits?",
                        context, report))
                return missionPath + " was deleted on disk after it was read";
            writingAgain = true;
            continue;
        }
        writingAgain = false;
        if (QString error = ReadTarget(target); !error.isEmpty()) return error;
        const DiskChange change =
            ChangedSinceRead(expected, missionPath, target.file, target.oldBytes);
        if (change.kind == DiskChange::Kind::None) break;
        if (change.kind == DiskChange::Kind::Refused) return change.reason;
        if (!Agreed(mission.MissionFile +
                        " was changed on disk after it was read. Replace it with your edits?",
                    context, report))
            return change.reason;
        replacing = true;
        expected = WithBytes(expected, target.oldBytes);
    }
    const WriteTarget& file = target.file;
    RemoveStaleSaveFiles(context.paths, file.folder->Path());
    const QString tempPath = context.paths.TempCopyPath();
    const QByteArray& oldBytes = target.oldBytes;
    QString error = MakeTempCopy(tempPath, oldBytes, context.Faults);
    if (!error.isEmpty()) return error;
    if (context.BackupOn || replacing)
        error = MakeBackup(mission.MissionFile, oldBytes, context.paths, context.Faults);
    // The copies took a moment: a link that came meanwhile is refused all the same, and
    // the write goes to the file resolved above whatever the name leads to now.
    if (error.isEmpty()) error = LinkChangedSinceRead(expected, missionPath).reason;
    if (error.isEmpty()) {
        const QByteArray bytes = MissionFileBytes(lines);
        const WriteOutcome out = WriteFileAtomic(file, bytes, IfExists::Replace, context.Faults);
        if (!out.ok && out.noTemporary && out.code != EROFS) {
            error = FlushTempCopy(tempPath);
            if (error.isEmpty() && !WriteInPlace(file, bytes, oldBytes, out, context, report)) {
                error = report.Reason;
                QString readError;
                // The copy stays when the file could not be put back.
                if (ReadAll(file, &readError) != oldBytes) {
                    report.Restored = false;
                    report.CopyKept = true;
                    return error;
                }
            }
        } else if (!out.ok) {
            error = out.error;
        }
        if (error.isEmpty()) report.Written = StampOf(file, bytes);
    }
    QFile::remove(tempPath);
    return error;
}
}  // namespace

QString MissionFilePath(const MissionRecord& mission) {
    // The name is joined as it is: a "\" in it is a character of the name, not a folder.
    return WithTrailingSeparator(mission.Folder) + mission.MissionFile;
}

void RemoveStaleSaveFiles(const AppPaths& paths, const QString& missionFolder) {
    for (const QString& folder : {paths.DataFolder, paths.BackupFolder(), missionFolder})
        RemoveStaleTemporaries(folder);
}

QByteArray MissionFileBytes(const QStringList& lines) {
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return EncodeAnsi(text);
}

QString BackupFilePath(const QString& backupFolder, const QString& fileName, const QDateTime& now) {
    // The file's name is kept whole; any entry, a dangling link too, holds its name.
    const QString plain = JoinName(backupFolder, fileName + ".bak");
    if (!EntryExists(plain)) return plain;
    const QString stamped = fileName + "." + now.toString(QStringLiteral("MM-dd-yy HH-mm-ss"));
    QString candidate = JoinName(backupFolder, stamped + ".bak");
    for (int n = 2; EntryExists(candidate); ++n)
        candidate = JoinName(backupFolder, QStringLiteral("%1 (%2).bak").arg(stamped).arg(n));
    return candidate;
}

bool WriteMissionFile(const QStringList& lines, const MissionRecord& mission, SaveContext& context,
                      SaveReport* report) {
    SaveReport own;
    SaveReport& r = report ? *report : own;
    r.Reason = SaveMission(lines, mission, context, r);
    if (r.Reason.isEmpty()) return true;
    if (!r.Declined) context.log.LogError(r.Reason + " ", kSaveSource);
    return false;
}

bool UpdateChanges(MissionState& state, SaveContext& context) {
    bool allSaved = true;
    for (qsizetype i = 0; i < state.MissionArray.size(); ++i) {
        MissionRecord& record = state.MissionArray[i];
        if (!record.IsModified) continue;
        QStringList lines;
        QString reason;
        if (!BuildMissionFile(lines, record, context.log, &reason)) {
            if (reason.isEmpty()) reason = QStringLiteral("Reason unknown");
            if (reason.endsWith('.')) reason.chop(1);
            context.prompts.MsgBox("Update Failed. " + reason + ". Update aborted.", MsgButtons::OK,
                                   MsgIcon::Critical, context.AppTitle);
            allSaved = false;
            continue;
        }
        SaveReport report;
        if (!WriteMissionFile(lines, record, context, &report)) {
            allSaved = false;
            if (report.Declined) continue;  // the user's answer; the edits stay
            const QString outcome =
                report.Restored   ? QStringLiteral("Mission file restored.")
                : report.CopyKept ? "The mission file could not be restored; its old text is in " +
                                        context.paths.TempCopyPath() + "."
                                  : QStringLiteral("The mission file was not changed.");
            context.prompts.MsgBox("Update fail. " + report.Reason + ". " + outcome, MsgButtons::OK,
                                   MsgIcon::Critical, context.AppTitle);
            continue;
        }
        // Saved again without a reload, the mission is checked against what was written.
        record.Stamp = report.Written;
        if (i < state.MissionSnapshot.size()) state.MissionSnapshot[i].Stamp = report.Written;
        record.IsModified = false;
    }
    return allSaved;
}
