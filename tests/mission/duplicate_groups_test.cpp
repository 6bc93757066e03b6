// Duplicate groups and companion flights: wing names, shifted routes, the copies and
// companions in both lists.
#include <gtest/gtest.h>

#include <QSet>

#include "PrintKit.h"
#include "SaverKit.h"
#include "TestKit.h"
#include "mission/ChangeDetection.h"
#include "mission/DuplicateGroups.h"
#include "mission/SectionText.h"
#include "services/reference/ReferenceTables.h"

namespace {
// A wing name the game knows for regiment: the regiment's code, then the squadron and
// the flight in it, each a digit from 0 to 3 (r0100 ... r0133).
bool IsGameWingNameOf(const QString& name, const QString& regiment) {
    const auto flightDigit = [](QChar c) { return c >= u'0' && c <= u'3'; };
    return name.size() == regiment.size() + 2 && name.startsWith(regiment) &&
           flightDigit(name[name.size() - 2]) && flightDigit(name.back());
}

WaypointRecord GroupPoint(const QString& line) {
    WaypointRecord p;
    const QStringList t = line.split(' ');
    p.WpType = t[0];
    p.Altitude = t.value(3);
    p.Speed = t.value(4);
    p.RadioFlag = t.last().startsWith('&') ? t.last() : QString("&0");
    p.RawLine = "  " + line;
    return p;
}

FlightRecord GroupFlight(const QString& wing, const QString& cls) {
    FlightRecord f;
    f.WingName = wing;
    f.AircraftClass = cls;
    f.Planes = "2";
    f.Skill = "2";
    f.Fuel = "80";
    f.Weapons = "default";
    f.StartTime = "5";
    f.FlightArmy = "1";
    f.Waypoints = {GroupPoint("TAKEOFF 1000.00 2000.00 0 0 &0"),
                   GroupPoint("NORMFLY 20000.00 25000.00 1500.00 350.00 &0"),
                   GroupPoint("LANDING 1000.00 2000.00 0 0 &0")};
    f.LastWaypoint = "2";
    return f;
}

ReferenceTables GroupTables() {
    ReferenceTables t;
    AircraftRecord tb3;
    tb3.DisplayName = "TB-3-4M-17 SPB";
    tb3.ClassName = "TB_3_4M_17_ZVENO";
    tb3.Companion = "I_16TYPE24DRONE";
    AircraftRecord drone;
    drone.DisplayName = "I-16 Type 24 (Drone)";
    drone.ClassName = "I_16TYPE24DRONE";
    AircraftRecord yak;
    yak.DisplayName = "Yak-1";
    yak.ClassName = "YAK_1";
    t.AircraftTable = {tb3, drone, yak};
    return t;
}

QStringList Names(const MissionRecord& m) {
    QStringList names;
    for (const FlightRecord& f : m.Flights) names << f.WingName;
    return names;
}
}  // namespace

TEST(UniqueWingName, CountsUpToTheFirstFreeName) {
    MissionRecord m;
    for (const char* w : {"r0100", "r0101", "r0103", "r0133", "r0999", "x9"})
        m.Flights << GroupFlight(w, "YAK_1");
    const struct {
        const char* given;
        const char* unique;
    } cases[] = {{"r0100", "r0102"},    {"r0103", "r0110"}, {"r0133", "r0140"},
                 {"  r0200 ", "r0200"}, {"r0999", "r1006"}, {"x9", "x16"}};
    for (const auto& c : cases) {
        QString name = c.given;
        EXPECT_EQ(UniqueWingName(m, name).value_or("failed"), c.unique) << c.given;
        EXPECT_EQ(name, QString(c.given).trimmed());
    }
}

TEST(UniqueWingName, FailsWhenItMustCountWithoutADigitOrBeyondSixteenBits) {
    MissionRecord m;
    for (const char* w : {"GROUP", "r32767", "r32763"}) m.Flights << GroupFlight(w, "YAK_1");
    for (const char* given : {"GROUP", "r32767", "r32763"}) {
        QString name = given;
        EXPECT_FALSE(UniqueWingName(m, name).has_value()) << given;
    }
    QString free = "GROUP2";
    EXPECT_EQ(UniqueWingName(m, free).value_or(""), "GROUP2");
}

TEST(OffsetWaypoints, ShiftsAllButTakeOffAndLandingAndSpeedsUpBeforeLanding) {
    QList<WaypointRecord> route = {GroupPoint("TAKEOFF 1000.00 2000.00 0 0 &0"),
                                   GroupPoint("NORMFLY 154367.08 25000.00 1500.00 350.00 &0"),
                                   GroupPoint("GATTACK 30000.00 30000.00 800.00 300.00 &1"),
                                   GroupPoint("NORMFLY 30000.00 40000.00 30000.00 300.00 &0"),
                                   GroupPoint("LANDING 1000.00 2000.00 0 0 &0")};
    OffsetWaypoints(route, {10, 20, 5});
    EXPECT_EQ(route[0].RawLine, "  TAKEOFF 1000.00 2000.00 0 0 &0");
    EXPECT_EQ(route[0].Altitude, "0");
    EXPECT_EQ(route[1].RawLine, "  NORMFLY 154377.1 25010 1500.00 350.00 &0");
    EXPECT_EQ(route[1].Altitude, "1520");
    // Six tokens on a ground attack: the sixth stays when it is the radio flag.
    EXPECT_EQ(route[2].RawLine, "  GATTACK 30010 30010 800.00 300.00 &1");
    // Only the second token is the x text, although the same text stands later in the line.
    EXPECT_EQ(route[3].RawLine, "  NORMFLY 30010 40010 30000.00 300.00 &0");
    EXPECT_EQ(route[3].Speed, "305");
    EXPECT_EQ(route[4].Speed, "0");

    QList<WaypointRecord> still = {GroupPoint("NORMFLY 154367.08 25000.50 1500.00 350.00 &0")};
    OffsetWaypoints(still, {0, 0, 0});
    EXPECT_EQ(still[0].RawLine, "  NORMFLY 154367.1 25000.5 1500.00 350.00 &0");

    QList<WaypointRecord> landingFirst = {GroupPoint("LANDING 1000.00 2000.00 0 0 &0"),
                                          GroupPoint("NORMFLY 1.00 2.00 100.00 200.00 &0")};
    OffsetWaypoints(landingFirst, {0, 0, 5});
    EXPECT_EQ(landingFirst[1].Speed, "200.00");
}

TEST(DuplicateFlight, CopiesGetFreeNamesAndRoutesMovedStepByStep) {
    MissionState s = StateOf({GroupFlight("r0100", "YAK_1"), GroupFlight("r0101", "YAK_1"),
                              GroupFlight("r0200", "YAK_1")});
    ErrorLog log;
    ASSERT_TRUE(DuplicateFlight(s, GroupTables(), 3, {100, 50, 10}, log));
    const MissionRecord& m = s.MissionArray[0];
    EXPECT_EQ(Names(m), (QStringList{"r0100", "r0101", "r0200", "r0102", "r0103", "r0110"}));
    for (int c = 1; c <= 3; ++c) {
        const FlightRecord& copy = m.Flights[2 + c];
        EXPECT_TRUE(copy.Marker.isEmpty());
        EXPECT_EQ(
            copy.Waypoints[1].RawLine,
            QString("  NORMFLY %1 %2 1500.00 350.00 &0").arg(20000 + 100 * c).arg(25000 + 100 * c));
        EXPECT_EQ(copy.Waypoints[1].Altitude, QString::number(1500 + 50 * c));
        EXPECT_EQ(copy.Waypoints[0].RawLine, "  TAKEOFF 1000.00 2000.00 0 0 &0");
        EXPECT_EQ(copy.Waypoints[1].Speed, QString::number(350 + 10 * c));
    }
    // The copies are edits of the live record only: the baseline is the file as read.
    EXPECT_EQ(s.MissionSnapshot[0].Flights.size(), 3);
    EXPECT_TRUE(IsMissionModified(s, 0));

    MissionState none = StateOf({GroupFlight("r0100", "YAK_1")});
    EXPECT_TRUE(DuplicateFlight(none, GroupTables(), 0, {100, 50, 10}, log));
    EXPECT_EQ(none.MissionArray[0].Flights.size(), 1);
}

TEST(DuplicateFlight, EachCopyOfACarrierIsFollowedByItsCompanion) {
    MissionState s = StateOf({GroupFlight("r0100", "TB_3_4M_17_ZVENO")});
    ErrorLog log;
    ASSERT_TRUE(DuplicateFlight(s, GroupTables(), 2, {10, 10, 10}, log));
    const MissionRecord& m = s.MissionArray[0];
    EXPECT_EQ(Names(m), (QStringList{"r0100", "r0101", "r0102", "r0103", "r0110"}));
    const FlightRecord& drone = m.Flights[2];
    EXPECT_EQ(drone.AircraftClass, "I_16TYPE24DRONE");
    EXPECT_EQ(drone.Planes, "2");
    EXPECT_EQ(drone.Fuel, "80");
    EXPECT_EQ(drone.Skill, "2");
    EXPECT_EQ(drone.StartTime, "5");
    EXPECT_EQ(drone.Weapons, "default");
    ASSERT_EQ(drone.Waypoints.size(), 1);
    EXPECT_EQ(drone.Waypoints[0].WpType, "TAKEOFF");
    // Copies and companions enter the live record alone.
    EXPECT_EQ(s.MissionSnapshot[0].Flights.size(), 1);

    // Written out, the point names the carrier and its point 0 before the radio flag.
    QStringList lines;
    WaypointArray(lines, drone, log);
    EXPECT_EQ(lines, (QStringList{"[r0102_Way]", "  TAKEOFF 1000.00 2000.00 0 0 r0101 0 &0 "}));

    MissionState yak = StateOf({GroupFlight("r0100", "YAK_1"), GroupFlight("r0200", "LA_5")});
    ASSERT_TRUE(DuplicateFlight(yak, GroupTables(), 1, {}, log));
    EXPECT_EQ(yak.MissionArray[0].Flights.size(), 3);
    yak.CurFlight = 1;  // an aircraft the table does not know has no companion
    ASSERT_TRUE(DuplicateFlight(yak, GroupTables(), 1, {}, log));
    EXPECT_EQ(Names(yak.MissionArray[0]), (QStringList{"r0100", "r0200", "r0101", "r0201"}));
}

TEST(AddSpecial, OnlyAKnownCompanionForARoutedFlightIsAdded) {
    ErrorLog log;
    FlightRecord noRoute = GroupFlight("r0100", "TB_3_4M_17_ZVENO");
    noRoute.Waypoints.clear();
    MissionState s = StateOf({noRoute, GroupFlight("r0200", "TB_3_4M_17_ZVENO")});
    QString base = "r0100";
    AddSpecial(s, GroupTables(), "I_16TYPE24DRONE", base, 0, log);
    AddSpecial(s, GroupTables(), "  ", base, 1, log);
    AddSpecial(s, GroupTables(), "NO_SUCH_PLANE", base, 1, log);
    EXPECT_EQ(s.MissionArray[0].Flights.size(), 2);
    base = " r0200 ";
    AddSpecial(s, GroupTables(), "YAK_1", base, 1, log);
    ASSERT_EQ(s.MissionArray[0].Flights.size(), 3);
    EXPECT_EQ(base, "r0200");
    EXPECT_EQ(s.MissionArray[0].Flights[2].WingName, "r0201");
    EXPECT_EQ(s.MissionArray[0].Flights[2].Planes, "1");
    // A companion is an edit like any other.
    EXPECT_EQ(s.MissionSnapshot[0].Flights.size(), 2);
    EXPECT_TRUE(IsMissionModified(s, 0));
}

// The game knows a regiment's sixteen wing names (squadron and flight each 0 to 3): that
// many copies, counting up from the flight's own name, is what can be made; a copy
// bringing a companion needs two names. A name that does not end in the game's digits
// counts from the regiment's first name (the regiment is the name without its last two
// characters).
TEST(DuplicateCapacity, TheFreeWingNamesOfTheRegimentFromTheFlightsOwn) {
    const struct {
        QStringList wings;  // flight 0 is duplicated
        const char* aircraft;
        int capacity;
    } cases[] = {
        {{"r0100"}, "YAK_1", 15},
        {{"r0100", "r0101", "r0200"}, "YAK_1", 14},
        {{"r0112", "r0100"}, "YAK_1", 9},  // r0113, r0120 .. r0133: none below its own
        {{"r0133"}, "YAK_1", 0},
        {{"r0100"}, "TB_3_4M_17_ZVENO", 7},  // each copy with its drone
        {{"I_JG5200"}, "YAK_1", 15},
        {{"r0199"}, "YAK_1", 16},  // no squadron 9: r0100 .. r0133 are all free
        {{"611IAP0", "611IAP1"}, "YAK_1", 16},
        {{"611IAP0", "611IA00", "611IA33"}, "TB_3_4M_17_ZVENO", 7},
        {{"x9"}, "YAK_1", 0},  // no regiment
        {{"GROUP"}, "YAK_1", 16},
    };
    const ReferenceTables tables = GroupTables();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wings.join(' ').toStdString());
        MissionRecord m;
        for (const QString& w : c.wings) m.Flights << GroupFlight(w, c.aircraft);
        EXPECT_EQ(DuplicateCapacity(m, 0, tables), c.capacity);
    }
    EXPECT_EQ(DuplicateCapacity(MissionRecord(), 0, tables), 0);
}

// Asked for 30,000 copies, the command makes the copies the wing names allow, each with a
// game wing name, and says that it made fewer; it used to search every name from the
// start for each copy and held the window for minutes.
TEST(DuplicateFlight, MakesNoMoreCopiesThanTheGamesWingNamesAllow) {
    MissionState s = StateOf({GroupFlight("r0100", "YAK_1"), GroupFlight("r0111", "YAK_1")});
    TestEnv env;
    EXPECT_FALSE(DuplicateFlight(s, GroupTables(), 30000, {10, 10, 10}, env.log));
    const QStringList names = Names(s.MissionArray[0]);
    ASSERT_EQ(names.size(), 2 + 14);
    for (const QString& name : names)
        EXPECT_TRUE(IsGameWingNameOf(name, "r01")) << name.toStdString();
    EXPECT_EQ(names.mid(2, 4), (QStringList{"r0101", "r0102", "r0103", "r0110"}));
    EXPECT_EQ(names.last(), "r0133");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_TRUE(QString::fromUtf8(ReadBytes(env.log.Path()))
                    .contains("30000 copies asked, the wing names allow 14 DuplicateFlight"));
}

// Real campaign missions name flights 611IAP0 and 611IAP1: the copies take the names of
// the regiment 611IA, which the game reads; they used to be refused ("At most 0").
TEST(DuplicateFlight, CopiesOfAnOddWingNameTakeTheGameNamesOfItsRegiment) {
    MissionState s = StateOf({GroupFlight("611IAP0", "TB_3_4M_17_ZVENO"),
                              GroupFlight("611IAP1", "YAK_1"), GroupFlight("611IA01", "YAK_1")});
    ErrorLog log;
    ASSERT_TRUE(DuplicateFlight(s, GroupTables(), 2, {10, 10, 10}, log));
    EXPECT_EQ(Names(s.MissionArray[0]).mid(3),
              (QStringList{"611IA00", "611IA02", "611IA03", "611IA10"}));
    EXPECT_EQ(s.MissionArray[0].Flights[4].AircraftClass, "I_16TYPE24DRONE");
}

// A section of the file that no flight owns (a route left behind, an odd section) keeps
// its name: a copy named after it would read back with its lines, and a bad point line of
// it would leave the saved mission read incompletely.
TEST(DuplicateFlight, CopiesAvoidTheNamesOfSectionsNoFlightOwns) {
    const struct {
        const char* orphans;
        QStringList names;
    } cases[] = {
        {"[r0101_Way]\n  NORMFLY 999.00 999.00 4000.00 300.00 &0\n", {"r0102", "r0103"}},
        {"[R0101_WAY]\n  NORMFLY bad\n[r0102]\n  Note 1\n", {"r0103", "r0110"}},
    };
    for (const auto& c : cases) {
        SaverKit kit;
        MissionState s;
        s.MissionArray = {kit.Read(QString("[MAIN]\n  MAP Normandy/load.ini\n  TIME 12.0\n"
                                           "[Wing]\n  r0100\n") +
                                   c.orphans +
                                   "[r0100]\n  Planes 1\n  Class air.FW_190A8\n[r0100_Way]\n"
                                   "  TAKEOFF 100.00 100.00 0 0 &0\n"
                                   "  NORMFLY 200.00 200.00 500.00 300.00 &0")};
        s.MissionSnapshot = s.MissionArray;
        ErrorLog log;
        ASSERT_TRUE(DuplicateFlight(s, GroupTables(), 2, {10, 10, 10}, log)) << c.orphans;
        const MissionRecord back = kit.ReadLines(kit.Build(s.MissionArray[0]));
        EXPECT_FALSE(back.ReadFailed) << c.orphans;
        ASSERT_EQ(Names(back), QStringList{"r0100"} + c.names) << c.orphans;
        for (int copy = 1; copy <= 2; ++copy) {
            const QList<WaypointRecord>& route = back.Flights[copy].Waypoints;
            ASSERT_EQ(route.size(), 2) << c.orphans;
            EXPECT_EQ(route[1].X, 200 + 10 * copy) << c.orphans;
            EXPECT_EQ(route[1].Altitude, QString::number(500 + 10 * copy)) << c.orphans;
        }
    }
}
