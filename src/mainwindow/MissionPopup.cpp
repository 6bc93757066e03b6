// The mission pop-up's frame and its window commands: the briefing editor, the text
// editor, the home-base editor; the stationary-aircraft button of the mission panel; and
// the first activation, which opens the briefing editor when the command line named a
// briefing. Every command works on the shown mission (CurMission) and does nothing when
// the folder holds none.
#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "mission/MissionFileCommands.h"
#include "platform/Launcher.h"
#include "services/Clock.h"
#include "services/Numbers.h"
#include "services/SystemHelpers.h"
#include "windows/frmBrief/frmBrief.h"
#include "windows/frmDogFight/frmDogFight.h"
#include "windows/frmStatic/frmStatic.h"

QString frmZEV::CurrentMissionPath() const {
    return HasCurrentMission() ? ctx_.MissionFiles.value(ctx_.document.CurMission()) : QString();
}

// Runs a command; a folder load follows the commands that changed files.
void frmZEV::RunMissionCommand(PopupEnd (frmZEV::*command)()) {
    if (CurrentMissionPath().isEmpty()) return;
    if ((this->*command)() == PopupEnd::Reload) Start();
}

frmZEV::PopupEnd frmZEV::OpenInTextEditor() {
    ::OpenInTextEditor(CurrentMissionPath(), ctx_.services.launcher, ctx_.services.prompts);
    return PopupEnd::Done;
}

frmZEV::PopupEnd frmZEV::EditMissionBrief() {
    const MissionRecord& mission = CurrentMission();
    const QString missionPath = CurrentMissionPath();
    // The briefing beside the mission, found whatever the letter case of its name; a new
    // one takes the mission's name.
    const QString briefing =
        BriefingToEdit(missionPath, QLocale::system().name().section('_', 0, 0));
    // A mission without a cloud type gives no weather text rather than "Clear".
    const QString weather = IsNumeric(mission.CloudType)
                                ? cboWeather->itemText(WholePart<int>(Val(mission.CloudType)))
                                : QString();
    frmBrief window(ctx_, this);
    window.SetBackups(ctx_.BackupOn);
    window.SetBriefName(briefing);
    window.SetMisTime(HoursToClock(mission.MissionTime));
    window.SetClouds(mission.CloudHeight);
    window.SetMap(mission.MapName);
    window.SetWeather(weather);
    window.exec();
    return PopupEnd::Done;
}

// The window reloads the dogfight pool itself and edits a copy of the bases; Apply hands
// them to the document, which lights "Update" when they differ from the baseline.
frmZEV::PopupEnd frmZEV::EditSpawnPoints() {
    frmDogFight window(ctx_, this);
    window.SetBases(CurrentMission().BornPlaces);
    window.exec();
    if (window.frmCancel() == 0) ctx_.document.ReplaceBornPlaces(window.WorkingCopy());
    return PopupEnd::Done;
}

void frmZEV::cmdModSA_Click() {
    if (!HasCurrentMission()) return;
    frmStatic window(ctx_, this);
    window.SetMission(CurrentMission().BaseName, CurrentMission().FileLines);
    window.exec();
    if (window.Modified()) ctx_.document.ReplaceFileLines(window.FileLines());
}

void frmZEV::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !ctx_.OpenBriefing)
        return;
    ctx_.OpenBriefing = false;
    // Opened once the activation has been delivered, not inside it.
    QTimer::singleShot(0, this, [this] { RunMissionCommand(&frmZEV::EditMissionBrief); });
}
