#pragma once
// Moving a file to a new name without losing a byte. Within one file system the file is
// renamed. Across file systems, where no rename can go, the file is copied through the
// checked, flushed writer of platform/AtomicFile.h (a temporary file renamed into place),
// the copy's size is checked against the source, and only then is the source removed.
// Nothing that stands at the new name is replaced, a dangling link included. A failure
// leaves the source as it was and nothing at the new name, no temporary file either.
//
// A command that moves several files (a mission and its briefings) places them all first
// and removes the copied sources only when every file has landed (PlaceFile, then
// RemoveCopiedSource or UnplaceFile). Errors are the system's reasons ("No space left on
// device", "Permission denied"), fit to follow a file's name in a message.
#include <QString>

// How a file took its new name.
struct Placed {
    QString error;        // "" when the file stands at its new name
    bool copied = false;  // copied across file systems: the source is still there
};

// The file at from now also, or only, stands at to: renamed within one file system (the
// source gone), or copied to another (copied; the source stays until RemoveCopiedSource).
// The copy keeps the source's permission bits.
Placed PlaceFile(const QString& from, const QString& to);

// Ends a move that copied: removes from. When from cannot be removed, the copy at to is
// removed instead, so the file stays only where it was; the reason is returned.
QString RemoveCopiedSource(const QString& from, const QString& to);

// Undoes PlaceFile: renames to back to from, or removes the copy. "" when done.
QString UnplaceFile(const QString& from, const QString& to, bool copied);
