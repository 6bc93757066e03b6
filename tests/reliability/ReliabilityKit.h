#pragma once
// A mission copied into a fresh folder, read through the real reader and edited as the
// user would, with what a save may leave behind listed per folder.
#include <QDir>
#include <QFile>

#include "../mission/SaverKit.h"
#include "mission/MissionSave.h"

struct SavedMissionKit : SaverKit {
    MissionState state;
    QString path;
    QByteArray original;

    explicit SavedMissionKit(const QByteArray& bytes, const QString& name = "a.mis") {
        original = bytes;
        path = env.WriteFile("missions/" + name, original);
        Reload(name);
    }
    // Read as the program reads a shown mission, so the save checks the file it read.
    void Reload(const QString& name) {
        MissionRecord mission = ReadMissionFile(env.log, path);
        EXPECT_EQ(mission.MissionFile, name);
        EXPECT_FALSE(mission.ReadFailed);
        state.MissionArray = {mission};
        state.MissionSnapshot = state.MissionArray;
    }
    // An edit that shows in the file, marked as SetModify would.
    void Edit(const QString& skill) {
        state.MissionArray[0].Flights[0].Skill = skill;
        state.MissionArray[0].IsModified = true;
    }
    QByteArray Expected() { return MissionFileBytes(Build(state.MissionArray[0])); }
    SaveContext Context(bool backupOn, const WriteFaults* faults = nullptr) {
        return SaveContext{env.paths, env.log, env.prompts, backupOn, "ZEV", faults};
    }
    static QStringList Files(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QStringList MissionFolder() const { return Files(env.Path("missions")); }
    QStringList Backups() const { return Files(env.paths.BackupFolder()); }
    QStringList DataFolder() const { return Files(env.paths.DataFolder); }
};

inline QString ErrnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
