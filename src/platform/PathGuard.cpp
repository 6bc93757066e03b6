#include "platform/PathGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString ResolvedPath(const QString& path) {
    if (path.isEmpty()) return {};
    const QString absolute = QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath());
    QString current;  // "" stands for the root
    bool existing = true;
    for (const QString& part : absolute.split('/', Qt::SkipEmptyParts)) {
        if (part == ".") continue;
        if (part == "..") {
            current.truncate(qMax(0, int(current.lastIndexOf('/'))));
            continue;
        }
        const QString next = current + '/' + part;
        if (!existing) {
            current = next;
            continue;
        }
        const QFileInfo info(next);
        if (info.exists()) {
            current = info.canonicalFilePath();
            if (current == "/") current.clear();
        } else if (info.isSymLink()) {
            return {};
        } else {
            existing = false;
            current = next;
        }
    }
    return current.isEmpty() ? QStringLiteral("/") : current;
}

bool PathInsideFolder(const QString& path, const QString& folder) {
    if (path.isEmpty() || folder.isEmpty()) return false;
    const QString file = ResolvedPath(path);
    QString root = ResolvedPath(folder);
    if (file.isEmpty() || root.isEmpty()) return false;
    if (!root.endsWith('/')) root += '/';
    return file.startsWith(root) && file.size() > root.size();
}

QString LinkRefusal(const QString& path, const QString& folder) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return {};
    const QString target = ResolvedPath(path);
    if (target.isEmpty() || !QFileInfo::exists(target))
        return QStringLiteral("is a link that leads nowhere");
    if (PathInsideFolder(path, folder)) return {};
    return "is a link to " + target + ", outside the folder " + QDir::toNativeSeparators(folder);
}
