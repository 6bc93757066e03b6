// The folder load and the mission list: Start (re)loads the current folder, the list's
// key and mouse handlers switch the shown mission, applying the save rule (SaveWarn) to a
// mission with unsaved edits.
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/AppContext.h"
#include "services/AppInfo.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/frmZEV.h"
#include "platform/Prompts.h"

void frmZEV::Start() {
    if (!ListMissionFiles()) {
        EmptyFolder();
        return;
    }
    MakeMissionRecords();
    fraMission->setEnabled(true);
    LoadMissionList();
    ShowMission();
}

// A folder without missions: nothing is shown and nothing can be edited or saved.
void frmZEV::EmptyFolder() {
    ctx_.document.Reset({});
    InitForm();
    flights_->ClearAll();
    fraMission->setEnabled(false);
    imgSnd->setVisible(false);
    ShowUpdateState(false);
}

void frmZEV::LoadMissionList() {
    MissionDocument& doc = ctx_.document;
    lstMission->clear();
    flights_->ClearAll();
    const QString cmdLineBase = QFileInfo(ctx_.CmdLineFile).completeBaseName();
    bool cmdLineFound = false;
    for (int i = 0; i < doc.Missions().size(); ++i) {
        const QString& base = doc.Missions().at(i).BaseName;
        lstMission->addItem(base);
        if (!ctx_.CmdLineFile.isEmpty() && cmdLineBase == base) {
            doc.SetCurMission(i);
            cmdLineFound = true;
        }
    }
    // A briefing named on the command line is opened only for a mission of the folder.
    if (!cmdLineFound) ctx_.OpenBriefing = false;
    if (doc.CurMission() > lstMission->count() - 1 || doc.CurMission() < 0) doc.SetCurMission(0);
    lstMission->setCurrentRow(doc.CurMission());
}

bool frmZEV::HasCurrentMission() const { return ctx_.document.HasCurrent(); }

const MissionRecord& frmZEV::CurrentMission() const { return *ctx_.document.Current(); }

// Nothing is modified any more; "Update" follows the document at once.
void frmZEV::RestoreFromSnapshot() { ctx_.document.RevertCurrent(); }

// The save rule for leaving the shown mission. False when the user stays on it: Cancel,
// or a save that failed (its edits are still on screen, unsaved).
bool frmZEV::ApplySaveRule() {
    if (!HasCurrentMission() || !CurrentMission().IsModified)
        return true;
    switch (ctx_.SaveWarn) {
        case 0:
            switch (ctx_.services.prompts.MsgBox("Do you wish to save the changes to this mission?",
                                                 MsgButtons::YesNoCancel, MsgIcon::Question,
                                                 kAppTitle)) {
                case MsgAnswer::Yes:
                    return UpdateCommand();
                case MsgAnswer::No:
                    RestoreFromSnapshot();
                    return true;
                default:
                    return false;
            }
        case 1:
            return UpdateCommand();
        case 2:
            // The keyboard path drops the edits like the mouse path, so that both show the
            // chosen mission.
            RestoreFromSnapshot();
            return true;
        default:
            return true;
    }
}

// Before a command drops the shown mission's unsaved edits (a folder load, the end of
// the program): the save rule. False when the user cancelled or the save failed: the
// command ends. A save loads the folder again; the command goes on with the mission it
// was started for, shown again.
bool frmZEV::KeepOrDropEdits() {
    const QString shown = CurrentMissionPath();
    if (!ApplySaveRule()) return false;
    const int index = static_cast<int>(ctx_.MissionFiles.indexOf(shown));
    if (index >= 0 && index != ctx_.document.CurMission()) {
        ctx_.document.SetCurMission(index);
        ShowMission();
        lstMission->setCurrentRow(index);
    }
    return true;
}

void frmZEV::lstMission_KeyUp() {
    if (lstMission->currentRow() < 0 || lstMission->currentRow() == ctx_.document.CurMission())
        return;
    if (!ApplySaveRule()) return;
    // After a save the list was filled again and selects the mission that was shown, so
    // the user stays on it.
    ctx_.document.SetCurMission(lstMission->currentRow());
    ShowMission();
}

// A row left highlighted after a Cancel to the save question is still the user's choice:
// any click there asks again. The pop-up menu opens once the question is answered, for
// the mission then shown, and not at all after Cancel.
void frmZEV::lstMission_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    const int chosen = lstMission->currentRow();
    const MissionDocument& doc = ctx_.document;
    if (chosen >= 0 && chosen != doc.CurMission()) {
        if (!ApplySaveRule()) return;
        if (chosen < lstMission->count()) {
            ctx_.document.SetCurMission(chosen);
            ShowMission();
            if (lstMission->currentRow() != doc.CurMission())
                lstMission->setCurrentRow(doc.CurMission());
        }
    }
    if (button == Qt::RightButton) mnuMisPop->popup(globalPos);
}
