// Saving modified missions: the file is replaced whole or not at all, the temporary copy
// and the backups, and what a failed save leaves behind.
#include <QDir>
#include <QFile>

#include "SaverKit.h"
#include "mission/MissionSave.h"

namespace {
const QString kUpdateFail = "Update fail. Reason unknown. Mission file restored.";

struct SaveKit : SaverKit {
    MissionState state;
    QString path;
    QByteArray original;

    explicit SaveKit(const QString& fixture = "save/Coop_Edit.mis") {
        original = ReadBytes(FixturePath(fixture));
        path = env.WriteFile("missions/a.mis", original);
        MissionRecord mission = ReadFile(path);
        mission.MissionFile = "a.mis";
        state.MissionArray = {mission};
        state.MissionSnapshot = state.MissionArray;
    }
    // An edit that shows in the file, marked as SetModify would.
    void Edit(const QString& skill) {
        state.MissionArray[0].Flights[0].Skill = skill;
        state.MissionArray[0].IsModified = true;
    }
    QByteArray Expected() { return MissionFileBytes(Build(state.MissionArray[0])); }
    SaveContext Context(bool backupOn) {
        return SaveContext{env.paths, env.log, env.prompts, backupOn, "ZEV", {}};
    }
    QStringList Backups() const {
        return QDir(env.paths.BackupFolder()).entryList(QDir::Files, QDir::Name);
    }
    QStringList MissionFolder() const {
        return QDir(env.Path("missions")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};
}  // namespace

TEST(SaveWrite, ReplacesTheFileAndLeavesNoCopy) {
    SaveKit kit;
    kit.Edit("3");
    SaveContext context = kit.Context(false);
    EXPECT_TRUE(UpdateChanges(kit.state, context));
    EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
    EXPECT_TRUE(ReadBytes(kit.path).endsWith("\r\n"));
    EXPECT_FALSE(kit.state.MissionArray[0].IsModified);
    EXPECT_FALSE(QFile::exists(kit.env.paths.TempCopyPath()));
    EXPECT_FALSE(QDir(kit.env.paths.BackupFolder()).exists());
    EXPECT_EQ(kit.MissionFolder(), QStringList{"a.mis"});
    EXPECT_TRUE(kit.env.prompts.Records().isEmpty());
}

TEST(SaveWrite, BackupsKeepEveryOldVersion) {
    SaveKit kit;
    SaveContext context = kit.Context(true);
    QList<QByteArray> versions{kit.original};
    for (const QString& skill : {"3", "2", "0"}) {
        kit.Edit(skill);
        ASSERT_TRUE(UpdateChanges(kit.state, context));
        versions << ReadBytes(kit.path);
    }
    // Three saves within a few seconds: three backups, none overwritten.
    const QStringList backups = kit.Backups();
    ASSERT_EQ(backups.size(), 3);
    EXPECT_EQ(ReadBytes(QDir(kit.env.paths.BackupFolder()).filePath("a.mis.bak")), kit.original);
    QList<QByteArray> saved;
    for (const QString& name : backups)
        saved << ReadBytes(QDir(kit.env.paths.BackupFolder()).filePath(name));
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(saved.contains(versions[v])) << v;
    EXPECT_FALSE(QFile::exists(kit.env.paths.TempCopyPath()));
}

TEST(SaveWrite, BackupNamesInTheSameSecondDiffer) {
    TestEnv env;
    const QString folder = env.MakeFolder("backup");
    const QDateTime now(QDate(2008, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(BackupFilePath(folder, "a1.mis", now), folder + "/a1.mis.bak");
    env.WriteFile("backup/a1.mis.bak", "x");
    EXPECT_EQ(BackupFilePath(folder, "a1.mis", now), folder + "/a1.mis.03-07-08 14-05-09.bak");
    env.WriteFile("backup/a1.mis.03-07-08 14-05-09.bak", "x");
    EXPECT_EQ(BackupFilePath(folder, "a1.mis", now), folder + "/a1.mis.03-07-08 14-05-09 (2).bak");
    env.WriteFile("backup/a1.mis.03-07-08 14-05-09 (2).bak", "x");
    EXPECT_EQ(BackupFilePath(folder, "a1.mis", now), folder + "/a1.mis.03-07-08 14-05-09 (3).bak");
}

TEST(SaveWrite, WriteFailingPartWayLeavesTheOldFileAndTheEdits) {
    for (bool backupOn : {false, true}) {
        SCOPED_TRACE(backupOn ? "backups on" : "backups off");
        SaveKit kit;
        // A copy that some earlier save left behind must never come back.
        kit.env.WriteFile("app/$$$TEMP", "stale bytes of another mission");
        kit.Edit("3");
        SaveContext context = kit.Context(backupOn);
        context.WriteBody = [](QIODevice& device, const QByteArray& bytes) {
            device.write(bytes.left(bytes.size() / 2));
            return false;
        };
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.original);
        EXPECT_EQ(kit.MissionFolder(), QStringList{"a.mis"});
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
        EXPECT_EQ(kit.state.MissionArray[0].Flights[0].Skill, "3");
        ASSERT_EQ(kit.env.prompts.Records().size(), 1);
        EXPECT_EQ(kit.env.prompts.Records()[0].text, kUpdateFail);
        EXPECT_EQ(kit.env.prompts.Records()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(kit.env.prompts.Records()[0].title, "ZEV");
        EXPECT_TRUE(kit.Log().contains("WriteMissionFile\r\n"));
        EXPECT_FALSE(QFile::exists(kit.env.paths.TempCopyPath()));

        // The next save, with a working disk, goes through.
        context.WriteBody = {};
        EXPECT_TRUE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
    }
}

TEST(SaveWrite, ReadOnlyMissionIsNeverReplaced) {
    for (bool backupOn : {false, true}) {
        SCOPED_TRACE(backupOn ? "backups on" : "backups off");
        SaveKit kit;
        QFile::setPermissions(kit.path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        kit.Edit("3");
        SaveContext context = kit.Context(backupOn);
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.original);
        EXPECT_FALSE(QFileInfo(kit.path).permissions() & QFile::WriteOwner);
        EXPECT_EQ(kit.env.prompts.Texts(), QStringList{kUpdateFail});
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
    }
}

TEST(SaveWrite, NoPlaceForTheTemporaryCopy) {
    SaveKit kit;
    AppPaths paths = kit.env.paths;
    paths.DataFolder = kit.env.WriteFile("not-a-folder", "x");
    kit.Edit("3");
    SaveContext context{paths, kit.env.log, kit.env.prompts, true, "ZEV", {}};
    EXPECT_FALSE(UpdateChanges(kit.state, context));
    EXPECT_EQ(ReadBytes(kit.path), kit.original);
    EXPECT_EQ(kit.env.prompts.Texts(), QStringList{kUpdateFail});
}

TEST(SaveWrite, MissionNotReadCompletelyIsNotWritten) {
    SaveKit kit;
    const QString other = kit.env.WriteFile("missions/b.mis", kit.original);
    MissionRecord second = kit.ReadFile(other);
    second.MissionFile = "b.mis";
    kit.state.MissionArray.append(second);
    kit.Edit("3");
    kit.state.MissionArray[0].ReadFailed = true;
    kit.state.MissionArray[1].Flights[0].Skill = "2";
    kit.state.MissionArray[1].IsModified = true;
    SaveContext context = kit.Context(false);
    EXPECT_FALSE(UpdateChanges(kit.state, context));
    EXPECT_EQ(ReadBytes(kit.path), kit.original);
    EXPECT_EQ(kit.env.prompts.Texts(),
              QStringList{"Update Failed. Reason unknown. Update aborted."});
    EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
    // The other modified mission is still saved.
    EXPECT_FALSE(kit.state.MissionArray[1].IsModified);
    EXPECT_NE(ReadBytes(other), kit.original);
}
