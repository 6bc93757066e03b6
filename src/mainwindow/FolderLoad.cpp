// The folder load and the shown mission: Start (re)loads the current folder, ShowMission
// brings the document's current mission on screen (panel, flight list, plane frames),
// InitForm empties the window; the save rule
// (SaveWarn) is applied before the shown mission's unsaved edits would be dropped.
#include <QLabel>

#include "app/AppContext.h"
#include "mainwindow/MissionList.h"
#include "mainwindow/MissionPanel.h"
#include "mainwindow/MissionPopup.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/frmZEV.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"

void frmZEV::Start() {
    if (!ListMissionFiles()) {
        EmptyFolder();
        TellUnlistedFiles();
        return;
    }
    MakeMissionRecords();
    panel_->setEnabled(true);
    list_->Fill();
    ShowMission();
    if (!shutDown_) TellUnlistedFiles();
}

// A folder without missions: nothing is shown and nothing can be edited or saved.
void frmZEV::EmptyFolder() {
    ctx_.document.Reset({});
    InitForm();
    flights_->ClearAll();
    panel_->ShowEmpty();
    list_->ShowUpdateState(false);
}

bool frmZEV::HasCurrentMission() const { return ctx_.document.HasCurrent(); }

const MissionRecord& frmZEV::CurrentMission() const { return *ctx_.document.Current(); }

// Nothing is modified any more; "Update" follows the document at once.
void frmZEV::RestoreFromSnapshot() { ctx_.document.RevertCurrent(); }

// The save rule for leaving the shown mission, after the number still being typed is
// taken. False when the user stays on it: a refused number, Cancel, or a save that did
// not happen (its edits are still on screen, unsaved).
bool frmZEV::ApplySaveRule(bool* saveFailed) {
    if (!TakeTypedValue()) return false;
    if (!HasCurrentMission() || !CurrentMission().IsModified) return true;
    const auto save = [this, saveFailed] {
        const bool saved = UpdateCommand();
        if (saveFailed) *saveFailed = !saved;
        return saved;
    };
    switch (ctx_.SaveWarn) {
        case 0:
            switch (ctx_.services.prompts.MsgBox("Do you wish to save the changes to this mission?",
                                                 MsgButtons::YesNoCancel, MsgIcon::Question,
                                                 kAppTitle)) {
                case MsgAnswer::Yes:
                    return save();
                case MsgAnswer::No:
                    RestoreFromSnapshot();
                    return true;
                default:
                    return false;
            }
        case 1:
            return save();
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
// the program): the save rule. False when the user cancelled or the save failed (then
// saveFailed, when given, is set): the command ends. A save loads the folder again; the
// command goes on with the mission it was started for, shown again.
bool frmZEV::KeepOrDropEdits(bool* saveFailed) {
    const QString shown = MissionPopupCommands::ShownMissionPath(ctx_);
    if (!ApplySaveRule(saveFailed)) return false;
    const int index = static_cast<int>(ctx_.MissionFiles.indexOf(shown));
    if (index >= 0 && index != ctx_.document.CurMission()) {
        ctx_.document.SetCurMission(index);
        ShowMission();
        list_->SelectRow(index);
    }
    return true;
}

// Showing changes nothing: the baseline is the file as read, taken when it is read.
void frmZEV::ShowMission() {
    flights_->ClearAll();
    if (!HasCurrentMission()) return;
    if (!CurrentMission().Loaded) {
        ReadCurrentMission();
        if (shutDown_) return;
    }
    // The read-only state first: the flight's controls then follow the flight alone.
    const MissionRecord& mission = CurrentMission();
    panel_->ShowMission(mission);
    ShowReadOnlyState();
    if (!mission.Flights.isEmpty()) flights_->PlaneChg();
}

void frmZEV::InitForm() {
    list_->Clear();
    panel_->InitLists();
    flights_->InitLists();
    staPanel[0]->setText(ctx_.MissionFolder);
    staPanel[1]->clear();
    list_->ShowUpdateState(ctx_.document.IsModified());
}
