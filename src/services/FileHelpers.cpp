#include "services/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/DirectoryNames.h"

int GetFileList(QStringList& files, const QString& folder, const QString& pattern, bool namesOnly,
                const QString& excludeList, QStringList* unlisted) {
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        QStringList excludes;
        for (const QString& item : excludeList.split(',', Qt::SkipEmptyParts))
            excludes << item.toLower();
        // Names and kinds from one pass over the folder.
        FolderListing listing = ListFolder(folder, pattern);
        // Without regard to letter case, and in a fixed order for names that differ only in it.
        std::sort(listing.Entries.begin(), listing.Entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) {
                      const int c = a.Name.compare(b.Name, Qt::CaseInsensitive);
                      return c != 0 ? c < 0 : a.Name < b.Name;
                  });
        files.reserve(files.size() + listing.Entries.size());
        for (const FolderEntry& entry : listing.Entries) {
            const QString& name = entry.Name;
            if (!excludes.isEmpty()) {
                const QString lower = name.toLower();
                bool excluded = false;
                for (const QString& item : excludes) excluded = excluded || lower.contains(item);
                if (excluded) continue;
            }
            // Opening a pipe would hang the window; a dangling link cannot be read.
            if (!entry.Regular) {
                if (unlisted) unlisted->append(name + " (not a regular file)");
                continue;
            }
            files << (namesOnly ? name : dir.filePath(name));
        }
        if (unlisted)
            for (const QString& name : listing.Undecodable)
                unlisted->append(name + " (name not valid in the system's encoding)");
    }
    return static_cast<int>(files.size()) - 1;
}

QString GetFolderOfPath(const QString& path) {
    const QString normal = QDir::fromNativeSeparators(path);
    const qsizetype slash = normal.lastIndexOf('/');
    return slash < 0 ? QString() : normal.left(slash + 1);
}

QString RenameFile(const QString& oldPath, const QString& newPath) {
    QFile file(oldPath);
    if (!file.exists()) return "File not found";
    if (QFileInfo::exists(newPath) && QFileInfo(oldPath) != QFileInfo(newPath))
        return "File already exists";
    if (!file.rename(newPath)) return file.errorString();
    return {};
}

QString JoinPath(const QString& folder, const QString& relative) {
    QString rel = relative;
    rel.replace('\\', '/');
    if (folder.isEmpty()) return rel;
    while (rel.startsWith('/')) rel.remove(0, 1);
    return WithTrailingSeparator(folder) + rel;
}

QString FindPathNoCase(const QString& base, const QString& relative) {
    QString rel = relative;
    rel.replace('\\', '/');
    QString current = base.isEmpty() ? QString("/") : QDir::cleanPath(base);
    if (!QFileInfo::exists(current)) return {};
    for (const QString& part : rel.split('/', Qt::SkipEmptyParts)) {
        if (part == ".") continue;
        const QDir dir(current);
        if (QFileInfo::exists(dir.filePath(part))) {
            current = dir.filePath(part);
            continue;
        }
        QString found;
        const QStringList entries = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty()) return {};
        current = dir.filePath(found);
    }
    return current;
}

QString WithTrailingSeparator(const QString& folder) {
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith('/')) f += '/';
    return f;
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
