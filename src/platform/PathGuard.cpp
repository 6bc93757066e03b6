/*
 * Resolves paths one component at a time, following links only while the path still exists, and
 * tests containment by string prefix on the results. LinkRefusal takes a different route: it opens
 * the folder and asks FolderWithin whether the folder of the link's target lies under it. Because
 * of that, the answer does not depend on how the two paths are spelled.
 */
#include "platform/PathGuard.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>

#include "platform/ResolvedName.h"

QString ResolvedPath(const QString& path) {
    if (path.isEmpty()) return {};
    // Makes the path absolute against the working directory and uses '/' separators, so the split
    // below sees plain components.
    const QString absolute = QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath());
    QString current;  // "" stands for the root
    bool existing = true;
    for (const QString& part : absolute.split('/', Qt::SkipEmptyParts)) {
        if (part == ".") continue;
        if (part == "..") {
            // ".." drops the last component, so "/a/b" becomes "/a" and "/a" becomes "" (the
            // root). At the root, lastIndexOf gives -1 and qMax keeps 0, so ".." stays there.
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
            // canonicalFilePath resolves every link up to here, so a later ".." climbs from the
            // real location, as the system would.
            current = info.canonicalFilePath();
            // The canonical root "/" is cleared so that the next join gives "/x" rather than
            // "//x".
            if (current == "/") current.clear();
        } else if (info.isSymLink()) {
            // The entry is a link, but exists() says nothing is there: a dangling link, so the
            // path cannot be resolved.
            return {};
        } else {
            // Once a part is missing nothing below it can exist, so the rest is joined as written.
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
    // The added slash keeps "/game2/x" out of folder "/game". The size test keeps a path equal to
    // the folder out, for example when both are "/".
    if (!root.endsWith('/')) root += '/';
    return file.startsWith(root) && file.size() > root.size();
}

QString LinkRefusal(const QString& path, const QString& folder) {
    if (!QFileInfo(path).isSymLink()) return {};
    const WriteTarget target = ResolveWriteTarget(path, AtLink::Own);
    // A link to a folder or a pipe: the write refuses it as what it is.
    if (!target.ok() && (target.code == EISDIR || target.code == EINVAL)) return {};
    if (!target.ok() || !target.exists) return QStringLiteral("is a link that leads nowhere");
    const int root =
        ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened leaves inside false, so the link is refused.
    const bool inside = root >= 0 && FolderWithin(target.folder->get(), root);
    if (root >= 0) ::close(root);
    if (inside) return {};
    return "is a link to " + target.path + ", outside the folder " +
           QDir::toNativeSeparators(folder);
}
