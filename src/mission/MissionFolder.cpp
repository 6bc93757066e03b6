// GetMissionFiles and LoadMissionArray.
#include "mission/MissionFolder.h"

#include <QFileInfo>

#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

// The result follows GetFileList's return not being negative; names it leaves out are logged and
// handed back even when that test fails.
bool GetMissionFiles(QStringList& missionFiles, const QString& missionFolder,
                     const QString& excludeList, ErrorLog& log, QStringList* unlistedFiles) {
    // Cleared first, so an empty folder path returns false with an empty list rather than stale
    // entries.
    missionFiles.clear();
    if (missionFolder.isEmpty()) {
        log.LogError("No mission folder ", "GetMissionFiles");
        return false;
    }
    QStringList unlisted;
    const bool found =
        GetFileList(missionFiles, missionFolder, "*.mis", false, excludeList, &unlisted) >= 0;
    for (const QString& name : unlisted)
        log.LogError("Not listed: " + name + " ", "GetMissionFiles");
    if (unlistedFiles) *unlistedFiles = unlisted;
    return found;
}

void LoadMissionArray(MissionState& state, const QStringList& missionFiles, ErrorLog& log) {
    state.MissionArray.clear();
    state.MissionArray.reserve(missionFiles.size());
    for (const QString& path : missionFiles) {
        const QFileInfo info(path);
        // A path with no file name stops the load: records made so far stay in MissionArray, and
        // later paths are skipped.
        if (info.fileName().isEmpty()) {
            log.LogError("No file name in " + path + " ", "LoadMissionArray");
            return;
        }
        MissionRecord mission;
        // completeBaseName drops only the last suffix: "a.b.mis" gives "a.b".
        mission.BaseName = info.completeBaseName();
        mission.MissionFile = info.fileName();
        // Folder ends with a separator, so a file name can be appended directly.
        mission.Folder = WithTrailingSeparator(info.absolutePath());
        state.MissionArray.append(mission);
    }
}
