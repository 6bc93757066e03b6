// The flight panel against reference tables: load-outs, "AI Only", supported aircraft.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QTest>

#include "FlightsFixture.h"
#include "InputKit.h"
#include "widgets/FileValueItems.h"
#include "widgets/UpDown.h"

// Fixture for the panel tests; the constructor switches to the small reference tables before any
// test body runs, and Log lets a test count entries in the environment's log file.
class FlightPanelTables : public FlightsTest {
protected:
    // The tests below index ctx.tables.AircraftTable[2] for the Bf-109G-6 load-outs and rely on
    // "R3: 1 x drop tank" and "Empty (No Ammo)" existing, so they depend on these small tables.
    FlightPanelTables() { UseSmallTables(); }
    // Reads the whole log file and decodes it as Latin-1, so the tests can count how often a word
    // such as "LoadFlight" was written.
    QString Log() const { return QString::fromLatin1(ReadBytes(env.log.Path())); }
};

// "Custom" while a plane has a skill of its own; no skill, or "Custom" without one, shows
// nothing.
TEST_F(FlightPanelTables, SkillShowsItsItemOrCustom) {
    // Four flights, one per skill case: a plain skill "2", "Custom" with a plane skill, no skill
    // at all, and "Custom" with no plane skill.
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "4", "2"),
                 MakeFlight("r0101", "I_16TYPE24", "3", "Custom"),
                 MakeFlight("r0102", "I_16TYPE24", "3", ""),
                 MakeFlight("r0103", "I_16TYPE24", "3", "Custom")};
    // Only flight 1 gets a per-plane skill, on its third slot; that is what makes its "Custom"
    // show, while flight 3's "Custom" without one shows nothing.
    m.Flights[1].Slots[2].Skill = "1";
    Show(m);
    const char* shown[] = {"Veteran (2)", "Custom", "", ""};
    // Each click loads that flight into the panel, so the combo text is checked against the
    // matching entry of shown.
    for (int i = 0; i < 4; ++i) {
        ClickRow(i);
        EXPECT_EQ(Panel().cboSkill->currentText(), shown[i]) << i;
    }
    // Showing the flight with no skill must not write a skill back into the record.
    EXPECT_EQ(FlightAt(2).Skill, "");
    // The last row clicked is flight 3, whose plane count is "3".
    EXPECT_EQ(Panel().cboPlanes->currentText(), "3");
}

// An unknown load-out code is inserted into the aircraft's list in "text,code" form ahead of the
// final "Empty" entry, which grows the list to 4. A code that differs only in letter case matches
// an existing entry instead of being added.
TEST_F(FlightPanelTables, AnUnknownLoadOutIsAddedToItsAircraftAndShown) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_JG5400", "BF_109G6"), MakeFlight("I_JG5401", "BF_109G6")};
    m.Flights[0].Weapons = "R1SC500";
    m.Flights[1].Weapons = "r3dt";  // other letter case
    Show(m);
    const QStringList loads = ctx.tables.AircraftTable[2].Weapons;
    ASSERT_EQ(loads.size(), 4);
    EXPECT_EQ(loads[2], "R1SC500,R1SC500");
    EXPECT_EQ(loads.last(), "Empty (No Ammo),none");
    EXPECT_EQ(Panel().cboWeap->currentText(), "R1SC500");
    // The unknown code is logged once, while the flight is loaded.
    EXPECT_EQ(Log().count("LoadFlight"), 1);
    EXPECT_EQ(FlightAt(0).Weapons, "R1SC500");

    ClickRow(1);
    EXPECT_EQ(Panel().cboWeap->currentText(), "R3: 1 x drop tank");
    // The case-insensitive match selects a regular entry, and that entry has no per-item value,
    // unlike the inserted one.
    EXPECT_FALSE(fileitems::ValueOf(Panel().cboWeap, Panel().cboWeap->currentIndex()));
    ClickRow(0);
    // Returning to flight 0 reuses the inserted entry: the log count and the table size stay
    // unchanged.
    EXPECT_EQ(Panel().cboWeap->currentText(), "R1SC500");
    // Marked as none of the aircraft's own load-outs.
    const int item = Panel().cboWeap->currentIndex();
    EXPECT_EQ(fileitems::ValueOf(Panel().cboWeap, item), "R1SC500");
    EXPECT_EQ(Panel().cboWeap->itemData(item, Qt::ToolTipRole).toString(),
              "\"R1SC500\" is not found among the aircraft's load-outs; the mission holds it as "
              "written.");
    EXPECT_EQ(Log().count("LoadFlight"), 1);
    EXPECT_EQ(ctx.tables.AircraftTable[2].Weapons.size(), 4);
}

// The stored value is the code part of the chosen entry ("R3DT"), not the text shown. The frame
// title is built as aircraft name, plane count and load-out text, and the choice raises exactly
// one modified signal.
TEST_F(FlightPanelTables, ChoosingALoadOutStoresItsCodeAndRenamesTheFrame) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_JG5400", "BF_109G6", "2")};
    Show(m);
    ChooseItem(Panel().cboWeap, Panel().cboWeap->findText("R3: 1 x drop tank"));
    EXPECT_EQ(FlightAt(0).Weapons, "R3DT");
    EXPECT_EQ(pane->findChild<QGroupBox*>("fraFlight")->title(),
              "Bf-109G-6 - Flight of 2 - R3: 1 x drop tank");
    EXPECT_EQ(modifiedSpy->count(), 1);
}

// Flights 0 and 1 share an aircraft, so the load-out combo stays usable and writes only Weapons to
// both. Adding flight 2, which has another aircraft, disables the combo. Fuel typed then still
// goes to all three flights.
TEST_F(FlightPanelTables, MultipleSelectionWritesWeaponsOnlyForOneAircraft) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_JG5400", "BF_109G6", "2"), MakeFlight("I_JG5401", "BF_109G6", "3"),
                 MakeFlight("r0100", "I_16TYPE24", "4")};
    Show(m);
    ClickRow(0);
    ClickRow(1, true);
    ChooseItem(Panel().cboWeap, Panel().cboWeap->findText("R3: 1 x drop tank"));
    EXPECT_EQ(FlightAt(0).Weapons, "R3DT");
    EXPECT_EQ(FlightAt(1).Weapons, "R3DT");
    EXPECT_EQ(FlightAt(1).Planes, "3");  // only the load-out went to the selection
    EXPECT_EQ(FlightAt(2).Weapons, "default");

    ClickRow(2, true);
    ASSERT_FALSE(Panel().cboWeap->isEnabled());
    TypeInto(Panel().txtFuel, "60");
    // With three flights selected, fuel is written to every flight, and each Planes value stays as
    // it was in the mission record.
    for (int k : {0, 1, 2}) {
        EXPECT_EQ(FlightAt(k).Fuel, "60") << k;
        EXPECT_EQ(FlightAt(k).Planes, m.Flights[k].Planes) << k;
    }
    EXPECT_EQ(FlightAt(2).Weapons, "default");
}

// JU_87B2 is shown as AI-only: the box is ticked and locked, but OnlyAI in the record stays empty.
// XP_99 is not in the tables, so FlightSupported turns false and every edit control on the panel
// is disabled.
TEST_F(FlightPanelTables, NonFlyableAndUnknownAircraft) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_StG200", "JU_87B2"), MakeFlight("r0100", "XP_99")};
    Show(m);
    ClickRow(0);
    EXPECT_TRUE(Panel().chkAI->isChecked());
    EXPECT_FALSE(Panel().chkAI->isEnabled());
    EXPECT_EQ(FlightAt(0).OnlyAI, "");
    EXPECT_TRUE(Panel().cboSkill->isEnabled());
    EXPECT_TRUE(ctx.FlightSupported);

    ClickRow(1);
    EXPECT_FALSE(ctx.FlightSupported);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Panel().cboPlanes, Panel().cboSkill, Panel().cboWeap, Panel().txtFuel,
             Panel().txtDStart, Panel().udDStart, Panel().chkAI, Panel().chkPara})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// Ticking "AI Only" on the player's flight prompts first. "No" leaves the box, the flag, the
// player and the modified count unchanged.
TEST_F(FlightPanelTables, AIOnlyOnThePlayersFlightAsksFirst) {
    MissionRecord m;
    m.Player = "r0100";
    m.PlayerNum = "0";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24"), MakeFlight("r0101", "LAGG_3SERIES29")};
    Show(m);
    ClickRow(0);
    // Cleared so that only the signals raised by the AI-only toggles are counted.
    modifiedSpy->clear();

    env.prompts.QueueAnswer(MsgAnswer::No);
    // The click lands 8 pixels in from the left, on the box's indicator, so that it toggles the
    // box.
    QTest::mouseClick(Panel().chkAI, Qt::LeftButton, {}, QPoint(8, Panel().chkAI->height() / 2));
    ASSERT_EQ(env.prompts.Texts().size(), 1);
    EXPECT_EQ(env.prompts.Texts()[0],
              "This will clear the player selected plane.\nIs this what you want to do?");
    EXPECT_FALSE(Panel().chkAI->isChecked());
    EXPECT_EQ(FlightAt(0).OnlyAI, "");
    EXPECT_EQ(Mission().Player, "r0100");
    EXPECT_EQ(modifiedSpy->count(), 0);

    // From the keyboard, answered Yes.
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    // The keyboard path must prompt in the same way. "Yes" clears Player and PlayerNum, sets
    // OnlyAI to "1", and disables the player box on plane frame 0.
    Panel().chkAI->setFocus();
    QTest::keyClick(Panel().chkAI, Qt::Key_Space);
    EXPECT_EQ(env.prompts.Texts().size(), 2);
    EXPECT_EQ(FlightAt(0).OnlyAI, "1");
    EXPECT_EQ(Mission().Player, "");
    EXPECT_EQ(Mission().PlayerNum, "");
    EXPECT_EQ(modifiedSpy->count(), 2);  // the player, then the flight's flag
    EXPECT_TRUE(updateOn);
    EXPECT_FALSE(pane->Frame(0).chkPlayer->isEnabled());
}

// The player is r0101, which is in the two-row selection, so one prompt covers both flights. Both
// get OnlyAI "1", and flight 2, which is not selected, is left alone.
TEST_F(FlightPanelTables, AIOnlyAsksForThePlayerAmongTheSelectedFlights) {
    MissionRecord m;
    m.Player = "r0101";
    m.PlayerNum = "1";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24"), MakeFlight("r0101", "LAGG_3SERIES29"),
                 MakeFlight("r0102", "LAGG_3SERIES29")};
    Show(m);
    ClickRow(0);
    ClickRow(1, true);
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    QTest::mouseClick(Panel().chkAI, Qt::LeftButton, {}, QPoint(8, Panel().chkAI->height() / 2));
    EXPECT_EQ(env.prompts.Texts().size(), 1);
    EXPECT_EQ(FlightAt(0).OnlyAI, "1");
    EXPECT_EQ(FlightAt(1).OnlyAI, "1");
    EXPECT_EQ(FlightAt(2).OnlyAI, "");
    EXPECT_EQ(Mission().Player, "");
}

// Fuel "150" is rejected and the box shows the flight's stored "100" again. The delay label adds
// the typed minutes to MissionTime: 12.5 is 12:30, and 12:30 plus 45 minutes is 13:15.
TEST_F(FlightPanelTables, TypedFuelAndDelayReachTheRecord) {
    MissionRecord m;
    m.MissionTime = "12.5";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24")};
    Show(m);
    TypeInto(Panel().txtFuel, "150");
    EXPECT_EQ(Panel().txtFuel->text(), "100");  // refused: the flight's fuel again
    EXPECT_EQ(FlightAt(0).Fuel, "100");
    TypeInto(Panel().txtFuel, "60");
    EXPECT_EQ(FlightAt(0).Fuel, "60");
    TypeInto(Panel().txtDStart, "45");
    EXPECT_EQ(FlightAt(0).StartTime, "45");
    EXPECT_EQ(Panel().lblDelayStart->text(), "13:15");
}

// The window has to be active before focus can move. "x" is typed without leaving the box, then
// focus is sent to the skill combo. That raises one prompt, restores "50.5", keeps the record
// unchanged and returns focus to the fuel box.
TEST_F(FlightPanelTables, LeavingABoxWithoutANumberKeepsTheFocusThere) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24")};
    m.Flights[0].Fuel = "50.5";
    Show(m);
    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    TypeInto(Panel().txtFuel, "x", false);
    EXPECT_EQ(FlightAt(0).Fuel, "50.5");  // no number: not stored
    Panel().cboSkill->setFocus();
    EXPECT_EQ(Panel().txtFuel->text(), "50.5");
    EXPECT_EQ(FlightAt(0).Fuel, "50.5");
    EXPECT_EQ(env.prompts.Texts().size(), 1);
    EXPECT_TRUE(Panel().txtFuel->hasFocus());
}
