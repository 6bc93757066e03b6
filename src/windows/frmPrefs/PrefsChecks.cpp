/*
 * Helpers for the preferences dialog that need no controls. ParentFolder steps up one folder,
 * FindGameFolderUp uses it to climb toward a folder holding the skins path, and StoredBool reads a
 * setting as a Boolean.
 */
#include "windows/frmPrefs/PrefsChecks.h"

#include <QDir>
#include <QFileInfo>

#include "services/FileHelpers.h"
#include "services/Settings.h"

namespace {
// The chosen folder plus up to 20 of its parents.
constexpr int kSearchSteps = 21;

bool HoldsSkins(const QString& folder) {
    const QString skins = FindPathNoCase(folder, "PaintSchemes/Skins");
    return !skins.isEmpty() && QFileInfo(skins).isDir();
}
}  // namespace

QString ParentFolder(const QString& folder) {
    if (folder.isEmpty()) return {};
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // The root yields "", which ends FindGameFolderUp's loop early.
    if (QDir(clean).isRoot()) return {};
    return QFileInfo(clean).path();
}

QString FindGameFolderUp(const QString& folder) {
    QString current = folder;
    for (int step = 0; step < kSearchSteps && !current.isEmpty(); ++step) {
        if (HoldsSkins(current)) return current;
        current = ParentFolder(current);
    }
    return {};
}

std::optional<bool> StoredBool(const Settings& settings, const QString& name,
                               const QString& defaultText) {
    const QString text = settings.Get(name, defaultText);
    // Reading with both fallbacks shows whether the text parsed: "0" gives false twice, while
    // "abc" gives false, then true, so it is neither.
    const bool asFalse = TextToBool(text, false);
    if (asFalse != TextToBool(text, true)) return std::nullopt;  // neither a word nor a number
    return asFalse;
}
