#pragma once
// Which file on disk a path stands for, so that a save can tell whether the mission it
// read is still the file under its name: the device and inode of the file that the path
// leads to (links followed).
#include <QString>
#include <QtGlobal>

struct FileIdentity {
    bool Valid = false;  // false when the path leads to nothing
    quint64 Device = 0;
    quint64 Inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file path leads to; not Valid when there is none.
FileIdentity IdentityOf(const QString& path);
