// Saving modified missions: the file is replaced whole or not at all, the temporary copy
// and the backups, and what a failed save leaves behind.
#include <QDir>
#include <QFile>
#include <cerrno>

#include "../reliability/ReliabilityKit.h"

namespace {
// The failure message with the reason in it, for a file that was never touched.
::testing::AssertionResult FailureNames(const QStringList& texts, const QString& reason) {
    // Passes only when exactly one message was shown and that message has the prefix, the reason
    // and the closing sentence. Otherwise every shown text, joined by " | ", is reported.
    if (texts.size() == 1 && texts[0].startsWith("Update fail. ") && texts[0].contains(reason) &&
        texts[0].endsWith(". The mission file was not changed."))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << texts.join(" | ").toStdString();
}

// A saved-mission kit whose starting bytes are read from a fixture file, by default the coop edit
// fixture.
struct SaveKit : SavedMissionKit {
    explicit SaveKit(const QString& fixture = "save/Coop_Edit.mis")
        : SavedMissionKit(ReadBytes(FixturePath(fixture))) {}
};
}  // namespace

// With backups off, a good save must leave no trace besides the new file. The temporary copy is
// gone, no backup folder is created, a.mis is the only file in the mission folder, and no message
// is shown.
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

// Each save backs up the file as it stood before that save. So the three backups hold the
// original, the file after "3", and the file after "2". versions ends up with four entries, and
// only the first three are looked for among the backups.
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

// The plain .bak name is used while it is free. After that, the timestamp is added as
// month-day-two-digit-year and hour-minute-second with dashes, then " (2)", " (3)" and so on for
// each further clash. A fixed time keeps the expected names exact.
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

// Failing the write halfway through the expected bytes (FailAfter), with EIO, tests a failure
// after writing has begun, not at open. The old file must survive whole, and the edit and
// IsModified must stay. The stale temporary file written first must neither be reused nor survive.
TEST(SaveWrite, WriteFailingPartWayLeavesTheOldFileAndTheEdits) {
    for (bool backupOn : {false, true}) {
        SCOPED_TRACE(backupOn ? "backups on" : "backups off");
        SaveKit kit;
        // A copy that some earlier save left behind must never come back.
        kit.env.WriteFile("app/$$$TEMP", "stale bytes of another mission");
        kit.Edit("3");
        SaveContext context = kit.Context(backupOn);
        WriteFaults faults;
        faults.Target = kit.path;
        faults.FailAfter = kit.Expected().size() / 2;
        faults.WriteError = EIO;
        context.Faults = &faults;
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.original);
        EXPECT_EQ(kit.MissionFolder(), QStringList{"a.mis"});
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
        EXPECT_EQ(kit.state.MissionArray[0].Flights[0].Skill, "3");
        ASSERT_EQ(kit.env.prompts.Records().size(), 1);
        EXPECT_TRUE(FailureNames(kit.env.prompts.Texts(), "Input/output error"));
        EXPECT_EQ(kit.env.prompts.Records()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(kit.env.prompts.Records()[0].title, "ZEV");
        EXPECT_TRUE(kit.Log().contains("WriteMissionFile\r\n"));
        EXPECT_FALSE(QFile::exists(kit.env.paths.TempCopyPath()));

        // The next save, with a working disk, goes through.
        context.Faults = nullptr;
        // The same context and the untouched edits are reused; with faults cleared, the retry
        // writes exactly the expected bytes.
        EXPECT_TRUE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
    }
}

// The save refuses the file without changing its mode, naming the path in the reason. This holds
// both with and without backups.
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
        EXPECT_TRUE(FailureNames(kit.env.prompts.Texts(), "The file is read-only: " + kit.path));
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
    }
}

// DataFolder points at a regular file, so the temporary copy cannot be created, and the reason
// reported is the system's "Not a directory". The context is built by hand: paths, log, prompts,
// backups on, title, and no faults.
TEST(SaveWrite, NoPlaceForTheTemporaryCopy) {
    SaveKit kit;
    AppPaths paths = kit.env.paths;
    paths.DataFolder = kit.env.WriteFile("not-a-folder", "x");
    kit.Edit("3");
    SaveContext context{paths, kit.env.log, kit.env.prompts, true, "ZEV", {}};
    EXPECT_FALSE(UpdateChanges(kit.state, context));
    EXPECT_EQ(ReadBytes(kit.path), kit.original);
    EXPECT_TRUE(FailureNames(kit.env.prompts.Texts(), "Not a directory"));
}

// A mission marked ReadFailed is refused under the "Update Failed. " prefix, with a stated reason.
// The other modified mission in the same call is still written and cleared. One message in total
// is shown.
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
    // The message names why, not "Reason unknown".
    ASSERT_EQ(kit.env.prompts.Texts().size(), 1);
    EXPECT_TRUE(kit.env.prompts.Texts()[0].startsWith("Update Failed. "));
    EXPECT_FALSE(kit.env.prompts.Texts()[0].contains("Reason unknown"));
    EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
    // The other modified mission is still saved.
    EXPECT_FALSE(kit.state.MissionArray[1].IsModified);
    EXPECT_NE(ReadBytes(other), kit.original);
}

// A pilot file named "aa", a line feed and "[MAIN].bmp" would be saved as two lines, the
// second a new section: the value is refused with the reason and the file stays as it was.
TEST(SaveWrite, AValueHoldingALineBreakIsNeverWritten) {
    // The line break is caught before any backup is made, even with backups on. The message shows
    // the break escaped as \n inside quotes.
    SaveKit kit;
    kit.state.MissionArray[0].Flights[0].Slots[0].Pilot = "aa\n[main].bmp";
    kit.state.MissionArray[0].IsModified = true;
    SaveContext context = kit.Context(true);
    EXPECT_FALSE(UpdateChanges(kit.state, context));
    EXPECT_EQ(ReadBytes(kit.path), kit.original);
    EXPECT_TRUE(kit.Backups().isEmpty());
    ASSERT_EQ(kit.env.prompts.Texts().size(), 1);
    EXPECT_EQ(kit.env.prompts.Texts()[0],
              "Update Failed. The value \"aa\\n[main].bmp\" holds a line break. Update aborted.");
}
