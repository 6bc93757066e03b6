#pragma once
// What the preferences dialog works out without its controls: where a chosen folder's
// game folder is, and how a stored Boolean setting reads. No failure crosses these: a
// search that finds nothing gives "", a setting that is no Boolean gives nullopt.
#include <QString>
#include <optional>

class Settings;

// The folder above folder (Windows' GetParentFolderName): "/a/b/" and "/a/b" give "/a",
// "/a" gives "/", the root gives "".
QString ParentFolder(const QString& folder);

// The game folder for a chosen folder: folder itself or the nearest of its parents that
// holds "PaintSchemes/Skins" (letter case ignored), looking at most 21 folders high; ""
// when none does. A folder that holds it is returned as given.
QString FindGameFolderUp(const QString& folder);

// The program's setting as a Boolean ("True"/"False" in any case, or a number, 0 being
// false); nullopt when its text is neither.
std::optional<bool> StoredBool(const Settings& settings, const QString& name,
                               const QString& defaultText);
