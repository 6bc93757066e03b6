// Failures injected into the writes of a save (a device that fails after N bytes, a full
// disk, no permission, a folder that cannot take a new file): the mission keeps its bytes
// or gets the new ones whole, nothing is left under a name the program uses, and the
// message and the log name the reason.
#include <cerrno>

#include "ReliabilityKit.h"

namespace {
QByteArray Fixture() { return ReadBytes(FixturePath("save/Coop_Edit.mis")); }

struct Failure {
    const char* file;  // which write fails: "mission", "temp" or "backup"
    int point;         // fails after 0 bytes, 1 byte, half the file, all but the last byte;
                       // -1: making the file fails
    int code;
};

qint64 BytesBefore(int point, qint64 size) {
    const qint64 after[] = {0, 1, size / 2, size - 1};
    return after[point];
}

const char* const kNotChanged = ". The mission file was not changed.";

// The message and the log both carry the reason; the message ends saying what became of
// the file.
void ExpectReasonTold(SavedMissionKit& kit, int code, const char* ending = kNotChanged) {
    const QStringList texts = kit.env.prompts.Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Update fail. ")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(ending)) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(ErrnoText(code))) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Reason unknown"));
    EXPECT_TRUE(kit.Log().contains(ErrnoText(code))) << kit.Log().toStdString();
    EXPECT_TRUE(kit.Log().contains("WriteMissionFile\r\n"));
}
}  // namespace

TEST(SaveFaults, EveryFailingWriteLeavesTheMissionAndNamesTheReason) {
    QList<Failure> failures;
    for (const char* file : {"mission", "temp", "backup"}) {
        for (int point = 0; point < 4; ++point)
            for (int code : {ENOSPC, EIO}) failures.append({file, point, code});
        failures.append({file, -1, EACCES});
        failures.append({file, -1, ENOSPC});
    }
    for (const Failure& f : failures) {
        SCOPED_TRACE(QString("%1 at point %2, %3")
                         .arg(f.file)
                         .arg(f.point)
                         .arg(ErrnoText(f.code))
                         .toStdString());
        SavedMissionKit kit(Fixture());
        kit.Edit("3");
        const QByteArray expected = kit.Expected();
        WriteFaults faults;
        const QString file = f.file;
        faults.Target = file == "mission" ? kit.path
                        : file == "temp"  ? kit.env.paths.TempCopyPath()
                                         : QDir(kit.env.paths.BackupFolder()).filePath("a.mis.bak");
        if (f.point < 0) {
            faults.CreateError = f.code;
            faults.InPlaceError = f.code;  // and no way to write the mission in place either
        } else {
            faults.FailAfter =
                BytesBefore(f.point, file == "mission" ? expected.size() : kit.original.size());
            faults.WriteError = f.code;
        }
        SaveContext context = kit.Context(true, &faults);
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.original);
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
        ExpectReasonTold(kit, f.code);
        EXPECT_EQ(kit.MissionFolder(), QStringList{"a.mis"});
        EXPECT_FALSE(kit.DataFolder().contains("$$$TEMP"));
        // A backup is complete or absent, never a part under a backup name.
        for (const QString& name : kit.Backups())
            EXPECT_EQ(ReadBytes(QDir(kit.env.paths.BackupFolder()).filePath(name)), kit.original)
                << name.toStdString();

        context.Faults = nullptr;
        EXPECT_TRUE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), expected);
        EXPECT_EQ(kit.MissionFolder(), QStringList{"a.mis"});
    }
}

TEST(SaveFaults, FolderWithoutRoomForANewFileIsSavedInPlace) {
    for (bool backupOn : {false, true}) {
        SCOPED_TRACE(backupOn ? "backups on" : "backups off");
        SavedMissionKit kit(Fixture());
        kit.Edit("3");
        WriteFaults faults;
        faults.Target = kit.path;
        faults.CreateError = EACCES;
        SaveContext context = kit.Context(backupOn, &faults);
        EXPECT_TRUE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
        EXPECT_TRUE(kit.env.prompts.Texts().isEmpty());
        EXPECT_TRUE(kit.Log().contains("Saved in place after the backup copy was flushed"))
            << kit.Log().toStdString();
        EXPECT_TRUE(kit.Log().contains(ErrnoText(EACCES)));
        EXPECT_FALSE(kit.DataFolder().contains("$$$TEMP"));
        if (backupOn)
            EXPECT_EQ(ReadBytes(QDir(kit.env.paths.BackupFolder()).filePath("a.mis.bak")),
                      kit.original);
    }
}

TEST(SaveFaults, RefusedMissionWritesNameTheReason) {
    struct Case {
        const char* what;
        WriteFaults faults;
        int code;
        const char* ending;
    } cases[] = {
        // In place, failing part-way after the edited line: the old bytes are put back, and
        // only then is that said.
        {"in place, disk full",
         {.CreateError = EACCES, .FailAfter = 1000, .WriteError = ENOSPC},
         ENOSPC,
         ". Mission file restored."},
        {"in place, cannot open",
         {.CreateError = EACCES, .InPlaceError = EACCES},
         EACCES,
         kNotChanged},
        {"read-only file system", {.CreateError = EROFS}, EROFS, kNotChanged},
        {"replace refused", {.RenameError = EBUSY}, EBUSY, kNotChanged},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedMissionKit kit(Fixture());
        kit.Edit("3");
        c.faults.Target = kit.path;
        SaveContext context = kit.Context(false, &c.faults);
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(kit.path), kit.original);
        ExpectReasonTold(kit, c.code, c.ending);
        EXPECT_EQ(kit.MissionFolder(), QStringList{"a.mis"});
        EXPECT_FALSE(kit.DataFolder().contains("$$$TEMP"));
    }
}
