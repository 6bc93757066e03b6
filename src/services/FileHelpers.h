#pragma once
// File and folder helpers. Paths use the host separator; a "\" in a relative path from a
// mission, a table or a setting means the same as "/". Game folders may sit on a
// case-sensitive file system, so FindPathNoCase finds names as Windows would.
#include <QString>
#include <QStringList>

// Appends the files of folder matching pattern ("*", "?"; letter case ignored), sorted by
// name without regard to letter case, as full paths or bare names. Names containing an
// item of the comma-separated excludeList (letter case ignored; empty items ignored) are
// left out. Returns the upper index of files afterwards (-1 when empty). A missing folder
// adds nothing. Only regular files are listed (a symbolic link counts when it points at
// one): names that match but are something else (a pipe, a dangling link) or cannot be
// reached under their name (not valid in the system's encoding) go to unlisted, each
// followed by the reason in brackets.
int GetFileList(QStringList& files, const QString& folder, const QString& pattern, bool namesOnly,
                const QString& excludeList, QStringList* unlisted = nullptr);

// The folder of a path, ending with a separator ("/m/a.mis" gives "/m/").
QString GetFolderOfPath(const QString& path);

// Renames or moves one file; an empty text on success, else the reason.
QString RenameFile(const QString& oldPath, const QString& newPath);

// Joins a folder and a relative path with one separator between them.
QString JoinPath(const QString& folder, const QString& relative);

// The existing path below base whose components equal relative's without regard to
// letter case (exact matches first); "" when there is none. relative may use "\" or "/".
QString FindPathNoCase(const QString& base, const QString& relative);

// The folder with one trailing separator.
QString WithTrailingSeparator(const QString& folder);

// True for a regular file (a link counts as what it leads to): a pipe, a device or a
// folder is no file the program may open (see platform/RegularFile.h).
bool FileExists(const QString& path);
bool FolderExists(const QString& path);
