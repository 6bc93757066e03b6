#pragma once
// The program opens regular files only. Opening a named pipe waits until something
// writes to it, which would freeze the window; a device, a socket or a folder is no
// document either. A link counts as what it leads to.
#include <QString>

// True when path names a regular file (through links).
bool IsRegularFile(const QString& path);

// Why path cannot be opened as a file, fit to follow its name in a message: "" for a
// regular file, else "doesn't exist", "is a folder", "is a link that leads nowhere" or
// "is not a regular file".
QString FileRefusal(const QString& path);
