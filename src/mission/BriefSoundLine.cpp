#include "mission/BriefSoundLine.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The absolute path with links resolved as far as it exists, so that a game folder
// reached through a link still contains its files.
QString ResolvedFolder(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The same for a file's folder; the file itself is taken as named: the sound is written
// under that name, and a link standing there is replaced, never followed.
QString ResolvedEntry(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : QDir(folder).filePath(info.fileName());
}
}  // namespace

QString BriefSoundLineFor(const QString& gamePath, const QString& soundPath) {
    if (gamePath.isEmpty() || soundPath.isEmpty()) return {};
    const QString root = ResolvedFolder(gamePath);
    const QString file = ResolvedEntry(soundPath);
    const QString relative = QDir(root).relativeFilePath(file);
    if (relative.isEmpty() || relative == "." || relative.startsWith("../") || relative == ".." ||
        QDir::isAbsolutePath(relative))
        return {};
    return QStringLiteral("  briefSound ") + relative;
}
