#include "platform/RegularFile.h"

#include <QFileInfo>

bool IsRegularFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QString FileRefusal(const QString& path) {
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile()) return {};
    if (info.isSymLink() && !info.exists()) return QStringLiteral("is a link that leads nowhere");
    if (path.isEmpty() || !info.exists()) return QStringLiteral("doesn't exist");
    if (info.isDir()) return QStringLiteral("is a folder");
    return QStringLiteral("is not a regular file");
}
