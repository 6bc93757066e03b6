// Which file a save writes and what it cleans up: the file read whatever its name holds,
// a link followed to its target and said so, temporary files of killed saves removed.
#include <unistd.h>

#include <QProcess>
#include <cerrno>
#include <functional>
#include <utility>

#include "ReliabilityKit.h"
#include "platform/ScriptedPrompts.h"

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

// A mission read through a link is saved where the link leads, in the mission's folder or
// out of it (a folder of links into a shared collection); the link stays, and nothing else
// is written there.
TEST(SavePaths, LinkedMissionIsSavedWhereItsLinkLeads) {
    const struct {
        const char* where;
        const char* target;
    } cases[] = {{"inside the folder", "missions/real/real.mis"},
                 {"a shared collection", "collection/Kuban Sweep/real.mis"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        SavedMissionKit kit(CoopEditBytes());
        const QString target = kit.env.WriteFile(c.target, kit.original);
        QFile::remove(kit.path);
        ASSERT_TRUE(QFile::link(target, kit.path));
        kit.Reload("a.mis");
        kit.Edit("3");
        SaveContext context = kit.Context(true);
        SaveReport report;
        QStringList lines;
        ASSERT_TRUE(BuildMissionFile(lines, kit.state.MissionArray[0], kit.env.log));
        ASSERT_TRUE(WriteMissionFile(lines, kit.state.MissionArray[0], context, &report))
            << report.Reason.toStdString();
        EXPECT_EQ(report.LinkTarget, QFileInfo(target).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(kit.path).isSymLink());
        EXPECT_EQ(ReadBytes(target), kit.Expected());
        EXPECT_TRUE(kit.env.prompts.Records().isEmpty());
        EXPECT_EQ(SavedMissionKit::Files(QFileInfo(target).absolutePath()),
                  QStringList{"real.mis"});
        EXPECT_EQ(kit.Backups(), QStringList{"a.mis.bak"});
    }
}

// The file a mission's link leads to was deleted after the read: the user is asked, as for
// a mission deleted on disk, and Yes writes it again where the link leads.
TEST(SavePaths, ALinkedMissionWhoseFileWasDeletedIsAskedAbout) {
    SavedMissionKit kit(CoopEditBytes());
    const QString target = kit.env.WriteFile("missions/real.mis", kit.original);
    QFile::remove(kit.path);
    ASSERT_TRUE(QFile::link("real.mis", kit.path));
    kit.Reload("a.mis");
    ASSERT_TRUE(QFile::remove(target));
    kit.Edit("3");
    kit.env.prompts.QueueAnswer(MsgAnswer::Yes);
    SaveContext context = kit.Context(false);
    ASSERT_TRUE(UpdateChanges(kit.state, context))
        << kit.env.prompts.Texts().join('|').toStdString();
    EXPECT_EQ(kit.env.prompts.Texts(),
              QStringList{"a.mis was deleted on disk after it was read. Save it again with your "
                          "edits?"});
    EXPECT_TRUE(QFileInfo(kit.path).isSymLink());
    EXPECT_EQ(ReadBytes(target), kit.Expected());
}

// A mission read as a file that is now a link leading nowhere is not written: the link is
// named, and nothing is made where it points.
TEST(SavePaths, DanglingLinkIsRefusedWithWhereItPoints) {
    SavedMissionKit kit(CoopEditBytes());
    QFile::remove(kit.path);
    const QString gone = kit.env.Path("elsewhere/gone.mis");
    ASSERT_TRUE(QFile::link(gone, kit.path));
    kit.Edit("3");
    SaveContext context = kit.Context(false);
    EXPECT_FALSE(UpdateChanges(kit.state, context));
    ASSERT_EQ(kit.env.prompts.Texts().size(), 1);
    EXPECT_TRUE(kit.env.prompts.Texts()[0].contains(" is now a link to " + gone))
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

// Between the read and the save a link took the mission's place, or the mission's link
// now leads elsewhere: the write would land in another file. The save stops and says
// why, and neither that file nor any other is written or backed up.
TEST(SavePaths, AMissionWhoseLinkChangedIsNotWritten) {
    struct Case {
        const char* what;
        bool readThroughLink;
        const char* reason;
    } cases[] = {
        {"a link to another mission", false, " is now a link to "},
        {"the link leads to another mission", true, " now leads to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedMissionKit kit(CoopEditBytes());
        const QByteArray otherBytes = "[MAIN]\r\n  MAP Other/load.ini\r\n";
        const QString other = kit.env.WriteFile("elsewhere/other.mis", otherBytes);
        if (c.readThroughLink) {
            const QString first = kit.env.WriteFile("elsewhere/first.mis", kit.original);
            QFile::remove(kit.path);
            ASSERT_TRUE(QFile::link(first, kit.path));
            kit.Reload("a.mis");
        }
        QFile::remove(kit.path);
        QFile::link(other, kit.path);
        kit.Edit("3");
        SaveContext context = kit.Context(true);
        EXPECT_FALSE(UpdateChanges(kit.state, context));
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

// Another file of the bytes that were read (an editor saved by rename) is no change: the
// save goes on, as the backup setting says.
TEST(SavePaths, TheSameBytesUnderAnotherFileAreSaved) {
    for (const bool backupOn : {false, true}) {
        SCOPED_TRACE(backupOn);
        SavedMissionKit kit(CoopEditBytes());
        const QString copy = kit.env.WriteFile("missions/copy", kit.original);
        QFile::remove(kit.path);
        ASSERT_TRUE(QFile::rename(copy, kit.path));
        kit.Edit("3");
        SaveContext context = kit.Context(backupOn);
        EXPECT_TRUE(UpdateChanges(kit.state, context)) << kit.Log().toStdString();
        EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
        EXPECT_TRUE(kit.env.prompts.Records().isEmpty());
        EXPECT_EQ(kit.Backups(), backupOn ? QStringList{"a.mis.bak"} : QStringList());
        EXPECT_FALSE(kit.state.MissionArray[0].IsModified);
    }
}

namespace {
// Answers like ScriptedPrompts; before its first answer, during runs (another program
// writes while the question is open).
class ChangingPrompts : public ScriptedPrompts {
public:
    std::function<void()> during;
    MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override {
        if (const std::function<void()> once = std::exchange(during, {})) once();
        return ScriptedPrompts::MsgBox(text, buttons, icon, title);
    }
};
}  // namespace

// A mission changed on disk by another program since it was read is written over only
// when the user says so, its bytes then kept as a backup whatever the backup setting. No
// leaves the file and the edits as they were, without another message. Bytes changed again
// while the question was open are asked about again.
TEST(SavePaths, AMissionChangedOnDiskIsReplacedOnlyWhenTheUserSaysSo) {
    const QString question =
        "a.mis was changed on disk after it was read. Replace it with your edits?";
    const auto appendTo = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(text);
    };
    struct Case {
        const char* what;
        QList<MsgAnswer> answers;
        bool changedWhileAsked;
        bool saved;
    } cases[] = {
        {"Yes", {MsgAnswer::Yes}, false, true},
        {"No", {MsgAnswer::No}, false, false},
        {"changed again, Yes twice", {MsgAnswer::Yes, MsgAnswer::Yes}, true, true},
        {"changed again, Yes then No", {MsgAnswer::Yes, MsgAnswer::No}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedMissionKit kit(CoopEditBytes());
        appendTo(kit.path, "  ; edited elsewhere\r\n");
        ChangingPrompts prompts;
        for (const MsgAnswer a : c.answers) prompts.QueueAnswer(a);
        if (c.changedWhileAsked) prompts.during = [&] { appendTo(kit.path, "  ; and again\r\n"); };
        const QByteArray seen =
            c.changedWhileAsked ? ReadBytes(kit.path) + "  ; and again\r\n" : ReadBytes(kit.path);
        kit.Edit("3");
        SaveContext context{kit.env.paths, kit.env.log, prompts, false, "ZEV", nullptr};
        EXPECT_EQ(UpdateChanges(kit.state, context), c.saved);
        EXPECT_EQ(prompts.Texts(), QList<QString>(c.answers.size(), question));
        for (const PromptRecord& r : prompts.Records()) {
            EXPECT_EQ(r.buttons, MsgButtons::YesNo);
            EXPECT_EQ(r.title, "ZEV");
        }
        EXPECT_EQ(ReadBytes(kit.path), c.saved ? kit.Expected() : seen);
        if (c.saved) {
            // The bytes written over, in the backup folder though backups are off.
            EXPECT_EQ(kit.Backups(), QStringList{"a.mis.bak"});
            EXPECT_EQ(ReadBytes(kit.env.paths.BackupFolder() + "/a.mis.bak"), seen);
        } else {
            EXPECT_TRUE(kit.Backups().isEmpty());
            EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
            EXPECT_EQ(kit.state.MissionArray[0].Flights[0].Skill, "3");
            EXPECT_FALSE(kit.Log().contains("WriteMissionFile")) << kit.Log().toStdString();
        }
        EXPECT_FALSE(kit.DataFolder().contains("$$$TEMP"));
    }
}

// While the question about a changed mission is open, a link takes the mission's place,
// or the mission's link is pointed at another file. Yes replaces the bytes asked about,
// never the file the link now leads to: the save stops and says why, the edits stay.
TEST(SavePaths, ALinkThatCameDuringTheQuestionIsNotWrittenThrough) {
    struct Case {
        const char* what;
        bool readThroughLink;
        const char* reason;
    } cases[] = {
        {"a link takes the file's place", false, " is now a link to "},
        {"the link is pointed elsewhere", true, " now leads to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedMissionKit kit(CoopEditBytes());
        QString file = kit.path;
        if (c.readThroughLink) {
            file = kit.env.WriteFile("elsewhere/first.mis", kit.original);
            QFile::remove(kit.path);
            ASSERT_TRUE(QFile::link(file, kit.path));
            kit.Reload("a.mis");
        }
        QFile changed(file);
        ASSERT_TRUE(changed.open(QIODevice::Append));
        changed.write("  ; edited elsewhere\r\n");
        changed.close();
        const QByteArray outsideBytes = "[MAIN]\r\n  MAP Other/load.ini\r\n";
        const QString outside = kit.env.WriteFile("outside/other.mis", outsideBytes);
        ChangingPrompts prompts;
        prompts.QueueAnswer(MsgAnswer::Yes);
        prompts.during = [&] {
            QFile::remove(kit.path);
            QFile::link(outside, kit.path);
        };
        kit.Edit("3");
        SaveContext context{kit.env.paths, kit.env.log, prompts, true, "ZEV", nullptr};
        EXPECT_FALSE(UpdateChanges(kit.state, context));
        EXPECT_EQ(ReadBytes(outside), outsideBytes);
        EXPECT_TRUE(kit.Backups().isEmpty());
        EXPECT_TRUE(kit.state.MissionArray[0].IsModified);
        ASSERT_EQ(prompts.Texts().size(), 2);
        EXPECT_TRUE(prompts.Texts()[1].startsWith("Update fail. " + kit.path + c.reason))
            << prompts.Texts()[1].toStdString();
    }
}

// Saved and edited again without a folder load, the mission is checked against what the
// save wrote, not against what was first read.
TEST(SavePaths, ASavedMissionSavesAgainWithoutAReload) {
    SavedMissionKit kit(CoopEditBytes());
    SaveContext context = kit.Context(false);
    for (const QString& skill : {"3", "1"}) {
        kit.Edit(skill);
        ASSERT_TRUE(UpdateChanges(kit.state, context))
            << kit.env.prompts.Texts().join(" | ").toStdString();
        EXPECT_EQ(ReadBytes(kit.path), kit.Expected());
    }
}
