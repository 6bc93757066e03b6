// The record work of the flight pop-up: remove, markings, flight skin, clipboard text and
// the change of aircraft and squadron.
#include <gtest/gtest.h>

#include "PrintKit.h"
#include "SaverKit.h"
#include "TestKit.h"
#include "mission/ChangeDetection.h"
#include "mission/FlightCommands.h"
#include "mission/MissionDocument.h"
#include "mission/RouteTargets.h"
#include "services/reference/ReferenceTables.h"

namespace {
// Builds a flight with one take-off point, Planes defaulting to "3", and every slot set to skin
// "old.bmp", nose art "art.bmp" and NumberOn "0", so the tests can see which slots and fields a
// command rewrites.
FlightRecord CommandFlight(const QString& wing, const QString& cls, const QString& planes = "3") {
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
    // The raw line is what clipboard text and the route-target rewrites work on, so its exact text
    // is asserted later.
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

// Each weapons entry is a shown name, a comma, then the code a flight's Weapons holds; the
// change-of-aircraft tests keep "R3DT" and turn an unlisted code into "default", so matching goes
// by the part after the comma.
AircraftRecord Aircraft(const char* name, const char* cls, bool flyable,
                        const char* companion = "") {
    AircraftRecord a;
    a.DisplayName = name;
    a.ClassName = cls;
    a.Flyable = flyable;
    a.Companion = companion;
    a.Weapons = {"Default,default", "R3: 1 x drop tank,R3DT", "Empty (No Ammo),none"};
    return a;
}

// Two flyable fighters, a TB-3 nobody can fly whose companion is the drone class, and the drone;
// the squadron table gives side "blue" to I_JG54 and "red" to r01 and r02.
ReferenceTables CommandTables() {
    ReferenceTables t;
    t.AircraftTable = {Aircraft("Bf-109G-6", "BF_109G6", true), Aircraft("Yak-1", "YAK_1", true),
                       Aircraft("TB-3 SPB", "TB_3_SPB", false, "I_16DRONE"),
                       Aircraft("I-16 Drone", "I_16DRONE", false)};
    t.SquadronTable = {{"blue", "de", "Germany", {{"I_JG54", ""}}},
                       {"red", "ru", "USSR", {{"r01", ""}, {"r02", ""}}}};
    return t;
}
}  // namespace

// Flights 0 and 2 go; flight 3's "Delete" differs in case and stays, so b00 and d00 remain in
// their old order.
TEST(FlightCommands, RemoveKeepsTheOrderOfTheOthersAndLeavesTheBaseline) {
    MissionState s = StateOf({CommandFlight("a00", "YAK_1"), CommandFlight("b00", "YAK_1"),
                              CommandFlight("c00", "YAK_1"), CommandFlight("d00", "YAK_1")});
    MissionRecord& m = s.MissionArray[0];
    m.Flights[0].Marker = "delete";
    m.Flights[2].Marker = "delete";
    m.Flights[3].Marker = "Delete";  // the mark is compared exactly
    RemoveMarkedFlights(m);
    ASSERT_EQ(m.Flights.size(), 2);
    EXPECT_EQ(m.Flights[0].WingName, "b00");
    EXPECT_EQ(m.Flights[1].WingName, "d00");
    // The snapshot keeps all four flights; the mission counts as modified because the live record
    // now differs from it.
    EXPECT_EQ(s.MissionSnapshot[0].Flights.size(), 4);
    EXPECT_TRUE(IsMissionModified(s, 0));
}

// Index 7 is past the three flights and is skipped without failing. Markings on are written as an
// empty NumberOn.
TEST(FlightCommands, MarkingsChangeThePlanesOfEachChosenFlight) {
    MissionDocument d;
    d.Reset(StateOf({CommandFlight("a00", "YAK_1", "3"), CommandFlight("b00", "YAK_1", "x"),
                     CommandFlight("c00", "YAK_1", "2")}));
    d.SetMarkings({0, 1, 7}, true);
    const MissionRecord& m = d.State().MissionArray[0];
    // Flight 0 has 3 planes, so slots 0 to 2 change; slot 3 keeps "0".
    EXPECT_EQ(m.Flights[0].Slots[2].NumberOn, "");
    EXPECT_EQ(m.Flights[0].Slots[3].NumberOn, "0");
    // Planes "x" cannot be read as a count, so flight 1 is treated as having no planes and no slot
    // changes.
    EXPECT_EQ(m.Flights[1].Slots[0].NumberOn, "0");  // no number of planes: no planes
    EXPECT_EQ(m.Flights[2].Slots[0].NumberOn, "0");
}

// Choosing "Custom" copies the flight's skill into the first Planes slots and leaves the rest
// empty; a flight already custom keeps its slots, and a plain skill chosen in between lets the
// next "Custom" copy that skill again.
TEST(FlightCommands, CustomSkillStartsTheFlightsPlanesAtItsSkill) {
    FlightRecord f = CommandFlight("a00", "YAK_1", "2");
    f.Skill = "3";
    SetFlightSkill(f, "Custom");
    EXPECT_EQ(f.Skill, "Custom");
    // The flight's two planes; the slots past its count stay empty.
    for (int p = 0; p < f.Slots.size(); ++p) EXPECT_EQ(f.Slots[p].Skill, p < 2 ? "3" : "") << p;
    // Already custom: the planes keep their own skills.
    f.Slots[1].Skill = "0";
    SetFlightSkill(f, "Custom");
    EXPECT_EQ(f.Slots[1].Skill, "0");
    SetFlightSkill(f, "2");
    EXPECT_EQ(f.Skill, "2");
    SetFlightSkill(f, "Custom");
    EXPECT_EQ(f.Slots[1].Skill, "2");
}

// Skill choices on flights read from a file, through the document, checked on the text a
// save writes: "Custom" on a flight of no planes keeps its skill; a skill beyond ace and
// the planes' own skills as read come back when chosen again; a skill beyond ace goes to
// no flight whose lines do not write it.
TEST(FlightCommands, SkillChoicesKeepOrGiveBackWhatTheFileHolds) {
    // One row per file shape: skill lines and plane count as read, the choices made in turn, and
    // the skill lines expected after the first choice.
    const struct {
        const char* name;
        QString skillLines;  // the flight's skill lines, after "Planes <planes>"
        QString planes;
        QStringList choices;
        QStringList writtenAfterFirst;  // the skill lines the first choice writes; {} = as read
    } cases[] = {
        {"no planes", "  Skill 2", "0", {"Custom"}, {}},
        {"no plane count", "  Skill 2", "", {"Custom"}, {}},
        {"beyond ace, Custom and back",
         "  Skill 7",
         "2",
         {"Custom", "7"},
         {"  Skill0 3", "  Skill1 3"}},
        {"planes' own, another and back",
         "  Skill0 3\n  Skill1 1",
         "2",
         {"2", "Custom"},
         {"  Skill 2"}},
        {"beyond ace on a flight that has none", "  Skill 2", "2", {"7"}, {}},
    };
    // Each row reads its own text; asRead, the build of the record before any edit, is what a
    // choice that gives the file back must match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaverKit kit;
        // An empty plane count writes no Planes line at all, which is the "no plane count" row.
        const QString planes = c.planes.isEmpty() ? QString() : "  Planes " + c.planes + "\n";
        MissionRecord read =
            kit.Read("[MAIN]\n  MAP Smolensk/load.ini\n[Wing]\n  r0100\n[r0100]\n" + planes +
                     c.skillLines + "\n  Class air.I_16TYPE24\n  Fuel 100\n");
        const QStringList asRead = kit.Build(read);
        MissionState state;
        state.MissionArray = {read};
        state.MissionSnapshot = state.MissionArray;
        MissionDocument doc;
        doc.Reset(state);
        // Each choice goes through the document, so IsModified compares against the snapshot made
        // by Reset.
        for (qsizetype i = 0; i < c.choices.size(); ++i) {
            doc.SetFlightField({0}, MissionDocument::FlightField::Skill, c.choices[i]);
            const QStringList built = kit.Build(*doc.Current());
            // A later choice, or a first choice whose row expects {}, must restore the text
            // exactly and leave the document unmodified. Example: "Skill 7" on 2 planes, "Custom"
            // writes "Skill0 3" and "Skill1 3"; then "7" brings "Skill 7" back.
            if (i > 0 || c.writtenAfterFirst.isEmpty()) {
                EXPECT_EQ(built, asRead) << c.choices[i].toStdString() << "\n" << Text(built);
                EXPECT_FALSE(doc.IsModified());
                continue;
            }
            // Trimmed lines starting with "Skill" catch both the flight's "Skill" and the planes'
            // "Skill0", "Skill1" lines.
            QStringList skills;
            for (const QString& line : built)
                if (line.trimmed().startsWith("Skill")) skills << line;
            EXPECT_EQ(skills, c.writtenAfterFirst) << Text(built);
        }
    }
}

// Flight 1's markings are cleared first to show the skin command sets NumberOn back to "0" on
// every slot; flight 0, not chosen, keeps "old.bmp".
TEST(FlightCommands, FlightSkinGoesToEveryPlaneWithMarkingsOff) {
    MissionState s =
        StateOf({CommandFlight("a00", "YAK_1", "2"), CommandFlight("b00", "YAK_1", "4")});
    for (PlaneSlot& slot : s.MissionArray[0].Flights[1].Slots) slot.NumberOn.clear();
    ApplyFlightSkin(s.MissionArray[0], {1}, "Winter.BMP");
    const FlightRecord& f = s.MissionArray[0].Flights[1];
    for (const PlaneSlot& slot : f.Slots) {
        EXPECT_EQ(slot.Skin, "Winter.BMP");
        EXPECT_EQ(slot.NumberOn, "0");
    }
    EXPECT_EQ(s.MissionArray[0].Flights[0].Slots[0].Skin, "old.bmp");
}

// Slots are reset to defaults so no skin or marking lines appear. Flights come out in the order of
// the index list, {1, 0} giving b00 before a00, and an empty list gives an empty string.
TEST(FlightCommands, ClipboardTextHoldsEachFlightThenItsRouteWithCrLf) {
    MissionState s =
        StateOf({CommandFlight("a00", "YAK_1", "1"), CommandFlight("b00", "BF_109G6", "1")});
    for (FlightRecord& f : s.MissionArray[0].Flights)
        for (PlaneSlot& slot : f.Slots) slot = PlaneSlot{};
    ErrorLog log;
    const QString text = FlightsText(s.MissionArray[0], {1, 0}, log);
    const QString b =
        "[b00]\r\n  Planes 1\r\n  Skill 1\r\n  Class air.BF_109G6\r\n  Fuel 100\r\n  weapons "
        "R3DT\r\n"
        "[b00_Way]\r\nTAKEOFF 100.00 200.00 0 0 &0\r\n";  // the point's line as the record has it
    // The second flight's text is the first's with name and class swapped, showing both flights
    // use the same layout.
    const QString a = QString(b).replace("b00", "a00").replace("BF_109G6", "YAK_1");
    EXPECT_EQ(text, b + a);
    EXPECT_EQ(FlightsText(s.MissionArray[0], {}, log), "");
}

// Flights 0 and 1 become TB-3s of r02; r0200 is held by the untouched flight 2, so the renamed
// flights take r0201 and r0203, and the added drone flights take r0202 and r0210.
TEST(ChangeAircraft, ChangedPlaneResetsTheFlightsAndEachGetsANameOfTheSquadron) {
    MissionState s = StateOf({CommandFlight("r0100", "YAK_1"), CommandFlight("r0101", "YAK_1"),
                              CommandFlight("r0200", "YAK_1")});
    s.MissionArray[0].Player = "I_JG5400";
    ErrorLog log;
    // The list text carries the aircraft name, blanks and side; then the squadron, the army the
    // flights' FlightArmy becomes, and whether a list row was picked.
    const AircraftChoice choice{"TB-3 SPB     Red", "r02", "1", true};
    const AircraftChangeResult r =
        ChangeAircraftOfFlights(s, CommandTables(), log, choice, 0, {0, 1});
    EXPECT_TRUE(r.Applied);
    const MissionRecord& m = s.MissionArray[0];
    ASSERT_EQ(m.Flights.size(), 5);
    const char* names[] = {"r0201", "r0203", "r0200", "r0202", "r0210"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.Flights[i].WingName, names[i]) << i;
    for (int i : {0, 1}) {
        EXPECT_EQ(m.Flights[i].AircraftClass, "TB_3_SPB");
        EXPECT_EQ(m.Flights[i].Weapons, "R3DT");
        EXPECT_EQ(m.Flights[i].FlightArmy, "1");
        // The new aircraft gives every changed flight default plane slots; slot 3 stands for those
        // past the planes.
        EXPECT_EQ(m.Flights[i].Slots[3], PlaneSlot{});
    }
    EXPECT_EQ(m.Flights[3].AircraftClass, "I_16DRONE");
    // The drone's take-off line gains the carrier's new name and 0 before the radio flag.
    EXPECT_EQ(m.Flights[3].Waypoints[0].RawLine, "TAKEOFF 100.00 200.00 0 0 r0201 0 &0");
    // A plane nobody can fly clears the player wherever it was, without the message.
    EXPECT_TRUE(m.Player.isEmpty());
    EXPECT_FALSE(r.PlayerCleared);
}

// With no row picked the aircraft, load-out and skins stay; flight 1 leaves its own name I_JG5401
// and takes I_JG5402, since I_JG5400 is held by flight 0.
TEST(ChangeAircraft, WithoutAPickInTheListOnlyNamesAndSideChange) {
    MissionState s =
        StateOf({CommandFlight("I_JG5400", "BF_109G6"), CommandFlight("I_JG5401", "BF_109G6")});
    s.MissionArray[0].Player = "I_JG5401";
    s.MissionArray[0].PlayerNum = "1";
    ErrorLog log;
    const AircraftChoice choice{"Bf-109G-6     Blue", "I_JG54", "", false};
    const AircraftChangeResult r = ChangeAircraftOfFlights(s, CommandTables(), log, choice, 0, {1});
    EXPECT_TRUE(r.Applied);
    const FlightRecord& f = s.MissionArray[0].Flights[1];
    EXPECT_EQ(f.WingName, "I_JG5402");
    EXPECT_EQ(f.FlightArmy, "blue");  // no side chosen: the squadron's
    EXPECT_EQ(f.Weapons, "R3DT");
    EXPECT_EQ(f.Slots[0].Skin, "old.bmp");
    // The player sat on the renamed flight, so the player and PlayerNum are cleared and the result
    // reports it.
    EXPECT_TRUE(r.PlayerCleared);
    EXPECT_TRUE(s.MissionArray[0].Player.isEmpty());
    EXPECT_TRUE(s.MissionArray[0].PlayerNum.isEmpty());
}

// Both a "Cancel" text and an aircraft missing from the table return Applied false before touching
// the state.
TEST(ChangeAircraft, CancelAndAnUnknownAircraftChangeNothing) {
    const MissionState before = StateOf({CommandFlight("r0100", "YAK_1")});
    MissionState s = before;
    ErrorLog log;
    EXPECT_FALSE(
        ChangeAircraftOfFlights(s, CommandTables(), log, {"Cancel", "r02", "1", true}, 0, {0})
            .Applied);
    EXPECT_FALSE(
        ChangeAircraftOfFlights(s, CommandTables(), log, {"La-7     Red", "r02", "1", true}, 0, {0})
            .Applied);
    EXPECT_EQ(s.MissionArray, before.MissionArray);
}

// Flight 0's code is not among the Yak's, so it becomes "default" and is reported under the
// flight's new name with the old code; flight 1's "r3dt" matches "R3DT" ignoring case and is kept
// as written.
TEST(ChangeAircraft, ALoadOutTheNewAircraftLacksBecomesDefaultAndIsReported) {
    MissionState s =
        StateOf({CommandFlight("r0100", "BF_109G6"), CommandFlight("r0101", "BF_109G6"),
                 CommandFlight("r0102", "BF_109G6")});
    s.MissionArray[0].Flights[0].Weapons = "1xSC500_2xSC250";
    s.MissionArray[0].Flights[1].Weapons = "r3dt";  // listed, in other letter case
    s.MissionArray[0].Flights[2].Weapons = "1xSC500_2xSC250";
    ErrorLog log;
    const AircraftChangeResult r = ChangeAircraftOfFlights(
        s, CommandTables(), log, {"Yak-1     Red", "r02", "", true}, 0, {0, 1});
    const MissionRecord& m = s.MissionArray[0];
    EXPECT_EQ(m.Flights[0].Weapons, "default");
    EXPECT_EQ(m.Flights[1].Weapons, "r3dt");
    EXPECT_EQ(m.Flights[2].Weapons, "1xSC500_2xSC250");  // not selected
    // The aircraft name is the list text without its padding and side.
    EXPECT_EQ(r.Aircraft, "Yak-1");
    EXPECT_EQ(r.LoadOutsReset, QStringList{"r0200 (1xSC500_2xSC250)"});
    // Without a pick in the list the aircraft and so its load-out stay.
    const AircraftChangeResult same = ChangeAircraftOfFlights(
        s, CommandTables(), log, {"Yak-1     Red", "r02", "", false}, 0, {2});
    EXPECT_EQ(m.Flights[2].Weapons, "1xSC500_2xSC250");
    EXPECT_TRUE(same.LoadOutsReset.isEmpty());
}

namespace {
// Only RawLine and WpType are set; the type is the first blank-separated word of the trimmed line.
WaypointRecord CommandPoint(const QString& line) {
    WaypointRecord p;
    p.RawLine = line;
    p.WpType = line.trimmed().section(' ', 0, 0);
    return p;
}
}  // namespace

// Renaming r0100 to r0200 and r0101 to r0201 rewrites the target name in every route line that
// names them, keeping indentation and the rest of the line; the 0_Chief target is left alone.
TEST(ChangeAircraft, RouteTargetsFollowTheRenamedFlights) {
    MissionState s =
        StateOf({CommandFlight("r0100", "YAK_1"), CommandFlight("I_JG5400", "BF_109G6"),
                 CommandFlight("r0101", "YAK_1")});
    MissionRecord& m = s.MissionArray[0];
    m.Flights[1].Waypoints = {CommandPoint("  NORMFLY 47800.00 66300.00 1500.00 380.00 r0100 1 &0"),
                              CommandPoint("  NORMFLY 1.00 2.00 3.00 4.00 r0101 2 &1"),
                              CommandPoint("  GATTACK 1.00 2.00 3.00 4.00 0_Chief 0 &0")};
    m.Flights[2].Waypoints = {CommandPoint("NORMFLY 5.00 6.00 7.00 8.00 r0100 0 &0")};
    ErrorLog log;
    ASSERT_TRUE(ChangeAircraftOfFlights(s, CommandTables(), log,
                                        {"Yak-1     Red", "r02", "", false}, 0, {0, 2})
                    .Applied);
    EXPECT_EQ(m.Flights[0].WingName, "r0200");
    EXPECT_EQ(m.Flights[2].WingName, "r0201");
    EXPECT_EQ(m.Flights[1].Waypoints[0].RawLine,
              "  NORMFLY 47800.00 66300.00 1500.00 380.00 r0200 1 &0");
    EXPECT_EQ(m.Flights[1].Waypoints[1].RawLine, "  NORMFLY 1.00 2.00 3.00 4.00 r0201 2 &1");
    EXPECT_EQ(m.Flights[1].Waypoints[2].RawLine, "  GATTACK 1.00 2.00 3.00 4.00 0_Chief 0 &0");
    // The renamed flight's own point that aimed at r0100 follows the rename too.
    EXPECT_EQ(m.Flights[2].Waypoints[0].RawLine, "NORMFLY 5.00 6.00 7.00 8.00 r0200 0 &0");
}

// Removing r0101 clears the player on it and cuts r0101 with its following number from every line
// that names it; lines naming other flights stay.
TEST(FlightCommands, RemovingFlightsClearsThePlayerAndTheTargetsNamingThem) {
    MissionState s = StateOf({CommandFlight("r0100", "YAK_1"), CommandFlight("r0101", "YAK_1"),
                              CommandFlight("r0102", "YAK_1"), CommandFlight("r0103", "YAK_1")});
    MissionRecord& m = s.MissionArray[0];
    m.Player = "r0101";
    m.PlayerNum = "2";
    m.Flights[0].Waypoints = {CommandPoint("  NORMFLY 1.00 2.00 3.00 4.00 r0101 1 &0"),
                              CommandPoint("  NORMFLY 1.00 2.00 3.00 4.00 r0102 3 &1"),
                              CommandPoint("  LANDING 1.00 2.00 0 0 &0")};
    m.Flights[2].Waypoints = {CommandPoint("  NORMFLY 1.00 2.00 3.00 4.00 r0103 0 &0")};
    m.Flights[3].Waypoints = {
        CommandPoint("  NORMFLY 1.00 2.00 3.00 4.00 r0101 0 &0"),
        CommandPoint("  TAKEOFF 1.00 2.00 0 0 &0 r0101 0")};  // a companion's point
    // The third argument leaves flight 1 itself out; flights 0 and 3 both aim at r0101.
    EXPECT_EQ(FlightsAimingAt(m, {"r0101"}, {1}), (QStringList{"r0100", "r0103"}));

    // Index 9 is past the four flights and is ignored; only flight 1 goes.
    const RemoveFlightsResult r = RemoveFlights(m, {1, 9});
    EXPECT_TRUE(r.PlayerCleared);
    EXPECT_TRUE(m.Player.isEmpty());
    EXPECT_TRUE(m.PlayerNum.isEmpty());
    EXPECT_EQ(r.TargetsLost, (QStringList{"r0100", "r0103"}));
    ASSERT_EQ(m.Flights.size(), 3);
    EXPECT_EQ(m.Flights[0].Waypoints[0].RawLine, "  NORMFLY 1.00 2.00 3.00 4.00 &0");
    EXPECT_EQ(m.Flights[0].Waypoints[1].RawLine, "  NORMFLY 1.00 2.00 3.00 4.00 r0102 3 &1");
    EXPECT_EQ(m.Flights[1].Waypoints[0].RawLine, "  NORMFLY 1.00 2.00 3.00 4.00 r0103 0 &0");
    // Old flight 3 is now index 2; its companion take-off loses the trailing " r0101 0".
    EXPECT_EQ(m.Flights[2].Waypoints[1].RawLine, "  TAKEOFF 1.00 2.00 0 0 &0");

    // A flight nobody names, the player elsewhere: nothing else moves.
    const RemoveFlightsResult other = RemoveFlights(m, {0});
    EXPECT_FALSE(other.PlayerCleared);
    EXPECT_TRUE(other.TargetsLost.isEmpty());
    // Old flight 2 moved to index 0 and its r0103 target is intact.
    EXPECT_EQ(m.Flights[0].Waypoints[0].RawLine, "  NORMFLY 1.00 2.00 3.00 4.00 r0103 0 &0");
}
