#pragma once
// Containment of paths built from file contents: a mission names pilot, nose-art, skin
// and sound files relative to a game folder, and such a name must not reach a file
// outside that folder, whether through "..", an absolute part or a link.
#include <QString>

// The absolute path that path stands for, with ".", ".." and every link of its existing
// part resolved as the system would; the part that does not exist is taken as written.
// "" when a dangling link stands in the way.
QString ResolvedPath(const QString& path);

// True when path, resolved, lies strictly inside folder, resolved. False when either
// is empty.
bool PathInsideFolder(const QString& path, const QString& folder);

// Why a write to path would follow a link that stands there out of folder, fit to follow
// path in a message: "" when path is no link, or a link to a file that lies inside folder
// (the same folder or one below it by device and inode, a bind mount too); else "is a
// link that leads nowhere" or "is a link to <target>, outside the folder <folder>". The
// writer then refuses, or asks and replaces the link itself.
QString LinkRefusal(const QString& path, const QString& folder);
