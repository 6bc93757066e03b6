// A file swapped for a named pipe between a look at its name and the open: the pipe
// stands at the name when the open happens. Every reader of a file that a user or the
// game folder supplies opens without waiting and refuses what it opened when that is no
// regular file; none waits for a writer, which would hold the window for good.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

#include "PipeAtOpenKit.h"
#include "ReaderKit.h"
#include "mission/BriefingFile.h"
#include "mission/MissionUtilities.h"
#include "platform/AtomicFile.h"
#include "platform/ProfileFile.h"
#include "services/reference/TableFile.h"

TEST(SwappedForAPipe, NoReaderWaitsAndEachRefusesWhatItOpened) {
    ReaderKit kit;
    const QByteArray mission = Crlf(WithHeader("[Wing]\n"));
    const QByteArray briefing = "Name A\r\nShort \\n\r\nDescription \\n\r\n";
    const struct {
        const char* reader;
        QString file;
        QByteArray bytes;
        // Reads the file; true when it refused what it found.
        std::function<bool(const QString&)> refused;
    } cases[] = {
        {"the mission reader", "m/a.mis", mission,
         [&](const QString& path) {
             LoadMissionArray(kit.state, {path}, kit.env.log);
             return LoadMission(kit.state, 0, kit.services) == ReadOutcome::Incomplete &&
                    kit.Log().contains(path + " is not a regular file LoadMission");
         }},
        {"the briefing editor", "m/a.properties", briefing,
         [&](const QString& path) {
             BriefingText text;
             QString why;
             return ReadBriefingFile(path, text, kit.env.log, &why) == BriefingRead::Failed &&
                    why == "is not a regular file";
         }},
        {"the briefing save", "m/b.properties", briefing,
         [&](const QString& path) {
             return !SaveBriefingFile(path, {"New", "", ""}, true, kit.env.paths, kit.env.log) &&
                    kit.Log().contains(path + " is not a regular file SaveBriefing");
         }},
        {"every copy (skins, sounds, missions)", "game/a.bmp", "BM",
         [&](const QString& path) {
             QString error;
             return !CopyFileAtomically(path, kit.env.Path("copy.bmp"), IfExists::Replace,
                                        &error) &&
                    error == path + " is not a regular file" &&
                    !QFileInfo::exists(kit.env.Path("copy.bmp"));
         }},
        {"Convert Mission Folder", "m/c.mis", mission,
         [&](const QString& path) {
             return !CopyMissionNoPlayer(path, kit.env.MakeFolder("out"), "") &&
                    !QFileInfo::exists(kit.env.Path("out/c.mis"));
         }},
        {"the skin notes", "images/Spit.ini", "[s]\r\nSkinner=Me\r\n",
         [&](const QString& path) {
             return GetPrivateProfileString(path, "s", "Skinner", "none") == "none";
         }},
        {"the reference tables", "app/ZEV_Maps.txt", "Smolensk,Smolensk/load.ini\r\n",
         [&](const QString&) {
             const auto table = ReadTableFile(kit.env.paths, "ZEV_Maps.txt");
             return table && table->lines.isEmpty() && table->error == "is not a regular file";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        const QString path = kit.env.WriteFile(c.file, c.bytes);
        pipe_at_open::Arm(path);
        EXPECT_TRUE(c.refused(path));
        EXPECT_TRUE(pipe_at_open::Swapped()) << "the file was never opened";
        EXPECT_EQ(pipe_at_open::WaitingOpens(), 0) << "an open waited for a writer to the pipe";
        pipe_at_open::Disarm();
    }
}
