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
