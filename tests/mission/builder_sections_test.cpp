// Flight, route and home-base sections written anew from the records, and where the
// builder puts them in the file.
#include <QRegularExpression>

#include "SaverKit.h"
#include "mission/SectionText.h"

namespace {
// A flight with every key the flight writer emits after the slot lines. AircraftClass holds no
// "air." part, and the writer adds it: "Yak-3" becomes "  Class air.Yak-3".
FlightRecord BuiltFlight(const QString& wing, const QString& planes) {
    FlightRecord f;
    f.WingName = wing;
    f.Planes = planes;
    f.Skill = "1";
    f.AircraftClass = "Yak-3";
    f.Fuel = "100";
    f.Weapons = "default";
    return f;
}

// WpType is the first word of the trimmed raw line, so "  NORMFLY 1.00 …" gives "NORMFLY" even
// with the leading blanks. Altitude, speed and flag are held apart from the raw line, as the
// builder reads them.
WaypointRecord BuiltPoint(const QString& raw, const QString& altitude, const QString& speed,
                          const QString& flag) {
    WaypointRecord w;
    w.RawLine = raw;
    w.WpType = raw.trimmed().section(' ', 0, 0);
    w.Altitude = altitude;
    w.Speed = speed;
    w.RadioFlag = flag;
    return w;
}

// FlightArray appends to the list it is given. A fresh list holds only this flight's section.
QStringList FlightLines(const FlightRecord& f) {
    QStringList lines;
    FlightArray(lines, f);
    return lines;
}
}  // namespace

// Skill "Custom" writes one Skill line per slot instead of a single Skill line, and only for slots
// that hold one. Here that gives Skill0 and Skill2, with no Skill1.
TEST(BuilderSections, FlightKeysInTheirFixedOrder) {
    FlightRecord f = BuiltFlight(" r0101 ", "3");
    f.OnlyAI = "1";
    f.Parachute = "0";
    f.Skill = "Custom";
    f.Slots[0].Skill = "2";
    f.Slots[2].Skill = "3";
    f.Slots[0].Skin = "red star.bmp";
    f.Slots[1].Pilot = "ace.bmp";
    f.Slots[2].NoseArt = "bear.bmp";
    f.Slots[1].NumberOn = "0";
    f.Slots[3].Skin = "beyond.bmp";  // plane 3 of a three-plane flight: never written
    f.StartTime = "5";
    EXPECT_EQ(FlightLines(f),
              QStringList({"[r0101]", "  Planes 3", "  OnlyAI 1", "  Parachute 0", "  Skill0 2",
                           "  Skill2 3", "  skin0 red star.bmp", "  pilot1 ace.bmp",
                           "  noseart2 bear.bmp", "  numberOn1 0", "  Class air.Yak-3",
                           "  Fuel 100", "  weapons default", "  StartTime 5"}));
}

// Each case sets Planes, OnlyAI and Parachute. The expected slot lines show that OnlyAI "0" is
// written, that Parachute "1" is not, and how many slots the count of planes allows.
TEST(BuilderSections, FlightValuesAreWrittenAsHeld) {
    struct Case {
        const char* name;
        QString planes, onlyAI, parachute;
        QStringList expected;
    };
    // Planes "7" writes skin0 to skin3 only, four slots at most. An empty Planes writes "  Planes
    // " with its blank and no slot lines at all.
    const QList<Case> cases = {
        {"OnlyAI 0 stays 0",
         "1",
         "0",
         "1",
         {"[w]", "  Planes 1", "  OnlyAI 0", "  Skill 1", "  skin0 s.bmp"}},
        {"Parachute other than 0 is not written",
         "1",
         "",
         "1",
         {"[w]", "  Planes 1", "  Skill 1", "  skin0 s.bmp"}},
        {"more than four planes: four slots at most",
         "7",
         "",
         "",
         {"[w]", "  Planes 7", "  Skill 1", "  skin0 s.bmp", "  skin1 s.bmp", "  skin2 s.bmp",
          "  skin3 s.bmp"}},
        {"no number of planes: no slot lines", "", "", "", {"[w]", "  Planes ", "  Skill 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightRecord f = BuiltFlight("w", c.planes);
        f.OnlyAI = c.onlyAI;
        f.Parachute = c.parachute;
        // Every slot gets a skin, so the number of skin lines shows how many slots the writer
        // took.
        for (PlaneSlot& slot : f.Slots) slot.Skin = "s.bmp";
        QStringList expected = c.expected;
        // The class, fuel and weapons lines close every case in this order.
        expected << "  Class air.Yak-3"
                 << "  Fuel 100"
                 << "  weapons default";
        EXPECT_EQ(FlightLines(f), expected);
    }
}

// Coordinates are copied from the raw line, while altitude and speed are written with one decimal:
// "500.00" becomes "500.0". Any zero, a coordinate too, is written as "0". A point that names a
// target ends with a blank, and a point without a flag gets the record's flag.
TEST(BuilderSections, RoutePointsFromTheLineAsRead) {
    struct Case {
        const char* name;
        WaypointRecord point;
        QString expected;
    };
    const QList<Case> cases = {
        {"ground attack with a new flag",
         BuiltPoint("GATTACK 1000.50 2000.70 500.00 300.00 0_Chief 0 &0", "500", "300", "&1"),
         "  GATTACK 1000.50 2000.70 500.0 300.0 0_Chief 0 &1 "},
        {"a point without flag gets one; zero written 0",
         BuiltPoint("NORMFLY 100.00 200.00 0.00 300.00", "0", "300", "&0"),
         "  NORMFLY 100.00 200.00 0 300.0 &0"},
        {"names are no numbers and stay",
         BuiltPoint("GATTACK 0.00 2000.00 500.00 300.00 Bridge Bridge12 &0", "500", "300", "&0"),
         "  GATTACK 0 2000.00 500.0 300.0 Bridge Bridge12 &0 "},
        {"escort of a flight keeps the wing name",
         BuiltPoint("  NORMFLY 1.00 2.00 1500.00 350.00 r0100 0 &1", "1500", "350", "&1"),
         "  NORMFLY 1.00 2.00 1500.0 350.0 r0100 0 &1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightRecord f = BuiltFlight("w", "1");
        f.Waypoints = {c.point};
        f.LastWaypoint = "0";
        QStringList lines;
        // WaypointArray needs a log; a TestEnv of its own gives each case an empty one.
        TestEnv env;
        WaypointArray(lines, f, env.log);
        EXPECT_EQ(lines, QStringList({"[w_Way]", c.expected}));
    }
}

// A flight with no route points adds no lines at all, not even a route header. Instead, a
// "WaypointArray" line ending in CR LF goes to the error log.
TEST(BuilderSections, FlightWithoutRouteGetsNoRouteSection) {
    TestEnv env;
    FlightRecord f = BuiltFlight("w", "1");
    QStringList lines;
    WaypointArray(lines, f, env.log);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(
        QString::fromUtf8(ReadBytes(env.paths.ErrorLogPath())).contains("WaypointArray\r\n"));
}

// Two bases are read from the fixture; the first gets a one-plane list, and the second loses its
// list and gets radius 1200. Each base line keeps its indent and the blank line before it, and
// only the first base gets an aircraft section.
TEST(BuilderSections, HomeBaseGroupKeepsItsLinesAndChangesTheEditedOnes) {
    SaverKit kit;
    MissionRecord mission = kit.ReadFile(FixturePath("save/DF_Groups.mis"));
    ASSERT_EQ(mission.BornPlaces.size(), 2);
    mission.BornPlaces[0].AircraftList = QStringList{"Yak-3"};
    mission.BornPlaces[1].AircraftList.clear();
    mission.BornPlaces[1].Radius = 1200;
    const QStringList built = kit.Build(mission);
    const qsizetype at = built.indexOf("[BornPlace]");
    ASSERT_GE(at, 0);
    EXPECT_EQ(built.mid(at),
              QStringList({"[BornPlace]", "  1 1000 5000 6000", "", "    2 1200 90000 95000",
                           "[BornPlace0]", "  Yak-3", "[StaticCamera]", "  5000 6000 50"}));
    EXPECT_EQ(built.indexOf("[Wing]"), -1) << "a mission without flights gets no flight group";
}

// Only the radius is replaced: the settings after the y value of the first base are written back
// as read.
TEST(BuilderSections, HomeBaseSettingsAfterYSurviveASave) {
    SaverKit kit;
    MissionRecord mission = kit.Read(
        "[MAIN]\n  MAP Crimea/load.ini\n[BornPlace]\n  1 3000 60853 62483 1 1000 0 0 0 0 0 0 0\n"
        "  2 2000 10000 20000\n");
    ASSERT_EQ(mission.BornPlaces.size(), 2);
    mission.BornPlaces[0].Radius = 2500;
    const QStringList built = kit.Build(mission);
    EXPECT_TRUE(built.contains("  1 2500 60853 62483 1 1000 0 0 0 0 0 0 0"));
    EXPECT_TRUE(built.contains("  2 2000 10000 20000"));
}

// The fixture writes the route header of g0100 in lower case. Each flight must still get one
// flight section and one route section, and the copied sections must not repeat.
TEST(BuilderSections, EveryFlightOnceWhateverTheRouteLetterCase) {
    SaverKit kit;
    const MissionRecord mission = kit.ReadFile(FixturePath("save/Coop_Edit.mis"));
    const QStringList built = kit.Build(mission);
    EXPECT_EQ(built.mid(built.indexOf("[Wing]"), 4),
              QStringList({"[Wing]", "  r0100", "  r0101", "  g0100"}));
    for (const QString& wing : {"r0100", "r0101", "g0100"}) {
        EXPECT_EQ(built.count("[" + wing + "]"), 1) << wing.toStdString();
        EXPECT_EQ(built
                      .filter(QRegularExpression("^\\[" + wing + "_way\\]$",
                                                 QRegularExpression::CaseInsensitiveOption))
                      .size(),
                  1)
            << wing.toStdString();
    }
    EXPECT_EQ(built.count("[g0100_way]"), 1) << "the route header as read";
    EXPECT_EQ(built.count("[MAIN]"), 1);
    EXPECT_EQ(built.count("[Chiefs]"), 1);
    EXPECT_TRUE(built.contains("  UnknownKey 7")) << "flight keys the reader does not know stay";
    // The header is not written twice and the rest follows the last route.
    EXPECT_EQ(built.indexOf("[Chiefs]"), built.indexOf("[g0100_way]") + 4);
}

// The wing list names G0101 and g0101 as separate flights, and G0100 only in another letter case
// than its section [g0100].
TEST(BuilderSections, WingListEntriesFindTheirFlightsByNameThenLetterCase) {
    // Two flights whose names differ only in letter case, and an entry written in another
    // case than its section: each entry keeps the flight of its exact name first.
    SaverKit kit;
    MissionRecord mission = kit.Read(
        "[MAIN]\n  MAP Smolensk/load.ini\n"
        "[Wing]\n  G0101\n  G0100\n  g0101\n"
        "[g0100]\n  Planes 1\n[g0101]\n  Planes 1\n[G0101]\n  Planes 1\n[Chiefs]");
    ASSERT_EQ(mission.Flights.size(), 3);
    // The first two built lines are [MAIN] and its MAP line, so the wing list starts at index 2.
    EXPECT_EQ(kit.Build(mission).mid(2, 4),
              QStringList({"[Wing]", "  G0101", "  G0100", "  g0101"}));

    // Renamed, every other flight as read: its entry alone takes the new name.
    MissionRecord renamed = mission;
    // Flights[2] is the flight of [G0101]. Only the entry of exactly that name takes the new name,
    // and "g0101" keeps its own flight.
    renamed.Flights[2].WingName = "b0101";
    EXPECT_EQ(kit.Build(renamed).mid(2, 4),
              QStringList({"[Wing]", "  b0101", "  G0100", "  g0101"}));

    // The entry "G0100" found g0100 only by letter case, yet it leaves with that flight. The
    // remaining entries keep their order.
    mission.Flights.removeFirst();          // g0100 goes, and its entry with it
    mission.Flights[1].WingName = "b0101";  // the flight of [G0101]
    EXPECT_EQ(kit.Build(mission).mid(2, 3), QStringList({"[Wing]", "  b0101", "  g0101"}));
}

// The flight and route sections of flights 0 and 2 are appended to one list, each flight followed
// by its own route.
TEST(BuilderSections, ClipboardTextOfTwoFlights) {
    SaverKit kit;
    const MissionRecord mission = kit.ReadFile(FixturePath("save/Coop_Edit.mis"));
    QStringList lines;
    for (int f : {0, 2}) {
        FlightArray(lines, mission.Flights[f]);
        WaypointArray(lines, mission.Flights[f], kit.env.log);
    }
    EXPECT_EQ(lines.first(), "[r0100]");
    EXPECT_EQ(lines.indexOf("[r0100_Way]"), 6);
    EXPECT_EQ(lines[7], "  TAKEOFF 10000.00 20000.00 0 0 &0 ");
    EXPECT_EQ(lines.indexOf("[g0100]"), 11);
    EXPECT_EQ(lines.last(), "  LANDING 60000.00 70000.00 0 0 &0 ");
}
