// Where the main window calls the mission documents and the reference tables: the folder
// scan, the reader, change detection, the save and the mission utilities.
#include <QDir>
#include <QLabel>

#include "app/AppContext.h"
#include "mainwindow/MissionList.h"
#include "mainwindow/MissionPanel.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/frmZEV.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "mission/MissionSave.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"
#include "services/reference/SquadronTables.h"
#include "services/reference/StationaryTable.h"

// The reference tables, in the order the start-up needs them (InitForm fills its lists
// from the pilot and nose-art files). False when a required file or folder is missing:
// its loader has told the user and the program ends.
bool frmZEV::LoadTables() {
    AppServices& s = ctx_.services;
    ReferenceTables& tables = ctx_.tables;
    // The plane frames show a skin's photo from "Aircraft Images" when it has one.
    ctx_.LeftOut.NoteListing(ctx_.AircraftImagesPath, "*.jpg", "LoadForm");
    LoadPilotSkins(ctx_.PilotSkinFiles, ctx_.GamePath, &ctx_.LeftOut);
    LoadNoseArt(ctx_.NoseArtFiles, ctx_.GamePath, &ctx_.LeftOut);
    if (LoadPlaneSkins(tables, ctx_.GamePath, s.log, s.prompts, s.settings, &ctx_.LeftOut) ==
        LoadResult::EndProgram)
        return false;
    LoadRegiments(tables, s.paths, s.log);
    InitForm();
    LoadAC(tables, s.paths, s.log);
    LoadMaps(tables, s.paths, s.log);
    LoadStationary(tables, s.paths, s.log);
    return LoadAircraftArray(tables, s.paths, s.log, s.prompts) != LoadResult::EndProgram;
}

// Files of the folder that the list leaves out (a pipe, a dangling link, a name that
// holds a line break or that the system's encoding cannot hold) are noted, to be named
// once per folder and run, not only in the log.
bool frmZEV::ListMissionFiles() {
    QStringList unlisted;
    const bool listed = GetMissionFiles(ctx_.MissionFiles, ctx_.MissionFolder, ctx_.ExcludeList,
                                        ctx_.services.log, &unlisted);
    ctx_.LeftOut.Note(ctx_.MissionFolder, unlisted, "the mission folder");
    return listed;
}

// What the mission folder's listing left out, and the game's folders' listed since.
void frmZEV::TellUnlistedFiles() { ctx_.LeftOut.Tell(ctx_.services.prompts, ctx_.services.log); }

void frmZEV::MakeMissionRecords() {
    ctx_.document.LoadFolder(ctx_.MissionFiles, ctx_.services.log);
}

// Reads the current mission. A mission file that vanished has been reported by the
// reader; the stored game path is emptied and the program ends. A mission that could not
// be read completely is told once, as it is read; it is then shown read-only.
void frmZEV::ReadCurrentMission() {
    AppServices& s = ctx_.services;
    MissionReaderServices reader{
        s.log,
        &s.prompts,
        kAppTitle,
        [this](const QString& key) { return GetMapName(ctx_.tables, key); },
        [this](const QString& line) { return GetGameFilePath(ctx_.GamePath, line); },
        s.paths.BackupFolder()};
    // The stored game path stays: a mission that vanished says nothing about the game folder.
    const ReadOutcome outcome = ctx_.document.ReadCurrent(reader);
    if (outcome == ReadOutcome::FileMissing) {
        close();
    } else if (outcome == ReadOutcome::Incomplete) {
        s.prompts.MsgBox(
            "This mission could not be read completely. It is shown read-only and cannot be "
            "saved.\n\n" +
                ReadOnlyText(CurrentMission()),
            MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    }
}

QString frmZEV::ReadOnlyText(const MissionRecord& mission) {
    if (!mission.ReadFailed && mission.WriteProtected)
        return "Read-only: the mission file may not be written (" + mission.WriteRefusal + ")";
    return mission.ProblemLine > 0
               ? QString("Read-only: line %1: %2").arg(mission.ProblemLine).arg(mission.ProblemText)
               : QString("Read-only: the file could not be read completely");
}

// Shown read-only (not read completely, or a file the user protected): the status bar
// tells why, and nothing that edits the mission is on, so "Update" never meets a mission
// it must not rebuild or may not write. Without a [MAIN] section the header values have
// no line to go to, so their controls are off too.
void frmZEV::ShowReadOnlyState() {
    const bool readOnly = HasCurrentMission() && ShownReadOnly(CurrentMission());
    const bool noMain =
        HasCurrentMission() && CurrentMission().Loaded && CurrentMission().MainSpan.IsEmpty();
    // A mission read through a link is saved where the link leads: the user sees where.
    const QString linkTarget = HasCurrentMission() ? CurrentMission().Stamp.LinkTarget : QString();
    staPanel[0]->setText(
        readOnly ? ReadOnlyText(CurrentMission())
        : noMain ? QString("No [MAIN] section: time, weather and switches cannot be saved")
        : !linkTarget.isEmpty()
            ? CurrentMission().MissionFile + " is a link: it is saved to " + linkTarget
            : ctx_.MissionFolder);
    panel_->ShowReadOnlyState(readOnly);
    flights_->SetReadOnly(readOnly);
    list_->ShowMissionState(HasCurrentMission() && CurrentMission().HasBornPlace, readOnly, noMain);
}

bool frmZEV::SaveChanges() {
    AppServices& s = ctx_.services;
    SaveContext save{s.paths, s.log, s.prompts, ctx_.BackupOn, kAppTitle, {}};
    return ctx_.document.SaveModified(save);
}
