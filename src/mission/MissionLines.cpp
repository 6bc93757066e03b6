// Line splitting and the LF-only repair of mission files.
#include "mission/MissionLines.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mission/MissionSave.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/RegularFile.h"

QStringList SplitMissionLines(const QString& text) {
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) lines.append(text.sliced(start));
    return lines;
}

QStringList DecodeMissionLines(QByteArrayView bytes) { return DecodeAnsiLines(bytes); }

namespace {

bool IsBlankPart(const QByteArray& part) {
    for (char c : part)
        if (c != ' ' && c != '\t') return false;
    return true;
}

}  // namespace

bool FixLineBreaks(const QString& path, const QString& backupFolder) {
    FileRead read = ReadRegularFile(path);
    if (!read.ok) return true;
    return FixLineBreaks(path, read, backupFolder);
}

bool FixLineBreaks(const QString& path, FileRead& read, const QString& backupFolder) {
    QByteArray& bytes = read.bytes;
    // Only a file whose first line (up to a CR) is the whole file qualifies: no CR at all,
    // or a single one at its very end.
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0 && cr != bytes.size() - 1 && !(cr == bytes.size() - 2 && bytes.endsWith("\r\n")))
        return true;
    const QByteArrayView text = QByteArrayView(bytes).first(cr >= 0 ? cr : bytes.size());
    if (text.count('\n') < 2) return true;
    // A file this user may not write stays as it is: its lone LFs end lines for the reader
    // too. So does one in a folder that takes no new file, which the rewrite needs; neither
    // gets a backup for a write that cannot happen.
    if (read.writeProtected) return true;
    // The mission's own link is followed as the save follows it, wherever it leads; the
    // name is resolved once and the repair writes the file found.
    const WriteTarget target = CheckWriteTarget(path, AtLink::Own);
    if (!target.ok() || !target.exists) return false;
    if (!FolderWriteRefusal(QFileInfo(target.path).absolutePath()).isEmpty()) return true;
    const QByteArrayList parts = text.toByteArray().split('\n');
    QByteArray fixed;
    fixed.reserve(text.size() + parts.size());
    for (const QByteArray& part : parts) {
        if (IsBlankPart(part)) continue;
        fixed += part;
        fixed += "\r\n";
    }
    // The repair changes the user's file, so like a save it keeps the old bytes first; a
    // repair that fails takes its backup away again.
    QString backup;
    if (!backupFolder.isEmpty()) {
        backup =
            BackupFilePath(backupFolder, QFileInfo(path).fileName(), QDateTime::currentDateTime());
        if (!QDir().mkpath(backupFolder) || !WriteFileAtomically(backup, bytes)) return false;
    }
    if (!WriteFileAtomic(target, fixed).ok) {
        if (!backup.isEmpty()) QFile::remove(backup);
        return false;
    }
    bytes = fixed;
    return true;
}
