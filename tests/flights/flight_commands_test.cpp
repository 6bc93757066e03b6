// The record work of the flight pop-up: remove, markings, flight skin, clipboard text and
// the change of aircraft and squadron.
#include <gtest/gtest.h>

#include "FlightsFixture.h"
#include "mission/ChangeDetection.h"
#include "mission/FlightCommands.h"
#include "services/reference/ReferenceTables.h"

namespace {
// Gives one TAKEOFF waypoint with its raw line, and every plane slot has skin "old.bmp", nose art
// and markings "0", so a test can see which slots a command changed.
FlightRecord Flight(const QString& wing, const QString& cls, const QString& planes = "3") {
    FlightRecord f;
    f.WingName = wing;
    f.AircraftClass = cls;
    f.Planes = planes;
    f.Skill = "1";
    f.Fuel = "100";
    f.Weapons = "R3DT";
    f.FlightArmy = "2";
    WaypointRecord p;
    p.WpType = "TAKEOFF";
    p.Altitude = "0";
    p.Speed = "0";
    p.RadioFlag = "&0";
    p.RawLine = "TAKEOFF 100.00 200.00 0 0 &0";
    f.Waypoints = {p};
    f.LastWaypoint = "0";
    for (PlaneSlot& s : f.Slots) {
        s.Skin = "old.bmp";
        s.NoseArt = "art.bmp";
        s.NumberOn = "0";
    }
    return f;
}

// Weapon entries are "display name,code" pairs, so "default", "R3DT" and "none" are codes these
// tables know.
AircraftRecord Aircraft(const char* name, const char* cls, bool flyable, const char* companion = "") {
    AircraftRecord a;
    a.DisplayName = name;
    a.ClassName = cls;
    a.Flyable = flyable;
    a.Companion = companion;
    a.Weapons = {"Default,default", "R3: 1 x drop tank,R3DT", "Empty (No Ammo),none"};
    return a;
}

// Two flyable aircraft and one that is not, TB-3 SPB, whose companion is I_16DRONE. The blue side
// has squadron I_JG54; the red side has r01 and r02.
ReferenceTables Tables() {
    ReferenceTables t;
    t.AircraftTable = {Aircraft("Bf-109G-6", "BF_109G6", true), Aircraft("Yak-1", "YAK_1", true),
                       Aircraft("TB-3 SPB", "TB_3_SPB", false, "I_16DRONE"),
                       Aircraft("I-16 Drone", "I_16DRONE", false)};
    t.SquadronTable = {{"blue", "de", "Germany", {{"I_JG54", ""}}}, {"red", "ru", "USSR", {{"r01", ""}, {"r02", ""}}}};
    return t;
}
}  // namespace

// "Delete" stays because only "delete" marks a flight. The snapshot still holds four flights, so
// the mission counts as modified.
TEST(FlightCommands, RemoveKeepsTheOrderOfTheOthersAndLeavesTheBaseline) {
    MissionState s = StateOf({Flight("a00", "YAK_1"), Flight("b00", "YAK_1"), Flight("c00", "YAK_1"),
                            Flight("d00", "YAK_1")});
    MissionRecord& m = s.MissionArray[0];
    m.Flights[0].Marker = "delete";
    m.Flights[2].Marker = "delete";
    m.Flights[3].Marker = "Delete";  // the mark is compared exactly
    RemoveMarkedFlights(m);
    ASSERT_EQ(m.Flights.size(), 2);
    EXPECT_EQ(m.Flights[0].WingName, "b00");
    EXPECT_EQ(m.Flights[1].WingName, "d00");
    EXPECT_EQ(s.MissionSnapshot[0].Flights.size(), 4);
    EXPECT_TRUE(IsMissionModified(s, 0));
}

// Flight 0 has three planes, so only slots 0 to 2 get the empty marking and slot 3 keeps "0". The
// list also names an index, 7, with no flight. Both lists change alike, so the mission is not
// modified.
TEST(FlightCommands, MarkingsChangeBothListsForThePlanesOfEachFlight) {
    MissionState s = StateOf({Flight("a00", "YAK_1", "3"), Flight("b00", "YAK_1", "x"), Flight("c00", "YAK_1", "2")});
    SetMarkings(s, {0, 1, 7}, "");
    for (const MissionRecord* m : {&s.MissionArray[0], &s.MissionSnapshot[0]}) {
        EXPECT_EQ(m->Flights[0].Slots[2].NumberOn, "");
        EXPECT_EQ(m->Flights[0].Slots[3].NumberOn, "0");
        EXPECT_EQ(m->Flights[1].Slots[0].NumberOn, "0");  // no number of planes: no planes
        EXPECT_EQ(m->Flights[2].Slots[0].NumberOn, "0");
    }
    EXPECT_FALSE(IsMissionModified(s, 0));
}

// Every slot of flight 1 gets the skin and markings "0", even though its markings were cleared
// before. Flight 0 is outside the list and keeps its skin.
TEST(FlightCommands, FlightSkinGoesToEveryPlaneWithMarkingsOff) {
    MissionState s = StateOf({Flight("a00", "YAK_1", "2"), Flight("b00", "YAK_1", "4")});
    for (PlaneSlot& slot : s.MissionArray[0].Flights[1].Slots) slot.NumberOn.clear();
    ApplyFlightSkin(s.MissionArray[0], {1}, "Winter.BMP");
    const FlightRecord& f = s.MissionArray[0].Flights[1];
    for (const PlaneSlot& slot : f.Slots) {
        EXPECT_EQ(slot.Skin, "Winter.BMP");
        EXPECT_EQ(slot.NumberOn, "0");
    }
    EXPECT_EQ(s.MissionArray[0].Flights[0].Slots[0].Skin, "old.bmp");
}

// Flights follow the order of the index list, so {1, 0} puts b00 first. Each flight is followed by
// its "[name_Way]" section, whose raw line ends in a space. An empty list gives empty text.
TEST(FlightCommands, ClipboardTextHoldsEachFlightThenItsRouteWithCrLf) {
    MissionState s = StateOf({Flight("a00", "YAK_1", "1"), Flight("b00", "BF_109G6", "1")});
    for (FlightRecord& f : s.MissionArray[0].Flights)
        for (PlaneSlot& slot : f.Slots) slot = PlaneSlot{};
    ErrorLog log;
    const QString text = FlightsText(s.MissionArray[0], {1, 0}, log);
    // With every slot emptied, this text expects no line for any plane.
    const QString b = "[b00]\r\n  Planes 1\r\n  Skill 1\r\n  Class air.BF_109G6\r\n  Fuel 100\r\n  weapons R3DT\r\n"
                      "[b00_Way]\r\n  TAKEOFF 100.00 200.00 0 0 &0 \r\n";
    const QString a = QString(b).replace("b00", "a00").replace("BF_109G6", "YAK_1");
    EXPECT_EQ(text, b + a);
    EXPECT_EQ(FlightsText(s.MissionArray[0], {}, log), "");
}

// Flights 0 and 1 move to TB-3 SPB in r02 on side "1". The mission grows from three flights to
// five, and flight 3 is an I_16DRONE flight. Flight 2 was not selected and keeps r0200.
TEST(ChangeAircraft, ChangedPlaneResetsTheFlightsAndEachGetsANameOfTheSquadron) {
    MissionState s = StateOf({Flight("r0100", "YAK_1"), Flight("r0101", "YAK_1"), Flight("r0200", "YAK_1")});
    s.MissionArray[0].Player = "I_JG5400";
    ErrorLog log;
    const AircraftChoice choice{"TB-3 SPB     Red", "r02", "1", true};
    const AircraftChangeResult r = ChangeAircraftOfFlights(s, Tables(), log, choice, 0, {0, 1}, "Default");
    EXPECT_TRUE(r.Applied);
    const MissionRecord& m = s.MissionArray[0];
    ASSERT_EQ(m.Flights.size(), 5);
    const char* names[] = {"r0201", "r0203", "r0200", "r0202", "r0210"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.Flights[i].WingName, names[i]) << i;
    for (int i : {0, 1}) {
        EXPECT_EQ(m.Flights[i].AircraftClass, "TB_3_SPB");
        EXPECT_EQ(m.Flights[i].Weapons, "R3DT");
        EXPECT_EQ(m.Flights[i].FlightArmy, "1");
        EXPECT_EQ(m.Flights[i].Slots[3], PlaneSlot{});
    }
    EXPECT_EQ(m.Flights[3].AircraftClass, "I_16DRONE");
    // The companion's takeoff line carries "r0201 0" between the speed and the radio flag.
    EXPECT_EQ(m.Flights[3].Waypoints[0].RawLine, "TAKEOFF 100.00 200.00 0 0 r0201 0 &0");
    // A plane nobody can fly clears the player wherever it was, without the message.
    EXPECT_TRUE(m.Player.isEmpty());
    // The player was not in any changed flight, yet the player is cleared here, and PlayerCleared
    // stays false.
    EXPECT_FALSE(r.PlayerCleared);
}

// Without a pick (the last choice field false), the flight keeps its class, load-out and skins.
// The player's own flight was changed, so Player and PlayerNum are cleared and PlayerCleared is
// true.
TEST(ChangeAircraft, WithoutAPickInTheListOnlyNamesAndSideChange) {
    MissionState s = StateOf({Flight("I_JG5400", "BF_109G6"), Flight("I_JG5401", "BF_109G6")});
    s.MissionArray[0].Player = "I_JG5401";
    s.MissionArray[0].PlayerNum = "1";
    ErrorLog log;
    const AircraftChoice choice{"Bf-109G-6     Blue", "I_JG54", "", false};
    const AircraftChangeResult r = ChangeAircraftOfFlights(s, Tables(), log, choice, 0, {1}, "Nothing like it");
    EXPECT_TRUE(r.Applied);
    const FlightRecord& f = s.MissionArray[0].Flights[1];
    EXPECT_EQ(f.WingName, "I_JG5402");
    EXPECT_EQ(f.FlightArmy, "blue");  // no side chosen: the squadron's
    EXPECT_EQ(f.Weapons, "R3DT");
    EXPECT_EQ(f.Slots[0].Skin, "old.bmp");
    EXPECT_TRUE(r.PlayerCleared);
    EXPECT_TRUE(s.MissionArray[0].Player.isEmpty());
    EXPECT_TRUE(s.MissionArray[0].PlayerNum.isEmpty());
}

// A "Cancel" answer and an aircraft missing from the table both leave the mission as it was and
// return Applied false.
TEST(ChangeAircraft, CancelAndAnUnknownAircraftChangeNothing) {
    const MissionState before = StateOf({Flight("r0100", "YAK_1")});
    MissionState s = before;
    ErrorLog log;
    EXPECT_FALSE(ChangeAircraftOfFlights(s, Tables(), log, {"Cancel", "r02", "1", true}, 0, {0}, "").Applied);
    EXPECT_FALSE(ChangeAircraftOfFlights(s, Tables(), log, {"La-7     Red", "r02", "1", true}, 0, {0}, "").Applied);
    EXPECT_EQ(s.MissionArray, before.MissionArray);
    // A load-out name the new aircraft lacks gives the default load-out.
    EXPECT_TRUE(ChangeAircraftOfFlights(s, Tables(), log, {"Yak-1     Red", "r01", "", true}, 0, {0},
                                        "6 x RS-82").Applied);
    EXPECT_EQ(s.MissionArray[0].Flights[0].Weapons, "default");
}
