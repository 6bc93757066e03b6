// The four buttons under the mission list: "Directory", "Exit", "Minimize", "Update".
#include <QLabel>
#include <QPushButton>

#include "app/AppContext.h"
#include "services/AppInfo.h"
#include "mainwindow/frmZEV.h"
#include "mission/ChangeDetection.h"
#include "platform/Prompts.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"
#include "services/gui/Colors.h"

namespace {
// The folder itself or its nearest existing ancestor; "" when none exists.
QString ExistingAncestor(QString folder) {
    while (!folder.isEmpty() && !FolderExists(folder)) {
        QString trimmed = folder;
        while (trimmed.endsWith('/') || trimmed.endsWith('\\')) trimmed.chop(1);
        const qsizetype cut = qMax(trimmed.lastIndexOf('/'), trimmed.lastIndexOf('\\'));
        folder = cut < 0 ? QString() : trimmed.left(cut + 1);
    }
    return folder;
}
}  // namespace

void frmZEV::DirectoryCommand() {
    const QString start = ExistingAncestor(ctx_.services.settings.Get("LastDirPath", ctx_.MissionFolder));
    const QString chosen = AskFolder("Select a mission directory", true, start);
    if (chosen.isEmpty() || !KeepOrDropEdits()) return;
    ctx_.MissionFolder = chosen;
    staPanel[0]->setText(chosen);
    ctx_.services.settings.Save("LastDirPath", chosen);
    ctx_.document.Reset({});
    Start();
}

void frmZEV::ExitCommand() {
    if (cmd[kUpdate]->isEnabled()) {
        const MsgAnswer answer =
            ctx_.services.prompts.MsgBox("Would you like to save your updates before exiting?",
                                         MsgButtons::YesNoCancel, MsgIcon::Question, kAppTitle);
        if (answer == MsgAnswer::Cancel) return;
        // A failed save keeps the program open with the edits.
        if (answer == MsgAnswer::Yes && !SaveChanges()) return;
    }
    close();
}

// Saves every modified mission and loads the folder again, so the missions are shown as
// read back from disk. When a save failed the folder is not reloaded: the edits stay on
// screen and "Update" stays lit. False in that case.
bool frmZEV::UpdateCommand() {
    // A failed save keeps the edits, and "Update" follows the document.
    if (!SaveChanges()) return false;
    Start();
    return true;
}

// The folder dialog; "" when cancelled (or when no dialogs were handed in).
QString frmZEV::AskFolder(const QString& title, bool allowNewUI, const QString& start) {
    DialogService* dialogs = ctx_.services.dialogs;
    return dialogs ? dialogs->FolderDialog(title, allowNewUI, start) : QString();
}

void frmZEV::ShowUpdateState(bool enabled) {
    // A mission shown read-only is never rebuilt, so "Update" stays off for it.
    if (HasCurrentMission() && CurrentMission().ReadFailed) enabled = false;
    QPushButton* update = cmd[kUpdate];
    update->setEnabled(enabled);
    QPalette palette = update->palette();
    palette.setColor(QPalette::Button, ColorFromRef(UpdateButtonColor(enabled)));
    update->setPalette(palette);
}
