/*
 * Applies the dialog rules that hold for every presenter. An empty title or start folder falls
 * back to a default, and the open dialogs start in a folder remembered under a settings name and
 * store the chosen folder back there. A cancel maps to an empty result or to the colour passed in.
 * Only the open dialogs touch settings; save and folder dialogs use the start folder they are
 * given.
 */
#include "services/CommonDialogs.h"

#include <QDir>
#include <QFileInfo>

#include "services/FileHelpers.h"
#include "services/Settings.h"

namespace {
const QString kFileTitle = "Please select a file";
const QString kFolderTitle = "Please select a folder";

QString OrDefault(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}
}  // namespace

QString DefaultDialogFolder() { return QDir::homePath(); }

// No setting name means nothing is remembered, so the home folder is used.
QString CommonDialogs::RememberedFolder(const QString& settingName) const {
    if (settingName.isEmpty()) return DefaultDialogFolder();
    return settings_.Get(settingName, DefaultDialogFolder());
}

QString CommonDialogs::OpenFileDialog(const QString& title, const QString& filter,
                                      const QString& settingName) {
    const QStringList chosen = presenter_.ShowOpen(OrDefault(title, kFileTitle), filter,
                                                   RememberedFolder(settingName), false);
    // value(0) gives an empty text on cancel, which skips the save below.
    const QString path = chosen.value(0);
    // The folder is stored without a trailing separator ("/" for a file in the root).
    if (!settingName.isEmpty() && !path.isEmpty())
        settings_.Save(settingName, QFileInfo(path).absolutePath());
    return path;
}

void CommonDialogs::OpenFilesDialog(QStringList& files, const QString& title, const QString& filter,
                                    const QString& settingName) {
    // Emptied first so that a cancel leaves the caller's list empty.
    files.clear();
    const QStringList chosen = presenter_.ShowOpen(OrDefault(title, kFileTitle), filter,
                                                   RememberedFolder(settingName), true);
    if (chosen.isEmpty()) return;
    files = chosen;
    // One file: its folder with a separator; several: the folder as the dialog lists it.
    const QString folder = chosen.size() == 1 ? GetFolderOfPath(chosen.first())
                                              : QFileInfo(chosen.first()).absolutePath();
    if (!settingName.isEmpty() && !folder.isEmpty()) settings_.Save(settingName, folder);
}

QString CommonDialogs::SaveFileDialog(const QString& title, const QString& defaultName,
                                      const QString& filter, const QString& startFolder) {
    return presenter_.ShowSave(OrDefault(title, kFileTitle), defaultName, filter,
                               OrDefault(startFolder, DefaultDialogFolder()));
}

ColorRef CommonDialogs::ColorDialog(ColorRef initialColor) {
    return presenter_.ShowColor(initialColor).value_or(initialColor);
}

QString CommonDialogs::FolderDialog(const QString& title, bool allowNewUI,
                                    const QString& startFolder) {
    const QString folder = presenter_.ShowFolder(
        OrDefault(title, kFolderTitle), OrDefault(startFolder, DefaultDialogFolder()), allowNewUI);
    // The empty check is needed because WithTrailingSeparator turns an empty text into "/", which
    // would report the root for a cancel.
    return folder.isEmpty() ? QString() : WithTrailingSeparator(folder);
}
