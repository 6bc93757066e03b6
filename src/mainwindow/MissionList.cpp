// The folder load and the mission list: Start (re)loads the current folder, the list's
// key and mouse handlers switch the shown mission, applying the save rule (SaveWarn) to a
// mission with unsaved edits.
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "mainwindow/AppContext.h"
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
    ctx_.Loading = true;
    LoadMissionList();
    ShowMission();
}

// A folder without missions: nothing is shown and nothing can be edited or saved.
void frmZEV::EmptyFolder() {
    ctx_.missions.MissionArray.clear();
    ctx_.missions.MissionSnapshot.clear();
    ctx_.missions.CurMission = 0;
    ctx_.missions.CurFlight = 0;
    InitForm();
    flights_->ClearAll();
    fraMission->setEnabled(false);
    imgSnd->setVisible(false);
    ShowUpdateState(false);
}

void frmZEV::LoadMissionList() {
    MissionState& m = ctx_.missions;
    lstMission->clear();
    flights_->ClearAll();
    const QString cmdLineBase = QFileInfo(ctx_.CmdLineFile).completeBaseName();
    bool cmdLineFound = false;
    for (int i = 0; i < m.MissionArray.size(); ++i) {
        const QString& base = m.MissionArray.at(i).BaseName;
        lstMission->addItem(base);
        if (!ctx_.CmdLineFile.isEmpty() && cmdLineBase == base) {
            m.CurMission = i;
            cmdLineFound = true;
        }
    }
    // A briefing named on the command line is opened only for a mission of the folder.
    if (!cmdLineFound) ctx_.OpenBriefing = false;
    if (m.CurMission > lstMission->count() - 1 || m.CurMission < 0) m.CurMission = 0;
    lstMission->setCurrentRow(m.CurMission);
}

bool frmZEV::HasCurrentMission() const {
    const MissionState& m = ctx_.missions;
    return m.CurMission >= 0 && m.CurMission < m.MissionArray.size();
}

MissionRecord& frmZEV::CurrentMission() {
    return ctx_.missions.MissionArray[ctx_.missions.CurMission];
}

void frmZEV::RestoreFromSnapshot() {
    MissionState& m = ctx_.missions;
    if (HasCurrentMission() && m.CurMission < m.MissionSnapshot.size())
        m.MissionArray[m.CurMission] = m.MissionSnapshot.at(m.CurMission);
    // Nothing is modified any more; "Update" says so at once.
    ShowUpdateState(false);
}

// The save rule for leaving the shown mission. False when the user stays on it: Cancel,
// or a save that failed (its edits are still on screen, unsaved).
bool frmZEV::ApplySaveRule() {
    if (!HasCurrentMission() || !ctx_.missions.MissionArray.at(ctx_.missions.CurMission).IsModified)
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

void frmZEV::lstMission_KeyUp() {
    if (lstMission->currentRow() < 0 || lstMission->currentRow() == ctx_.missions.CurMission)
        return;
    if (!ApplySaveRule()) return;
    // After a save the list was filled again and selects the mission that was shown, so
    // the user stays on it.
    ctx_.missions.CurMission = lstMission->currentRow();
    ShowMission();
}

void frmZEV::lstMission_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton) mnuMisPop->popup(globalPos);
    const int chosen = lstMission->currentRow();
    if (chosen < 0 || chosen == ctx_.missions.CurMission) return;
    if (!ApplySaveRule()) return;
    if (chosen >= lstMission->count()) return;
    ctx_.missions.CurMission = chosen;
    ShowMission();
    if (lstMission->currentRow() != ctx_.missions.CurMission)
        lstMission->setCurrentRow(ctx_.missions.CurMission);
}
