// Line splitting and the LF-only repair of mission files.
#include "mission/MissionLines.h"

#include "platform/AtomicFile.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mission/MissionSave.h"

QStringList SplitMissionLines(const QString& text)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

namespace {

bool IsBlankPart(const QByteArray& part)
{
    for (char c : part)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

}  // namespace

bool FixLineBreaks(const QString& path, const QString& backupFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QByteArray bytes = file.readAll();
    file.close();

    // Only a file whose first line (up to a CR) is the whole file qualifies: no CR at all,
    // or a single one at its very end.
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0 && cr != bytes.size() - 1 && !(cr == bytes.size() - 2 && bytes.endsWith("\r\n")))
        return true;
    if (cr >= 0)
        bytes.truncate(cr);

    const QByteArrayList parts = bytes.split('\n');
    if (parts.size() <= 2)
        return true;

    QByteArray fixed;
    fixed.reserve(bytes.size() + parts.size());
    for (const QByteArray& part : parts) {
        if (IsBlankPart(part))
            continue;
        fixed += part;
        fixed += "\r\n";
    }
    // The repair changes the user's file, so like a save it keeps the old bytes first.
    if (!backupFolder.isEmpty()) {
        const QString backup = BackupFilePath(backupFolder, QFileInfo(path).fileName(), QDateTime::currentDateTime());
        if (!QDir().mkpath(backupFolder) || !WriteFileAtomically(backup, bytes))
            return false;
    }
    return WriteFileAtomically(path, fixed);
}
