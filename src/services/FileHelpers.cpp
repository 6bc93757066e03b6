/*
 * Path and name helpers shared by the file code. They list a folder's regular files with reasons
 * for the entries left out, check and show names that hold control characters, and join names and
 * game-relative paths. They also find an existing path whose letter case differs from the one
 * asked for. The case-blind lookups walk a path one component at a time, trying the exact name
 * before scanning the folder, and fail as soon as one component is missing.
 */
#include "services/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/CodePage.h"
#include "platform/DirectoryNames.h"
#include "platform/RegularFile.h"
#include "services/FileMove.h"

// Appends to files rather than replacing them and returns the last index, -1 when files ends up
// empty; an empty or missing folder adds nothing.
int GetFileList(QStringList& files, const QString& folder, const QString& pattern, bool namesOnly,
                const QString& excludeList, QStringList* unlisted) {
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        QStringList excludes;
        // Items are separated by commas, and each is lower-cased here to match the lower-cased
        // name below.
        for (const QString& item : excludeList.split(',', Qt::SkipEmptyParts))
            excludes << item.toLower();
        // Names and kinds from one pass over the folder.
        FolderListing listing = ListFolder(folder, pattern);
        // Without regard to letter case, and in a fixed order for names that differ only in it.
        std::sort(listing.Entries.begin(), listing.Entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) {
                      const int c = a.Name.compare(b.Name, Qt::CaseInsensitive);
                      // "a" and "A" compare equal without case, so the ordinal tie-break puts "A"
                      // (U+0041) first.
                      return c != 0 ? c < 0 : a.Name < b.Name;
                  });
        files.reserve(files.size() + listing.Entries.size());
        for (const FolderEntry& entry : listing.Entries) {
            const QString& name = entry.Name;
            if (!excludes.isEmpty()) {
                const QString lower = name.toLower();
                bool excluded = false;
                // Items match anywhere in the name: the item "bak" drops "Old.BAK.mis".
                for (const QString& item : excludes) excluded = excluded || lower.contains(item);
                if (excluded) continue;
            }
            // A line break in a name would split a mission line that names the file.
            if (const QString problem = NameProblem(name); !problem.isEmpty()) {
                if (unlisted) unlisted->append(ShownName(name) + " (name " + problem + ")");
                continue;
            }
            // Opening a pipe would hang the window; a dangling link cannot be read.
            if (!entry.Regular) {
                if (unlisted) {
                    // The refusal text decides which of the two reasons is listed.
                    const QString refusal = FileRefusal(dir.filePath(name));
                    unlisted->append(name + (refusal == u"is a link that leads nowhere"
                                                 ? " (a link that leads nowhere)"
                                                 : " (not a regular file)"));
                }
                continue;
            }
            files << (namesOnly ? name : dir.filePath(name));
        }
        // Names the system encoding could not decode never reach files; they are only reported,
        // after the other entries.
        if (unlisted)
            for (const QString& name : listing.Undecodable)
                unlisted->append(ShownName(name) + " (name not valid in the system's encoding)");
    }
    return static_cast<int>(files.size()) - 1;
}

// Keeps the last separator: "/m/x.mis" gives "/m/", "/x.mis" gives "/", and a bare name gives an
// empty text.
QString GetFolderOfPath(const QString& path) {
    const QString normal = QDir::fromNativeSeparators(path);
    const qsizetype slash = normal.lastIndexOf('/');
    return slash < 0 ? QString() : normal.left(slash + 1);
}

QString RenameFile(const QString& oldPath, const QString& newPath) {
    const Placed placed = PlaceFile(oldPath, newPath);
    // Nothing more is needed on an error or when the file was moved; only a copy leaves a source
    // to remove.
    if (!placed.error.isEmpty() || !placed.copied) return placed.error;
    return RemoveCopiedSource(oldPath, newPath);
}

namespace {
// Besides LF and CR, U+0085, U+2028 and U+2029 count as line breaks.
bool IsLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == QChar(0x85) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

bool IsNameControl(QChar c) { return IsLineBreak(c) || c.category() == QChar::Other_Control; }

QString CodeOf(QChar c) {
    // A tab gives "U+0009".
    return "U+" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
}
}  // namespace

QString NameProblem(QStringView text) {
    for (const QChar c : text) {
        if (!IsNameControl(c)) continue;
        // The first control character found decides the message, and a line break is reported as
        // such before the tab test.
        if (IsLineBreak(c)) return QStringLiteral("holds a line break");
        if (c == '\t') return QStringLiteral("holds a tab");
        return "holds a control character (" + CodeOf(c) + ")";
    }
    return {};
}

QString MissionNameRefusal(QStringView text) {
    const QString problem = NameProblem(text);
    // The code-page check runs only for names with no control character.
    return problem.isEmpty() ? CodePageRefusal(text) : problem;
}

QString ShownName(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!IsNameControl(c))
            shown += c;
        else if (c == '\n')
            shown += QStringLiteral("\\n");
        else if (c == '\r')
            shown += QStringLiteral("\\r");
        else if (c == '\t')
            shown += QStringLiteral("\\t");
        else
            shown += "\\u" + CodeOf(c).mid(2);
    }
    return shown;
}

// Accepts only a single path component: not empty, no slash, no NUL, and not "." or "..".
bool IsEntryName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains(QChar(0));
}

QString JoinName(const QString& folder, const QString& name) {
    // A name that is not a single component, such as ".." or "a/b", gives an empty text.
    if (!IsEntryName(name)) return {};
    return folder.isEmpty() ? name : WithTrailingSeparator(folder) + name;
}

bool EntryExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    // A link that leads nowhere still counts as an entry.
    return info.exists() || info.isSymLink();
}

namespace {
// The entry of folder named part: the exact name first, else one that differs only in
// letter case; "" when there is none.
QString EntryNoCase(const QString& folder, const QString& part) {
    const QDir dir(folder);
    if (EntryExists(dir.filePath(part))) return dir.filePath(part);
    // Of several entries matching without case, the first in the listing's name order is taken.
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(part, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

QString FindPartsNoCase(const QString& base, const QStringList& parts) {
    // An empty base starts the walk at the root.
    QString current = base.isEmpty() ? QString("/") : QDir::cleanPath(base);
    if (!QFileInfo::exists(current)) return {};
    for (const QString& part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            // ".." is appended as it is, so the next step looks in the parent folder.
            current = QDir(current).filePath(part);
            continue;
        }
        current = EntryNoCase(current, part);
        if (current.isEmpty()) return {};
    }
    // This check covers a path ending in "..", which no earlier step looked up.
    return QFileInfo::exists(current) ? current : QString();
}
}  // namespace

QString FindNameNoCase(const QString& folder, const QString& name) {
    // Folder and name are checked first, so only one folder level is ever searched.
    if (folder.isEmpty() || !IsEntryName(name) || !FolderExists(folder)) return {};
    return EntryNoCase(folder, name);
}

QString JoinGamePath(const QString& folder, const QString& relative) {
    QString rel = relative;
    rel.replace('\\', '/');
    // With no folder, the relative path is returned with only its separators changed.
    if (folder.isEmpty()) return rel;
    while (rel.startsWith('/')) rel.remove(0, 1);
    // Example: "/g" and "\Missions\a.mis" give "/g/Missions/a.mis".
    return WithTrailingSeparator(folder) + rel;
}

QString FindPathNoCase(const QString& base, const QString& relative) {
    QString rel = relative;
    rel.replace('\\', '/');
    // Empty parts are skipped, so "a//b" and "a/b" search the same.
    return FindPartsNoCase(base, rel.split('/', Qt::SkipEmptyParts));
}

QString FindHostPathNoCase(const QString& path) {
    if (path.isEmpty()) return {};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A relative path is made absolute first, so the whole path from the root is matched without
    // case.
    return FindPartsNoCase("/", absolute.split('/', Qt::SkipEmptyParts));
}

QString WithTrailingSeparator(const QString& folder) {
    // An empty folder gives "/".
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith('/')) f += '/';
    return f;
}

bool FileExists(const QString& path) { return IsRegularFile(path); }

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool IsWriteProtected(const QFileInfo& info) { return !WriteRefusal(info.filePath()).isEmpty(); }
