// Flights with their plane slots, routes with leg lengths, and home bases.
#include <gtest/gtest.h>

#include "ReaderKit.h"
#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"

namespace {

// One table row: section holds the flight's key lines, and get pulls the field under test as a
// string, so a single loop checks every key.
struct FlightCase {
    const char* name;
    const char* section;  // the lines after "[g0100]"
    QString (*get)(const FlightRecord&);
    const char* expected;
};

// Keys match in any case, and Class drops its air. prefix in any case. Skill 5 or any per-plane
// SkillN makes the flight skill Custom while each slot keeps its own value. Skins keep inner
// blanks but are lowered, and pilotN is no skinN. Slots past Planes keep their values, and a
// flight without a route section leaves LastWaypoint empty.
const FlightCase kFlightCases[] = {
    {"planes", "  Planes 3", [](const FlightRecord& f) { return f.Planes; }, "3"},
    {"class without air.", "  Planes 1\n  Class air.BF_109F4",
     [](const FlightRecord& f) { return f.AircraftClass; }, "BF_109F4"},
    {"class in other case", "  Planes 1\n  class AIR.BF_109F4",
     [](const FlightRecord& f) { return f.AircraftClass; }, "BF_109F4"},
    {"fuel", "  Planes 1\n  Fuel 75", [](const FlightRecord& f) { return f.Fuel; }, "75"},
    {"a load-out naming a fuel tank is no fuel", "  Planes 1\n  Fuel 100\n  weapons 1xfueltank",
     [](const FlightRecord& f) { return f.Fuel; }, "100"},
    {"weapons", "  Planes 1\n  weapons 1xfueltank", [](const FlightRecord& f) { return f.Weapons; },
     "1xfueltank"},
    {"skill", "  Planes 1\n  Skill 2", [](const FlightRecord& f) { return f.Skill; }, "2"},
    {"skill 5 is custom", "  Planes 1\n  Skill 5", [](const FlightRecord& f) { return f.Skill; },
     "Custom"},
    {"per-plane skills make it custom", "  Planes 2\n  Skill0 2\n  Skill1 3",
     [](const FlightRecord& f) { return f.Skill; }, "Custom"},
    {"slot skill", "  Planes 2\n  Skill0 2\n  Skill1 3",
     [](const FlightRecord& f) { return f.Slots[1].Skill; }, "3"},
    {"start time", "  Planes 1\n  StartTime 15", [](const FlightRecord& f) { return f.StartTime; },
     "15"},
    {"only AI", "  Planes 1\n  OnlyAI 1", [](const FlightRecord& f) { return f.OnlyAI; }, "1"},
    {"parachute", "  Planes 1\n  Parachute 0", [](const FlightRecord& f) { return f.Parachute; },
     "0"},
    {"skin keeps blanks, lower case", "  Planes 1\n  skin0 Red Star  Winter.BMP",
     [](const FlightRecord& f) { return f.Slots[0].Skin; }, "red star  winter.bmp"},
    {"skin value is the text after the key", "  Planes 2\n  skin1 My skin1 copy.bmp",
     [](const FlightRecord& f) { return f.Slots[1].Skin; }, "my skin1 copy.bmp"},
    {"a pilot named skin1 is no skin", "  Planes 2\n  pilot1 skin1pilot.bmp",
     [](const FlightRecord& f) { return f.Slots[1].Skin + "|" + f.Slots[1].Pilot; },
     "|skin1pilot.bmp"},
    {"nose art", "  Planes 3\n  noseart2 Tiger.bmp",
     [](const FlightRecord& f) { return f.Slots[2].NoseArt; }, "tiger.bmp"},
    {"markings off", "  Planes 4\n  numberOn3 0",
     [](const FlightRecord& f) { return f.Slots[3].NumberOn; }, "0"},
    {"slots beyond Planes keep their values", "  Planes 1\n  skin3 spare.bmp",
     [](const FlightRecord& f) { return f.Slots[3].Skin; }, "spare.bmp"},
    {"keys before the Planes line count", "  Class air.YAK_1\n  Planes 2",
     [](const FlightRecord& f) { return f.AircraftClass; }, "YAK_1"},
    {"wing name is the section's", "  Class air.YAK_1\n  Planes 2",
     [](const FlightRecord& f) { return f.WingName; }, "g0100"},
    {"no route: last waypoint empty", "  Planes 1",
     [](const FlightRecord& f) { return f.LastWaypoint; }, ""},
};

}  // namespace

// Every case also checks that the flight holds four slots whatever its Planes count, and that
// nothing failed.
TEST(ReaderFlights, FlightKeysAndPlaneSlots) {
    for (const FlightCase& c : kFlightCases) {
        ReaderKit kit;
        const MissionRecord mission =
            kit.Read(WithHeader(QString("[Wing]\n  g0100\n[g0100]\n") + c.section));
        ASSERT_EQ(mission.Flights.size(), 1) << c.name;
        EXPECT_EQ(c.get(mission.Flights[0]), QString(c.expected)) << c.name;
        EXPECT_EQ(mission.Flights[0].Slots.size(), 4) << c.name;
        EXPECT_FALSE(mission.ReadFailed) << c.name;
    }
}

// Routes match flights by name in any case and wherever they stand, even before their flight.
// Flights follow the [Wing] list, so r0100 comes first. A route with no flight is logged but does
// not fail the read.
TEST(ReaderFlights, RoutesBelongToTheFlightOfTheirName) {
    ReaderKit kit;
    const MissionRecord mission = kit.Read(
        WithHeader("[Wing]\n  r0100\n  g0100\n"
                   "[g0100_way]\n  NORMFLY 0 0 500.00 300.00 &0\n"  // before its flight, other case
                   "[r0100]\n  Planes 1\n"
                   "[g0100]\n  Planes 2\n"
                   "[r0100_Way]\n  TAKEOFF 10 20 0 0 &0\n  LANDING 10 20 0 0 &0\n"
                   "[x0100_Way]\n  NORMFLY 1 2 3 4 &0\n"  // no such flight: kept as lines
                   "[Chiefs]"));
    ASSERT_EQ(mission.Flights.size(), 2);
    EXPECT_EQ(mission.Flights[0].WingName, "r0100");
    EXPECT_EQ(mission.Flights[0].LastWaypoint, "1");
    EXPECT_EQ(mission.Flights[1].LastWaypoint, "0");
    // Altitude keeps only the integer part of its text, so 500.00 gives 500.
    EXPECT_EQ(mission.Flights[1].Waypoints[0].Altitude, "500");
    EXPECT_FALSE(mission.ReadFailed);
    EXPECT_TRUE(kit.Log().contains("[x0100_Way]"));
    // The orphan route is in no span: a save copies it as it stands.
    for (const LineSpan& span : mission.FlightSpans)
        EXPECT_NE(mission.FileLines[span.First], "[x0100_Way]");
}

// Case folding reaches letters beyond ASCII: [ÖLFELD02_WAY] finds [ölfeld02] and [ärger01_Way]
// finds [Ärger01], even though the routes stand in reverse order.
TEST(ReaderFlights, RouteNamesBeyondAsciiFindTheirFlightsInAnyCase) {
    ReaderKit kit;
    const MissionRecord mission = kit.Read(
        WithHeader(QString::fromUtf8("[Wing]\n  \u00C4rger01\n  \u00F6lfeld02\n"
                                     "[\u00C4rger01]\n  Planes 1\n[\u00F6lfeld02]\n  Planes 1\n"
                                     "[\u00D6LFELD02_WAY]\n  NORMFLY 2 0 500.00 300.00 &0\n"
                                     "[\u00E4rger01_Way]\n  NORMFLY 1 0 500.00 300.00 &0\n")));
    ASSERT_EQ(mission.Flights.size(), 2);
    for (int f = 0; f < 2; ++f) {
        ASSERT_EQ(mission.Flights[f].Waypoints.size(), 1) << f;
        EXPECT_EQ(mission.Flights[f].Waypoints[0].X, f + 1) << f;
    }
    EXPECT_FALSE(mission.ReadFailed);
}

TEST(ReaderFlights, RoutesInAnyOrderFindTheirFlights) {
    // Routes in reverse order; a name standing twice: its routes go to its flights in
    // file order, a third route of that name to none.
    ReaderKit kit;
    // In [Wing] order the flights are g0100, g0101, r0100 and G0101. The first g0101 route (X 2)
    // goes to g0101, and G0101_way (X 4) goes to G0101. The last g0101 route (X 5) finds no flight
    // left.
    const MissionRecord mission = kit.Read(WithHeader(
        "[Wing]\n  g0100\n  g0101\n  r0100\n  g0101\n"
        "[g0100]\n  Planes 1\n[g0101]\n  Planes 1\n[r0100]\n  Planes 1\n[G0101]\n  Planes 1\n"
        "[r0100_Way]\n  NORMFLY 3 0 500.00 300.00 &0\n"
        "[g0101_Way]\n  NORMFLY 2 0 500.00 300.00 &0\n"
        "[G0101_way]\n  NORMFLY 4 0 500.00 300.00 &0\n"
        "[g0101_Way]\n  NORMFLY 5 0 500.00 300.00 &0\n"
        "[g0100_Way]\n  NORMFLY 1 0 500.00 300.00 &0\n"));
    ASSERT_EQ(mission.Flights.size(), 4);
    const double firstX[] = {1, 2, 3, 4};
    for (int f = 0; f < 4; ++f) {
        ASSERT_EQ(mission.Flights[f].Waypoints.size(), 1) << f;
        EXPECT_EQ(mission.Flights[f].Waypoints[0].X, firstX[f]) << f;
    }
    // The unmatched third route is named in the log.
    EXPECT_TRUE(kit.Log().contains("[g0101_Way]"));
    EXPECT_FALSE(mission.ReadFailed);
}

// X and Y drop their fraction toward zero: 2000.70 gives 2000 and -150.90 gives -150. Altitude and
// speed keep their integer text, so 1499.99 gives 1499. A missing flag reads as &0, the raw line
// stays as written, and a lone point has leg length 0.
TEST(ReaderFlights, RoutePoints) {
    const struct {
        const char* name;
        const char* line;
        const char* type;
        double x, y;
        const char* altitude;
        const char* speed;
        const char* flag;
    } cases[] = {
        {"ground attack", "  GATTACK 1000.50 2000.70 500.00 300.00 0_Chief 0 &1", "GATTACK", 1000,
         2000, "500", "300", "&1"},
        {"no flag", "  NORMFLY 100.00 200.00 0.00 300.00", "NORMFLY", 100, 200, "0", "300", "&0"},
        {"take-off zeros", "  TAKEOFF 30402.00 105550.00 0 0 &0", "TAKEOFF", 30402, 105550, "0",
         "0", "&0"},
        {"negative and fraction", "  NORMFLY -150.90 7.2 1499.99 350.5 &0", "NORMFLY", -150, 7,
         "1499", "350", "&0"},
        {"escort target", "  NORMFLY 1 2 3000.00 450.00 r0101 0 &1", "NORMFLY", 1, 2, "3000", "450",
         "&1"},
    };
    for (const auto& c : cases) {
        ReaderKit kit;
        const MissionRecord mission = kit.Read(
            WithHeader(QString("[Wing]\n  g0100\n[g0100]\n  Planes 1\n[g0100_Way]\n") + c.line));
        ASSERT_EQ(mission.Flights.value(0).Waypoints.size(), 1) << c.name;
        const WaypointRecord& w = mission.Flights[0].Waypoints[0];
        EXPECT_EQ(w.WpType, c.type) << c.name;
        EXPECT_EQ(w.X, c.x) << c.name;
        EXPECT_EQ(w.Y, c.y) << c.name;
        EXPECT_EQ(w.Altitude, c.altitude) << c.name;
        EXPECT_EQ(w.Speed, c.speed) << c.name;
        EXPECT_EQ(w.RadioFlag, c.flag) << c.name;
        EXPECT_EQ(w.RawLine, c.line) << c.name;
        EXPECT_EQ(w.LegLength, 0) << c.name;
    }
}

// A point line's pieces: the first five stand between single blanks (two blanks in a row
// leave an empty piece, so no point); the flag is counted among the runs of characters,
// as WithToken counts them.
TEST(ReaderFlights, PointLineFieldsAndFlagPlace) {
    const struct {
        const char* line;
        bool point;
        const char* type;
        const char* flag;
        int flagToken;
    } cases[] = {
        {"NORMFLY 1 2 3 4 &1", true, "NORMFLY", "&1", 5},
        {"NORMFLY 1 2 3 4", true, "NORMFLY", "&0", -1},
        {"NORMFLY 1 2 3 4  F3\t\t&12 r0101", true, "NORMFLY", "&12", 6},
        {"TAKEOFF_005 1 2 0 0 &0", true, "TAKEOFF_005", "&0", 5},
        {"normfly 1 2 3 4 &1", true, "normfly", "&1", 5},
        {"NORMFLY 1 2 3 4 & &x &1", true, "NORMFLY", "&1", 7},
        {"NORMFLY 1  2 3 4 &0", false, "", "", -1},
        {"NORMFLY 1 2 3\t\t4 &0", false, "", "", -1},
        {"NORMFLY 1 2 3", false, "", "", -1},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        PointFields fields;
        // ReadPointLine reports whether the line is a point, and the field checks run only when it
        // is.
        ASSERT_EQ(ReadPointLine(line, fields), c.point) << c.line;
        if (!c.point) continue;
        EXPECT_EQ(fields.WpType, c.type) << c.line;
        EXPECT_EQ(fields.RadioFlag, c.flag) << c.line;
        // FlagToken counts runs of non-blank characters from 0. In "NORMFLY 1 2 3 4  F3\t\t&12
        // r0101", F3 is run 5 and &12 is run 6. A lone & and &x are passed over, and a line with
        // no flag gets &0 and -1.
        EXPECT_EQ(fields.FlagToken, c.flagToken) << c.line;
        if (c.flagToken >= 0)
            EXPECT_EQ(TokenSpans(line)[c.flagToken].Length, qsizetype(qstrlen(c.flag))) << c.line;
    }
}

// A point's leg length comes out as a tenth of the distance to the next point: (0,0) and
// (3000,4000) are 5000 apart, giving 500. Equal neighbours and the last point give 0.
TEST(ReaderFlights, LegLengthsAndRouteEnds) {
    ReaderKit kit;
    // The route is the last section of the file; a blank line inside is no point.
    const MissionRecord mission = kit.Read(WithHeader(
        "[Wing]\n  g0100\n  g0101\n[g0100]\n  Planes 1\n[g0101]\n  Planes 1\n[g0101_Way]\n"
        "[g0100_Way]\n  NORMFLY 0 0 500 300 &0\n\n  NORMFLY 3000 4000 500 300 &0\n  NORMFLY 3000 "
        "4000 500 300 &0"));
    ASSERT_EQ(mission.Flights.size(), 2);
    const FlightRecord& f = mission.Flights[0];
    ASSERT_EQ(f.Waypoints.size(), 3);
    EXPECT_DOUBLE_EQ(f.Waypoints[0].LegLength, 500);
    EXPECT_DOUBLE_EQ(f.Waypoints[1].LegLength, 0);
    EXPECT_DOUBLE_EQ(f.Waypoints[2].LegLength, 0);
    EXPECT_EQ(f.LastWaypoint, "2");
    // An empty route section gives -1, while a flight with no route section at all keeps
    // LastWaypoint empty.
    EXPECT_EQ(mission.Flights[1].LastWaypoint, "-1");
    EXPECT_TRUE(mission.Flights[1].Waypoints.isEmpty());
    EXPECT_FALSE(mission.ReadFailed);
}

// [BornPlaceN] lists aircraft for the base at index N, counting from 0, wherever it stands:
// [BornPlace1] before the bases still reaches the second base. The blank line and [StaticCamera]
// add no base and cause no failure.
TEST(ReaderFlights, HomeBasesAndAircraftLists) {
    ReaderKit kit;
    const MissionRecord mission = kit.Read(
        WithHeader("[BornPlace1]\n  FW_190A4\n"  // a list before its bases
                   "[BornPlace]\n  1 1000 25000 51000\n  2 1500.5 88300 60000\n\n"
                   "[StaticCamera]\n  45000 55000 100 1\n"
                   "[BornPlace0]\n  YAK_1B\n  LAGG_3SERIES29\n"));  // the last section of the file
    EXPECT_TRUE(mission.HasBornPlace);
    ASSERT_EQ(mission.BornPlaces.size(), 2);
    EXPECT_EQ(mission.BornPlaces[0].Army, 1);
    EXPECT_EQ(mission.BornPlaces[0].Radius, 1000);
    EXPECT_EQ(mission.BornPlaces[0].X, 25000);
    EXPECT_EQ(mission.BornPlaces[0].Y, 51000);
    EXPECT_EQ(mission.BornPlaces[1].Radius, 1500);  // halves to even
    EXPECT_EQ(mission.BornPlaces[0].AircraftList, QStringList({"YAK_1B", "LAGG_3SERIES29"}));
    EXPECT_EQ(mission.BornPlaces[1].AircraftList, QStringList{"FW_190A4"});
    EXPECT_TRUE(mission.Flights.isEmpty());
    EXPECT_FALSE(mission.ReadFailed);
    // There are three spans, [BornPlace], [BornPlace1] and [BornPlace0], and [StaticCamera] is in
    // none of them.
    EXPECT_EQ(mission.BornPlaceSpans.size(), 3);
}

// 33000 statics and 33000 points make over 66000 lines, and the read must still succeed. The last
// point index is 32999, and points 10 apart give leg length 1. The last flight span ends at the
// end of the file.
TEST(ReaderFlights, NoLimitOnLinesOrPoints) {
    QString text = WithHeader("[Wing]\n  g0100\n[NStationary]\n");
    for (int i = 0; i < 33000; ++i)
        text +=
            QString("  %1_Static vehicles.stationary.Stationary$ZIS5_PC 1 100.00 200.00 0.00 0.0\n")
                .arg(i);
    text += "[g0100]\n  Planes 1\n[g0100_Way]\n";
    for (int i = 0; i < 33000; ++i) text += QString("  NORMFLY %1 0 500 300 &0\n").arg(i * 10);
    ReaderKit kit;
    const MissionRecord mission = kit.Read(text);
    EXPECT_FALSE(mission.ReadFailed);
    ASSERT_EQ(mission.Flights.size(), 1);
    EXPECT_EQ(mission.Flights[0].LastWaypoint, "32999");
    EXPECT_DOUBLE_EQ(mission.Flights[0].Waypoints[32998].LegLength, 1);
    EXPECT_EQ(mission.FlightSpans.last().End, mission.FileLines.size());
}
