// The mission pop-up's frame and its window commands: the briefing editor, the text
// editor and the home-base editor.
#include "mainwindow/MissionPopup.h"

#include <QLocale>

#include "app/AppContext.h"
#include "mainwindow/MissionPanel.h"
#include "mission/MissionFileCommands.h"
#include "platform/Launcher.h"
#include "services/Clock.h"
#include "services/DialogService.h"
#include "services/Numbers.h"
#include "services/SystemHelpers.h"
#include "windows/frmBrief/frmBrief.h"
#include "windows/frmDogFight/frmDogFight.h"

MissionPopupCommands::MissionPopupCommands(AppContext& ctx, QWidget* window)
    : QObject(window), ctx_(ctx), window_(window) {}

QString MissionPopupCommands::ShownMissionPath(const AppContext& ctx) {
    return ctx.document.HasCurrent() ? ctx.MissionFiles.value(ctx.document.CurMission())
                                     : QString();
}

const MissionRecord& MissionPopupCommands::Shown() const { return *ctx_.document.Current(); }

QString MissionPopupCommands::AskFolder(const QString& title, const QString& start) const {
    DialogService* dialogs = ctx_.services.dialogs;
    return dialogs ? dialogs->FolderDialog(title, true, start) : QString();
}

// Runs a command; a folder load follows the commands that changed files.
void MissionPopupCommands::Run(MissionList::PopupItem item) {
    const std::pair<MissionList::PopupItem, End (MissionPopupCommands::*)()> commands[] = {
        {MissionList::kBriefing, &MissionPopupCommands::EditMissionBrief},
        {MissionList::kTextEditor, &MissionPopupCommands::OpenInTextEditor},
        {MissionList::kSpawnPoints, &MissionPopupCommands::EditSpawnPoints},
        {MissionList::kSoundFile, &MissionPopupCommands::AddSoundFile},
        {MissionList::kSaveAs, &MissionPopupCommands::SaveMissionAs},
        {MissionList::kDelete, &MissionPopupCommands::DeleteMission},
        {MissionList::kMove, &MissionPopupCommands::MoveMission}};
    if (ShownPath().isEmpty()) return;
    for (const auto& [each, command] : commands)
        if (each == item && (this->*command)() == End::Reload) emit folderChanged();
}

MissionPopupCommands::End MissionPopupCommands::OpenInTextEditor() {
    ::OpenInTextEditor(ShownPath(), ctx_.services.launcher, ctx_.services.prompts);
    return End::Done;
}

MissionPopupCommands::End MissionPopupCommands::EditMissionBrief() {
    const MissionRecord& mission = Shown();
    const QString missionPath = ShownPath();
    // The briefing beside the mission, found whatever the letter case of its name; a new
    // one takes the mission's name.
    const QString briefing =
        BriefingToEdit(missionPath, QLocale::system().name().section('_', 0, 0));
    // A mission without a cloud type gives no weather text rather than "Clear".
    const QString weather = IsNumeric(mission.CloudType)
                                ? MissionPanel::WeatherName(WholePart<int>(Val(mission.CloudType)))
                                : QString();
    frmBrief window(ctx_, window_);
    window.SetBackups(ctx_.BackupOn);
    window.SetBriefName(briefing);
    window.SetMisTime(HoursToClock(mission.MissionTime));
    window.SetClouds(mission.CloudHeight);
    window.SetMap(mission.MapName);
    window.SetWeather(weather);
    window.exec();
    return End::Done;
}

// The window reloads the dogfight pool itself and edits a copy of the bases; Apply hands
// them to the document, which lights "Update" when they differ from the baseline. A
// mission shown read-only shows its bases without Apply.
MissionPopupCommands::End MissionPopupCommands::EditSpawnPoints() {
    const bool viewOnly = ShownReadOnly(Shown());
    frmDogFight window(ctx_, window_);
    window.SetBases(Shown().BornPlaces);
    window.SetViewOnly(viewOnly);
    window.exec();
    if (window.frmCancel() == 0 && !viewOnly) ctx_.document.ReplaceBornPlaces(window.WorkingCopy());
    return End::Done;
}
