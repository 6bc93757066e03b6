// Where the main window calls the mission documents and the reference tables: the folder
// scan, the reader, change detection, the save and the mission utilities.
#include <QPushButton>

#include "mainwindow/AppContext.h"
#include "services/AppInfo.h"
#include "mainwindow/frmZEV.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "mission/MissionSave.h"
#include "mission/MissionUtilities.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"
#include "services/reference/SquadronTables.h"

// The reference tables, in the order the start-up needs them (InitForm fills its lists
// from the pilot and nose-art files). False when a required file or folder is missing:
// its loader has told the user and the program ends.
bool frmZEV::LoadTables() {
    AppServices& s = ctx_.services;
    ReferenceTables& tables = ctx_.tables;
    LoadPilotSkins(ctx_.PilotSkinFiles, ctx_.GamePath);
    LoadNoseArt(ctx_.NoseArtFiles, ctx_.GamePath);
    if (LoadPlaneSkins(tables, ctx_.GamePath, s.log, s.prompts, s.settings) ==
        LoadResult::EndProgram)
        return false;
    LoadRegiments(tables, s.paths, s.log);
    InitForm();
    LoadAC(tables, s.paths, s.log);
    LoadMaps(tables, s.paths, s.log);
    return LoadAircraftArray(tables, s.paths, s.log, s.prompts) != LoadResult::EndProgram;
}

bool frmZEV::ListMissionFiles() {
    return GetMissionFiles(ctx_.MissionFiles, ctx_.MissionFolder, ctx_.ExcludeList,
                           ctx_.services.log);
}

void frmZEV::MakeMissionRecords() {
    ctx_.document.LoadFolder(ctx_.MissionFiles, ctx_.services.log);
}

// Reads the current mission. A mission file that vanished has been reported by the
// reader; the stored game path is emptied and the program ends.
void frmZEV::ReadCurrentMission() {
    AppServices& s = ctx_.services;
    MissionReaderServices reader{
        s.log, &s.prompts, kAppTitle,
        [this](const QString& key) { return GetMapName(ctx_.tables, key); },
        [this](const QString& line) { return GetGameFilePath(ctx_.GamePath, line); }};
    // The stored game path stays: a mission that vanished says nothing about the game folder.
    if (ctx_.document.ReadCurrent(reader) == ReadOutcome::FileMissing)
        close();
}

int frmZEV::StaticPlaneCount() const {
    return HasCurrentMission() ? CountStaticPlanes(CurrentMission()) : 0;
}

QString frmZEV::AircraftSummary() const {
    return BuildAircraftSummary(CurrentMission(), ctx_.tables);
}

bool frmZEV::SaveChanges() {
    AppServices& s = ctx_.services;
    SaveContext save{s.paths, s.log, s.prompts, ctx_.BackupOn, kAppTitle, {}};
    return ctx_.document.SaveModified(save);
}
