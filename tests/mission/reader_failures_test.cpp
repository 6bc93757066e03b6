// Missions that cannot be read completely, the missing file, and the spans a save relies on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "ReaderKit.h"

// Each case appends one faulty body to the shared header, with CRLF line ends. The reader must
// report Incomplete, mark the mission both failed and loaded, and name in the log the loader that
// gave up. Fields already taken from the header must stay.
TEST(ReaderFailures, IncompleteMissionsAreMarked) {
    // name labels the failure output, rest is the body after the header, and source is the loader
    // name the log must contain. A fifth plane, for instance, comes from a skin4 key past the four
    // slots a flight holds.
    const struct {
        const char* name;
        const char* rest;
        const char* source;
    } cases[] = {
        {"point with four fields",
         "[Wing]\n  g0100\n[g0100]\n  Planes 1\n[g0100_Way]\n  NORMFLY 1 2 3\n", "LoadWayPoint"},
        {"coordinate that is no number",
         "[Wing]\n  g0100\n[g0100]\n  Planes 1\n[g0100_Way]\n  NORMFLY x 2 3 4 &0\n",
         "LoadWayPoint"},
        {"fifth plane", "[Wing]\n  g0100\n[g0100]\n  Planes 1\n  skin4 a.bmp\n", "LoadPlane"},
        {"home base that is no number", "[BornPlace]\n  1 1000 abc 5\n", "LoadBornPlace"},
        {"home base with three fields", "[BornPlace]\n  1 1000 5\n", "LoadBornPlace"},
        {"aircraft list without its base", "[BornPlace]\n  1 1000 5 5\n[BornPlace3]\n  YAK_1B\n",
         "LoadBornPlace"},
        {"aircraft list without any base", "[BornPlace0]\n  YAK_1B\n", "LoadBornPlace"},
        // Removing the flight would join the second [MAIN] to the header.
        {"[MAIN] after a flight", "[g0100]\n  Planes 1\n[MAIN]\n  TIME 12.0\n",
         "LoadMissionParams"},
    };
    for (const auto& c : cases) {
        // A fresh kit per case keeps one case's log and state out of the next.
        ReaderKit kit;
        EXPECT_EQ(kit.ReadBytesAsMission(Crlf(WithHeader(c.rest))), ReadOutcome::Incomplete)
            << c.name;
        const MissionRecord& mission = kit.state.MissionArray[0];
        EXPECT_TRUE(mission.ReadFailed) << c.name;
        EXPECT_TRUE(mission.Loaded) << c.name;
        EXPECT_TRUE(kit.Log().contains(c.source)) << c.name;
        EXPECT_EQ(mission.MapPath, "Smolensk/load.ini") << c.name;  // what was read stays
    }
}

// The mission is read-only, but its routes can be looked at in full: the bad point keeps
// what its line lets read, and the points after it are read too.
TEST(ReaderFailures, EveryPointAroundABadLineStays) {
    // NORMFLY 1 2 has only a type and two coordinates. X and Y are still kept, the raw line keeps
    // its leading blanks, and the read fails without dropping the rest of either route.
    ReaderKit kit;
    const MissionRecord mission =
        kit.Read(WithHeader("[Wing]\n  g0100\n  g0101\n[g0100]\n  Planes 1\n[g0100_Way]\n  TAKEOFF "
                            "0 0 0 0 &0\n  NORMFLY 1 2\n  LANDING 0 0 0 0 &0\n"
                            "[g0101]\n  Planes 2\n[g0101_Way]\n  TAKEOFF 0 0 0 0 &0\n"));
    EXPECT_TRUE(mission.ReadFailed);
    ASSERT_EQ(mission.Flights.size(), 2);
    // LastWaypoint is the index of the last point and the bad point is counted, so three points
    // give 2.
    EXPECT_EQ(mission.Flights[0].LastWaypoint, "2");
    const WaypointRecord& bad = mission.Flights[0].Waypoints[1];
    EXPECT_EQ(bad.WpType, "NORMFLY");
    EXPECT_EQ(bad.X, 1);
    EXPECT_EQ(bad.Y, 2);
    // The missing altitude stays an empty string rather than becoming zero.
    EXPECT_EQ(bad.Altitude, "");
    EXPECT_EQ(bad.RawLine, "  NORMFLY 1 2");
    EXPECT_EQ(mission.Flights[0].Waypoints[2].WpType, "LANDING");
    EXPECT_EQ(mission.Flights[1].LastWaypoint, "0");  // the next route is still read
}

// A mission file that became a pipe after the folder was listed is not opened (reading it
// would wait for a writer): the mission is incomplete, and the log says why.
TEST(ReaderFailures, AMissionThatIsNoRegularFileIsNotOpened) {
    // mkfifo with mode 0600 makes a named pipe on POSIX systems. If it cannot be made, the test
    // stops here instead of checking some other failure.
    ReaderKit kit;
    const QString path = kit.env.MakeFolder("missions") + "/pipe.mis";
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // LoadMissionArray puts the single path at index 0, which LoadMission then reads.
    LoadMissionArray(kit.state, {path}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Incomplete);
    EXPECT_TRUE(kit.state.MissionArray[0].ReadFailed);
    // The log line is the path, then " is not a regular file", then the loader's name. Streaming
    // the whole log shows what was written when the match fails.
    EXPECT_TRUE(kit.Log().contains(path + " is not a regular file LoadMission"))
        << kit.Log().toStdString();
}

// Listing a file and then deleting it leaves an entry whose file is gone. The reader must answer
// FileMissing, write the error log, show one closing prompt and leave the stored game path alone.
TEST(ReaderFailures, MissingFileIsToldAndKeepsTheGamePath) {
    ReaderKit kit;
    kit.env.settings.Save("GamePath", "/games/il2");
    const QString path = kit.env.WriteFile("missions/gone.mis", "x");
    LoadMissionArray(kit.state, {path}, kit.env.log);
    QFile::remove(path);

    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::FileMissing);
    // The error log holds the path immediately followed by the message, with no blank between
    // them, ending in CRLF and encoded in the local 8-bit code page.
    EXPECT_EQ(ReadBytes(kit.env.paths.ErrorLogPath()),
              (path + "File does not exist!\r\n").toLocal8Bit());
    // Exactly one prompt is shown, and its text, OK button, missing icon and ZEV title are each
    // checked.
    ASSERT_EQ(kit.env.prompts.Records().size(), 1);
    const PromptRecord& prompt = kit.env.prompts.Records()[0];
    EXPECT_EQ(prompt.text, "Check error log for errors. ZEV will now close.");
    EXPECT_EQ(prompt.buttons, MsgButtons::OK);
    EXPECT_EQ(prompt.icon, MsgIcon::None);
    EXPECT_EQ(prompt.title, "ZEV");
    EXPECT_EQ(kit.env.settings.Get("GamePath"), "/games/il2");
    EXPECT_TRUE(kit.state.MissionArray[0].ReadFailed);
}

// A folder carrying the .mis name exists but cannot be read as a file. It gives Incomplete with a
// LoadMission log entry and, unlike a missing file, no prompt.
TEST(ReaderFailures, UnreadableFileIsIncomplete) {
    ReaderKit kit;
    kit.env.MakeFolder("missions/folder.mis");  // a folder where the file should be
    LoadMissionArray(kit.state, {kit.env.Path("missions/folder.mis")}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Incomplete);
    EXPECT_TRUE(kit.state.MissionArray[0].ReadFailed);
    EXPECT_TRUE(kit.Log().contains("LoadMission"));
    EXPECT_TRUE(kit.env.prompts.Records().isEmpty());
    // An index past the single listed mission also answers Incomplete.
    EXPECT_EQ(LoadMission(kit.state, 5, kit.services), ReadOutcome::Incomplete);
}

namespace {

QStringList SpanHeads(const MissionRecord& mission, const QList<LineSpan>& spans) {
    QStringList heads;
    for (const LineSpan& span : spans)
        heads
            << QString("%1-%2 %3").arg(span.First).arg(span.End).arg(mission.FileLines[span.First]);
    return heads;
}

}  // namespace

TEST(ReaderSpans, HeaderFlightGroupAndHomeBases) {
    ReaderKit kit;
    const MissionRecord mission = kit.Read(
        "[MAIN]\n  MAP Smolensk/load.ini\n[SEASON]\n  Year 1941\n"                     // 0-3
        "[Wing]  \n  g0100\n"                                                          // 4-5
        "[g0100]\n  Planes 1\n[Chiefs]\n  0_Chief Armor.2-PzIIIJ 2\n"                  // 6-9
        "[g0100_Way]\n  NORMFLY 0 0 500 300 &0\n\n"                                    // 10-12
        "[NStationary]\n[BornPlace]\n  1 1000 5 5\n[House]\n[BornPlace0]\n  YAK_1B");  // 13-18
    EXPECT_FALSE(mission.ReadFailed);
    EXPECT_EQ(mission.FileLines.size(), 19);
    EXPECT_EQ(mission.HeaderEnd, 4);
    EXPECT_EQ(mission.MainSpan, (LineSpan{0, 2}));
    EXPECT_EQ(SpanHeads(mission, mission.FlightSpans),
              QStringList({"4-6 [Wing]  ", "6-8 [g0100]", "10-13 [g0100_Way]"}));
    EXPECT_EQ(SpanHeads(mission, mission.BornPlaceSpans),
              QStringList({"14-16 [BornPlace]", "17-19 [BornPlace0]"}));
}

TEST(ReaderSpans, WithoutFlightGroupTheHeaderEndsAtTheHomeBasesOrTheEnd) {
    ReaderKit kit;
    const MissionRecord dogfight =
        kit.Read("[MAIN]\n  MAP a\n[NStationary]\n[BornPlace]\n  1 1000 5 5\n[House]");
    EXPECT_EQ(dogfight.HeaderEnd, 3);
    EXPECT_TRUE(dogfight.FlightSpans.isEmpty());

    const MissionRecord plain = kit.Read("[MAIN]\n  MAP a\n[NStationary]");
    EXPECT_EQ(plain.HeaderEnd, 3);
    EXPECT_TRUE(plain.Flights.isEmpty());
    EXPECT_FALSE(plain.HasBornPlace);
}
