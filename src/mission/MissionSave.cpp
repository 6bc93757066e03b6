#include "mission/MissionSave.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mission/MissionBuilder.h"
#include "platform/CodePage.h"
#include "platform/Prompts.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

namespace {
const QString kSource = QStringLiteral("WriteMissionFile");

bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    return device.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString& path, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// Writes the mission's old bytes to a new file, refusing to overwrite what is there.
bool WriteNewFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::NewOnly)) return false;
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}

// "$$$TEMP" is made afresh from the bytes just read, replacing whatever an earlier save
// left there, so only a whole copy made by this save can ever be put back over a mission.
bool MakeTempCopy(const QString& tempPath, const QByteArray& oldBytes, const ErrorLog& log) {
    if (QFileInfo::exists(tempPath) && !QFile::remove(tempPath)) {
        log.LogError("Cannot remove the old temporary copy " + tempPath, kSource);
        return false;
    }
    if (!WriteNewFile(tempPath, oldBytes)) {
        log.LogError("Cannot write the temporary copy " + tempPath, kSource);
        return false;
    }
    return true;
}

bool MakeBackup(const QString& missionPath, const QString& fileName, const QByteArray& oldBytes,
                const AppPaths& paths, const ErrorLog& log) {
    const QString folder = paths.BackupFolder();
    if (!QDir().mkpath(folder)) {
        log.LogError("Cannot create " + folder, kSource);
        return false;
    }
    const QString backupPath = BackupFilePath(folder, fileName, QDateTime::currentDateTime());
    if (!WriteNewFile(backupPath, oldBytes)) {
        log.LogError("Cannot write the backup " + backupPath + " of " + missionPath, kSource);
        return false;
    }
    return true;
}

// After a failure: when the mission file no longer holds its old bytes (which the atomic
// replace should prevent), put them back. Returns false when that failed, so that the
// temporary copy, then the only one left, is kept.
bool RestoreIfDamaged(const QString& missionPath, const QByteArray& oldBytes, const ErrorLog& log) {
    bool ok = false;
    if (ReadAll(missionPath, &ok) == oldBytes && ok) return true;
    if (WriteFileAtomically(missionPath, oldBytes)) return true;
    log.LogError("Cannot restore " + missionPath, kSource);
    return false;
}
}  // namespace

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
    const QDir dir(backupFolder);
    const QString plain = dir.filePath(fileName + ".bak");
    if (!QFileInfo::exists(plain)) return plain;
    const QString stamped = fileName + "." + now.toString(QStringLiteral("MM-dd-yy HH-mm-ss"));
    QString candidate = dir.filePath(stamped + ".bak");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2).bak").arg(stamped).arg(n));
    return candidate;
}

bool WriteMissionFile(const QStringList& lines, const MissionRecord& mission,
                      SaveContext& context) {
    const ErrorLog& log = context.log;
    const QString missionPath = JoinPath(mission.Folder, mission.MissionFile);
    const QString tempPath = context.paths.TempCopyPath();

    const QFileInfo info(missionPath);
    if (!info.isFile()) {
        log.LogError("File not found " + missionPath, kSource);
        return false;
    }
    // The read-only attribute: nobody may write. Checked by hand because a privileged
    // user could write the file all the same.
    constexpr auto kWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!(info.permissions() & kWrite)) {
        log.LogError("Permission denied " + missionPath, kSource);
        return false;
    }
    bool ok = false;
    const QByteArray oldBytes = ReadAll(missionPath, &ok);
    if (!ok) {
        log.LogError("Cannot read " + missionPath, kSource);
        return false;
    }
    if (!MakeTempCopy(tempPath, oldBytes, log)) return false;

    const auto fail = [&](const QString& reason) {
        log.LogError(reason, kSource);
        if (RestoreIfDamaged(missionPath, oldBytes, log)) QFile::remove(tempPath);
        return false;
    };
    if (context.BackupOn &&
        !MakeBackup(missionPath, mission.MissionFile, oldBytes, context.paths, log))
        return fail(QStringLiteral("Backup failed, mission not written"));

    QSaveFile file(missionPath);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString() + " " + missionPath);
    const QByteArray bytes = MissionFileBytes(lines);
    const bool written = context.WriteBody ? context.WriteBody(file, bytes) : WriteAll(file, bytes);
    if (!written || !file.flush()) {  // commit() alone does not notice a short write
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail("Write failed (" + reason + ") " + missionPath);
    }
    if (!file.commit()) return fail(file.errorString() + " " + missionPath);

    if (!QFile::remove(tempPath)) log.LogError("Cannot remove " + tempPath, kSource);
    return true;
}

bool UpdateChanges(MissionState& state, SaveContext& context) {
    bool allSaved = true;
    for (MissionRecord& record : state.MissionArray) {
        if (!record.IsModified) continue;
        QStringList lines;
        if (!BuildMissionFile(lines, record, context.log)) {
            context.prompts.MsgBox(QStringLiteral("Update Failed. Reason unknown. Update aborted."),
                                   MsgButtons::OK, MsgIcon::Critical, context.AppTitle);
            allSaved = false;
            continue;
        }
        if (!WriteMissionFile(lines, record, context)) {
            context.prompts.MsgBox(
                QStringLiteral("Update fail. Reason unknown. Mission file restored."),
                MsgButtons::OK, MsgIcon::Critical, context.AppTitle);
            allSaved = false;
            continue;
        }
        record.IsModified = false;
    }
    return allSaved;
}
