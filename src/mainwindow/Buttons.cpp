// The commands of the buttons under the mission list ("Directory", "Exit", "Update"; the
// window minimizes itself), "File" > "Exit" and the question before the program ends.
#include <QLabel>

#include "app/AppContext.h"
#include "mainwindow/MissionList.h"
#include "mainwindow/MissionPanel.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/frmZEV.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"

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
    if (!TakeTypedValue()) return;
    const QString start =
        ExistingAncestor(ctx_.services.settings.Get("LastDirPath", ctx_.MissionFolder));
    const QString chosen = AskFolder("Select a mission directory", true, start);
    if (chosen.isEmpty() || !KeepOrDropEdits()) return;
    ctx_.MissionFolder = chosen;
    staPanel[0]->setText(chosen);
    ctx_.services.settings.Save("LastDirPath", chosen);
    ctx_.document.Reset({});
    Start();
}

// The window's close runs the one rule for every way out (EndAllowed).
void frmZEV::ExitCommand() { close(); }

void frmZEV::mnuExit_Click() { ExitCommand(); }

// Before the program ends, however it is asked to (the "Exit" button, File > Exit, the
// close box, a logout): unsaved edits, a number still being typed included, are never
// dropped unasked. False keeps it open: a refused number, Cancel, or a save that did not
// happen (its edits stay on screen).
bool frmZEV::EndAllowed() {
    if (shutDown_) return true;
    if (!TakeTypedValue()) return false;
    if (!ctx_.document.IsModified()) return true;
    const MsgAnswer answer =
        ctx_.services.prompts.MsgBox("Would you like to save your updates before exiting?",
                                     MsgButtons::YesNoCancel, MsgIcon::Question, kAppTitle);
    if (answer == MsgAnswer::Cancel) return false;
    return answer != MsgAnswer::Yes || SaveChanges();
}

bool frmZEV::HasTypedValue() const { return panel_->HasTypedValue() || flights_->HasTypedValue(); }

bool frmZEV::TakeTypedValue() { return panel_->TakeTypedValue() && flights_->TakeTypedValue(); }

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
