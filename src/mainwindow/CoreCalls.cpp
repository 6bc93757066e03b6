// Where the main window calls the mission documents and the reference tables: the folder
// scan, the reader, change detection, the save and the mission utilities.
#include <QFileInfo>
#include <QPushButton>

#include "mainwindow/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "services/FileHelpers.h"
#include "services/reference/AircraftTable.h"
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
    if (LoadPlaneSkins(tables, ctx_.GamePath, s.log, s.prompts, s.settings) == LoadResult::EndProgram)
        return false;
    LoadRegiments(tables, s.paths, s.log);
    InitForm();
    LoadAC(tables, s.paths, s.log);
    LoadMaps(tables, s.paths, s.log);
    return LoadAircraftArray(tables, s.paths, s.log, s.prompts) != LoadResult::EndProgram;
}

bool frmZEV::ListMissionFiles() {
    ctx_.MissionFiles.clear();
    return GetFileList(ctx_.MissionFiles, ctx_.MissionFolder, "*.mis", false, ctx_.ExcludeList) >= 0;
}

void frmZEV::MakeMissionRecords() {
    MissionState& m = ctx_.missions;
    m.MissionArray.clear();
    for (const QString& path : ctx_.MissionFiles) {
        MissionRecord record;
        const QFileInfo info(path);
        record.BaseName = info.completeBaseName();
        record.MissionFile = info.fileName();
        record.Folder = GetFolderOfPath(info.absoluteFilePath());
        m.MissionArray << record;
    }
}

void frmZEV::ReadCurrentMission() {}

int frmZEV::StaticPlaneCount() const { return 0; }

QString frmZEV::AircraftSummary() const { return {}; }

bool frmZEV::SaveChanges() { return false; }

void frmZEV::SetModify() {
    MissionState& m = ctx_.missions;
    if (ctx_.Loading || !HasCurrentMission() || m.CurMission >= m.MissionSnapshot.size()) return;
    MissionRecord& mission = CurrentMission();
    if (!mission.HasBornPlace && !isVisible()) return;
    MissionRecord live = mission;
    live.IsModified = m.MissionSnapshot.at(m.CurMission).IsModified;
    const bool modified = !(live == m.MissionSnapshot.at(m.CurMission));
    ShowUpdateState(modified);
    mission.IsModified = modified;
}

