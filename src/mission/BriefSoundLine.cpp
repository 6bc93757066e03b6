#include "mission/BriefSoundLine.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The absolute path with links resolved as far as the path exists, so that a game folder
// reached through a link still contains its files.
QString Resolved(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : QDir(folder).filePath(info.fileName());
}
}  // namespace

QString BriefSoundLineFor(const QString& gamePath, const QString& soundPath) {
    if (gamePath.isEmpty() || soundPath.isEmpty()) return {};
    const QString root = Resolved(gamePath);
    const QString file = Resolved(soundPath);
    const QString relative = QDir(root).relativeFilePath(file);
    if (relative.isEmpty() || relative == "." || relative.startsWith("../") || relative == ".." ||
        QDir::isAbsolutePath(relative))
        return {};
    return QStringLiteral("  briefSound ") + relative;
}
