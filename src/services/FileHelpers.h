#pragma once
// File and folder helpers. Paths use the host separator. Two kinds of text are joined to a
// folder, and they follow different rules:
//  - a name (of a file in a folder listing, of a mission, typed by the user) is one entry
//    of the folder: JoinName and FindNameNoCase keep every character of it, so a "\" in
//    a name is part of the name and never leads into another folder;
//  - a path the game writes in its Windows form (a sound or skin path in a mission or a
//    setting) has "\" between its folders: JoinGamePath and FindPathNoCase translate it.
//    Callers check with PathInsideFolder that it stays in its folder.
// Game folders may sit on a case-sensitive file system, so the finders match names as
// Windows would.
#include <QString>
#include <QStringList>

class QFileInfo;

// Appends the files of folder matching pattern ("*", "?"; letter case ignored), sorted by
// name without regard to letter case, as full paths or bare names. Names containing an
// item of the comma-separated excludeList (letter case ignored; empty items ignored) are
// left out. Returns the upper index of files afterwards (-1 when empty). A missing folder
// adds nothing. Only regular files are listed (a symbolic link counts when it points at
// one), under names that are one word of one line: names that match but are something
// else (a pipe, a dangling link), hold a control character (NameProblem) or cannot be
// reached under their name (not valid in the system's encoding) go to unlisted, each
// shown on one line (ShownName) and followed by the reason in brackets.
int GetFileList(QStringList& files, const QString& folder, const QString& pattern, bool namesOnly,
                const QString& excludeList, QStringList* unlisted = nullptr);

// The folder of a path, ending with a separator ("/m/a.mis" gives "/m/").
QString GetFolderOfPath(const QString& path);

// Renames or moves one file, never replacing what stands at newPath; across file systems
// a checked copy, the source removed only after it landed (services/FileMove.h). An
// empty text on success, else the reason; the file is then where it was.
QString RenameFile(const QString& oldPath, const QString& newPath);

// A name is one word of one line: in a mission, a setting or a list, a line break would
// end the line and a tab or another control character would split or hide it. Why text
// cannot be such a name, fit to follow it in a message ("holds a line break", "holds a
// tab", "holds a control character (U+0007)"); "" when it holds none.
QString NameProblem(QStringView text);

// Why text, a file name or path that a mission is to name, cannot stand in a mission
// line: NameProblem, else the letters the game's code page cannot hold (it would be
// saved as "?" and name no file); "" when it can.
QString MissionNameRefusal(QStringView text);

// text on one line, for a message or a log: each control character and line break
// written as an escape ("\n", "\r", "\t", else "\u0007").
QString ShownName(QStringView text);

// True when name can be one entry of a folder: not empty, not "." or "..", no "/" (nor
// the NUL the system cannot store).
bool IsEntryName(const QString& name);

// The path of the entry name in folder, name kept whole; "" when IsEntryName(name) fails.
QString JoinName(const QString& folder, const QString& name);

// The entry of folder whose name equals name, exactly or else without regard to letter
// case; "" when there is none or name is no entry name. Any entry counts: a file, a
// folder, a link (a dangling one too).
QString FindNameNoCase(const QString& folder, const QString& name);

// True when anything stands at path, a dangling link included (not followed).
bool EntryExists(const QString& path);

// Joins a folder and a relative path in the game's Windows form ("\" or "/" between its
// folders) with one separator between them.
QString JoinGamePath(const QString& folder, const QString& relative);

// The existing path below base whose components equal relative's without regard to
// letter case (exact matches first); "" when there is none. relative is a path in the
// game's form: "\" and "/" both separate folders.
QString FindPathNoCase(const QString& base, const QString& relative);

// The same for a path of this system ("/" alone separates folders, a "\" is part of a
// name); "" when there is none.
QString FindHostPathNoCase(const QString& path);

// The folder with one trailing separator.
QString WithTrailingSeparator(const QString& folder);

// True for a regular file (a link counts as what it leads to): a pipe, a device or a
// folder is no file the program may open (see platform/RegularFile.h).
bool FileExists(const QString& path);
bool FolderExists(const QString& path);

// True when this user may not write the file (platform/RegularFile.h, WriteRefusal): no
// write permission at all (its read-only attribute, which the program keeps even where
// the user could write, as root), another owner or group, a read-only mount.
bool IsWriteProtected(const QFileInfo& info);
