// Which file a save writes and what it cleans up: the file read whatever its name holds,
// a link followed to its target and said so, temporary files of killed saves removed.
#include <unistd.h>

#include <QProcess>
#include <cerrno>
#include <functional>

#include "ReliabilityKit.h"

namespace {
QByteArray CoopEditBytes() { return ReadBytes(FixturePath("save/Coop_Edit.mis")); }

// The id of a process that has ended.
qint64 EndedProcessId() {
    QProcess process;
    process.start("true", QStringList{});
    process.waitForFinished();
    return process.processId() ? process.processId() : 999999;
}
}  // namespace

TEST(SavePaths, BackslashInTheNameIsACharacterNotAFolder) {
    SavedMissionKit kit(CoopEditBytes(), "a\\b.mis");
    const QString other = kit.env.WriteFile("missions/a/b.mis", "another mission");
    kit.Edit("3");
    SaveContext context = kit.Context(true);
    ASSERT_TRUE(UpdateChanges(kit.state, context)) << kit.Log().toStdString();
    EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
    EXPECT_EQ(ReadBytes(other), "another mission");
    EXPECT_EQ(ReadBytes(QDir(kit.env.paths.BackupFolder()).filePath("a\\b.mis.bak")), kit.original);
}

TEST(SavePaths, LinkedMissionIsSavedToItsTargetAndTheUserIsTold) {
    SavedMissionKit kit(CoopEditBytes());
    const QString target = kit.env.WriteFile("elsewhere/real.mis", kit.original);
    QFile::remove(kit.path);
    ASSERT_TRUE(QFile::link(target, kit.path));
    kit.Reload("a.mis");
    kit.Edit("3");
    SaveContext context = kit.Context(true);
    ASSERT_TRUE(UpdateChanges(kit.state, context)) << kit.Log().toStdString();
    EXPECT_TRUE(QFileInfo(kit.path).isSymLink());
    EXPECT_EQ(ReadBytes(target), kit.Expected());
    ASSERT_EQ(kit.env.prompts.Records().size(), 1);
    EXPECT_EQ(kit.env.prompts.Records()[0].text, "a.mis is a link: the mission was saved to " +
                                                     QFileInfo(target).canonicalFilePath() + ".");
    EXPECT_EQ(kit.env.prompts.Records()[0].icon, MsgIcon::Information);
    EXPECT_EQ(SavedMissionKit::Files(kit.env.Path("elsewhere")), QStringList{"real.mis"});
}

TEST(SavePaths, DanglingLinkIsRefusedWithWhereItPoints) {
    SavedMissionKit kit(CoopEditBytes());
    QFile::remove(kit.path);
    const QString gone = kit.env.Path("elsewhere/gone.mis");
    ASSERT_TRUE(QFile::link(gone, kit.path));
    kit.Edit("3");
    SaveContext context = kit.Context(false);
    EXPECT_FALSE(UpdateChanges(kit.state, context));
    ASSERT_EQ(kit.env.prompts.Texts().size(), 1);
    EXPECT_TRUE(kit.env.prompts.Texts()[0].contains(gone + ", which does not exist"))
        << kit.env.prompts.Texts()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(SavePaths, TemporaryFilesOfKilledSavesAreRemovedByTheNextSave) {
    SavedMissionKit kit(CoopEditBytes());
    const QString dead = QString::number(EndedProcessId());
    const QString alive = QString::number(::getppid());
    const QStringList stale{"missions/a.mis.zev-tmp." + dead + ".Ab12Cd",
                            "app/$$$TEMP.zev-tmp." + dead + ".zzzzzz",
                            "app/ZEV Backup/a.mis.bak.zev-tmp." + dead + ".q1w2e3"};
    for (const QString& file : stale) kit.env.WriteFile(file, "part of a file");
    const QString othersWrite =
        kit.env.WriteFile("missions/b.mis.zev-tmp." + alive + ".AAAAAA", "being written");
    const QString lookalike = kit.env.WriteFile("missions/a.mis.zev-tmp.notes", "the user's");
    kit.env.WriteFile("app/$$$TEMP", "an old copy");
    kit.Edit("3");
    SaveContext context = kit.Context(true);
    ASSERT_TRUE(UpdateChanges(kit.state, context)) << kit.Log().toStdString();
    for (const QString& file : stale)
        EXPECT_FALSE(QFileInfo::exists(kit.env.Path(file))) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(othersWrite));
    EXPECT_TRUE(QFileInfo::exists(lookalike));
    EXPECT_FALSE(kit.DataFolder().contains("$$$TEMP"));
    EXPECT_EQ(kit.Backups(), QStringList{"a.mis.bak"});
}

// Between the read and the save another file took the mission's place: the save stops
// and says why, and neither that file nor any other is written or backed up.
TEST(SavePaths, AMissionReplacedAfterItWasReadIsNotWritten) {
    using Replace = std::function<void(SavedMissionKit&, const QString& other)>;
    const Replace byLink = [](SavedMissionKit& kit, const QString& other) {
        QFile::remove(kit.path);
        QFile::link(other, kit.path);
    };
    struct Case {
        const char* what;
        bool readThroughLink;
        Replace replace;
        const char* reason;
    } cases[] = {
        {"a link to another mission", false, byLink, " is now a link to "},
        {"the link leads to another mission", true, byLink, " now leads to "},
        {"another file of the same bytes", false,
         [](SavedMissionKit& kit, const QString&) {
             const QString copy = kit.env.WriteFile("missions/copy", kit.original);
             QFile::remove(kit.path);
             QFile::rename(copy, kit.path);
         },
         " is no longer the file that was read"},
        {"changed by another program", false,
         [](SavedMissionKit& kit, const QString&) {
             QFile file(kit.path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("  ; edited elsewhere\r\n");
         },
         " was changed on disk after it was read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedMissionKit kit(Fixture());
        const QByteArray otherBytes = "[MAIN]\r\n  MAP Other/load.ini\r\n";
        const QString other = kit.env.WriteFile("elsewhere/other.mis", otherBytes);
        if (c.readThroughLink) {
            const QString first = kit.env.WriteFile("elsewhere/first.mis", kit.original);
            QFile::remove(kit.path);
            ASSERT_TRUE(QFile::link(first, kit.path));
            kit.Reload("a.mis");
        }
        c.replace(kit, other);
        const QByteArray before = ReadBytes(kit.path);
        kit.Edit("3");
        SaveContext context = kit.Context(true);
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), before);
        EXPECT_EQ(ReadBytes(other), otherBytes);
        EXPECT_TRUE(kit.Backups().isEmpty());
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
        EXPECT_EQ(kit.state.MissionArray[0].Flights[0].Skill, "3");
        ASSERT_EQ(kit.env.prompts.Texts().size(), 1);
        const QString told = kit.env.prompts.Texts()[0];
        EXPECT_TRUE(told.startsWith("Update fail. " + kit.path + c.reason)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(". The mission file was not changed.")) << told.toStdString();
    }
}

// Saved and edited again without a folder load, the mission is checked against what the
// save wrote, not against what was first read.
TEST(SavePaths, ASavedMissionSavesAgainWithoutAReload) {
    SavedMissionKit kit(Fixture());
    SaveContext context = kit.Context(false);
    for (const QString& skill : {"3", "1"}) {
        kit.Edit(skill);
        ASSERT_TRUE(UpdateChanges(kit.state, context))
            << kit.env.prompts.Texts().join(" | ").toStdString();
        EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
    }
}
