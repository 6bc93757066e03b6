#pragma once
// The program opens regular files only. Opening a named pipe waits until something
// writes to it, which would freeze the window; a device, a socket or a folder is no
// document either. A link counts as what it leads to.
//
// A look at the name before the open leaves a moment in which another file (a pipe) can
// take the name, so a file is opened first, without waiting, and the open file is
// checked: ReadRegularFile. IsRegularFile and FileRefusal only answer a question about a
// name (to list it, to offer it, to say why it is refused).
#include <QByteArray>
#include <QString>

// True when path names a regular file (through links).
bool IsRegularFile(const QString& path);

// Why path cannot be opened as a file, fit to follow its name in a message: "" for a
// regular file, else "doesn't exist", "is a folder", "is a link that leads nowhere" or
// "is not a regular file".
QString FileRefusal(const QString& path);

// What ReadRegularFile found at a path.
struct FileRead {
    bool ok = false;
    QByteArray bytes;      // the whole file, when ok
    bool missing = false;  // nothing stands at path
    // "" when ok; else, fit to follow the path in a message: one of FileRefusal's reasons,
    // or "cannot be read (<the system's reason>)".
    QString refusal;
    // This user may not write the file (as WriteRefusal says); writeRefusal tells why.
    bool writeProtected = false;
    QString writeRefusal = {};
};

// Why this user may not write the file at path (a link counts as what it leads to), fit
// to stand in brackets after "may not be written": "" when it may; "no write permission"
// when no write bit is set for anyone (the user protected it, and it stays so for root);
// else the system's answer for the effective user ("Permission denied" for another
// owner or group, "Read-only file system" for a read-only mount).
QString WriteRefusal(const QString& path);

// Why this user may not make a new file in folder, in the system's words; "" when it may.
QString FolderWriteRefusal(const QString& folder);

// Opens path without waiting (a pipe or a device opens at once and is refused without a
// byte read), checks the open file is a regular file, and reads it whole. Whatever takes
// the name between a look and this open is either read as the regular file it is or
// refused; nothing can hold the caller.
FileRead ReadRegularFile(const QString& path);

// The same for the entry (a name, or a path relative to it) of an open folder. Without
// followLink, a link at the entry is refused: the entry a writer resolved
// (ResolvedName.h) is read as the file about to be written, or not at all.
FileRead ReadRegularFileAt(int folder, const QByteArray& entry, bool followLink = true);
