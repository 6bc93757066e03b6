#pragma once
// One pass over a folder's entries: their names and whether each is a regular file, from
// the directory itself (a stat only for links and for file systems that do not say).
// Names that are not valid in the system's encoding (UTF-8) cannot become a QString and
// back, so no file operation can reach them; they are listed apart so that the program
// can say which they are.
#include <QList>
#include <QString>
#include <QStringList>

struct FolderEntry {
    QString Name;
    bool Regular = false;  // a regular file, or a link to one; else a pipe, a device, a
                           // socket or a dangling link
};

struct FolderListing {
    // Every entry but folders (and links to them), unsorted.
    QList<FolderEntry> Entries;
    // Entries of any kind whose names are not valid UTF-8, each shown with its invalid
    // bytes as "\xNN", sorted.
    QStringList Undecodable;
};

// The entries of folder whose names match pattern ("*", "?", letter case ignored; the
// invalid bytes of an undecodable name count as one character each). A folder that cannot
// be read gives none.
FolderListing ListFolder(const QString& folder, const QString& pattern);
