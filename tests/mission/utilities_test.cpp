// Stationary-aircraft count, the per-army aircraft summary and the copy without player.
#include "SaverKit.h"
#include "mission/MissionUtilities.h"

namespace {
FlightRecord SummaryFlight(const QString& wing, const QString& aircraftClass,
                           const QString& planes) {
    FlightRecord f;
    f.WingName = wing;
    f.AircraftClass = aircraftClass;
    f.Planes = planes;
    return f;
}

// Regiments r01 (red), g01 (blue) and w01 (white); other wings are unknown.
ReferenceTables SummaryTables() {
    ReferenceTables t;
    t.SquadronTable = {{"Red", "ru", "Russia", {{"r01", ""}}},
                       {"Blue", "de", "Germany", {{"g01", ""}}},
                       {"White", "fi", "Finland", {{"w01", ""}}}};
    AircraftRecord yak;
    yak.DisplayName = "Yak-3 (1944)";
    yak.ClassName = "Yak-3";
    t.AircraftTable = {yak};
    return t;
}

QString Summary(const QList<FlightRecord>& flights) {
    MissionRecord m;
    m.Flights = flights;
    return BuildAircraftSummary(m, SummaryTables());
}
}  // namespace

TEST(Utilities, CountStaticPlanesIsCaseSensitive) {
    MissionRecord m;
    m.FileLines = {"[NStationary]",
                   "  0_Static vehicles.planes.Plane$YAK_3 1 5000.00 6000.00 0.00 0.0 ru",
                   "  1_Static vehicles.PLANES.PLANE$YAK_3 1 5000.00 6000.00 0.00 0.0 ru",
                   "  2_Static vehicles.artillery.Artillery$Flak30_20mm 2 1.00 2.00 0.00 0.0"};
    EXPECT_EQ(CountStaticPlanes(m), 1);
}

TEST(Utilities, SummaryPerArmy) {
    EXPECT_EQ(Summary({SummaryFlight("r0100", "Yak-3", "4"), SummaryFlight("r0101", "Yak-3", "4"),
                       SummaryFlight("g0100", "Bf-109G6", "2")}),
              " * Red Army *\r\n"
              "    8 - Yak-3 (1944)\r\n"
              "-----------------------\r\n"
              "    8  Red A/C Total\r\n\r\n\r\n"
              " * Blue Army *\r\n"
              "    2 - Bf-109G6\r\n"
              "-----------------------\r\n"
              "    2  Blue A/C Total\r\n\r\n\r\n"
              " Total Aircraft - 10");
    // Only red: no grand total. Unknown wings count nowhere.
    EXPECT_EQ(Summary({SummaryFlight("r0100", "Yak-3", "2"), SummaryFlight("x0100", "Yak-3", "4")}),
              " * Red Army *\r\n    2 - Yak-3 (1944)\r\n-----------------------\r\n"
              "    2  Red A/C Total\r\n\r\n\r\n");
    // One class on two sides makes one row per side; white comes first; no planes count 0.
    EXPECT_EQ(Summary({SummaryFlight("g0100", "Yak-3", "1"), SummaryFlight("w0100", "Yak-3", "3"),
                       SummaryFlight("g0101", "Yak-3", "")}),
              " * White Army *\r\n    3 - Yak-3 (1944)\r\n-----------------------\r\n"
              "    3  White A/C Total\r\n\r\n\r\n"
              " * Blue Army *\r\n    1 - Yak-3 (1944)\r\n-----------------------\r\n"
              "    1  Blue A/C Total\r\n\r\n\r\n Total Aircraft - 4");
    EXPECT_EQ(Summary({}), "");
}

TEST(Utilities, CopyWithoutPlayerLines) {
    TestEnv env;
    const QByteArray source =
        "[MAIN]\r\n  MAP Crimea/load.ini\r\n  player r0100\r\n  army 1\r\n  playerNum 0\r\n"
        "[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n  skin0 Gr\xFCn.bmp\r\n";
    const QByteArray expected =
        "[MAIN]\r\n  MAP Crimea/load.ini\r\n  army 1\r\n"
        "[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n  skin0 Gr\xFCn.bmp\r\n";
    const QString path = env.WriteFile("in/a.mis", source);

    // Under a new name in another folder, and onto itself: nothing else is lost.
    ASSERT_TRUE(CopyMissionNoPlayer(path, env.MakeFolder("out"), env.Path("out/camp-01.mis")));
    EXPECT_EQ(ReadBytes(env.Path("out/camp-01.mis")), expected);
    ASSERT_TRUE(CopyMissionNoPlayer(path, env.Path("in"), ""));
    EXPECT_EQ(ReadBytes(path), expected);

    EXPECT_FALSE(CopyMissionNoPlayer(env.Path("in/missing.mis"), env.Path("out"), ""));
}

// Player lines indented with tabs or a single blank (hand-edited files) are player lines
// too; the copies for a campaign used to keep them.
TEST(Utilities, CopyWithoutPlayerLinesIndentedByAnyBlanks) {
    TestEnv env;
    const QByteArray source =
        "[MAIN]\r\n\tMAP Crimea/load.ini\r\n\tplayer r0100\r\n\tarmy 1\r\n\tplayerNum 0\r\n"
        " \tPlayer\tr0100\r\n PLAYERNUM 1\r\nplayer g0100\r\n[Wing]\r\n\tr0100\r\n";
    const QString path = env.WriteFile("in/tabs.mis", source);
    ASSERT_TRUE(CopyMissionNoPlayer(path, env.MakeFolder("out"), ""));
    EXPECT_EQ(ReadBytes(env.Path("out/tabs.mis")),
              "[MAIN]\r\n\tMAP Crimea/load.ini\r\n\tarmy 1\r\n[Wing]\r\n\tr0100\r\n");
}
