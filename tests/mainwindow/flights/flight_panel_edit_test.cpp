// The flight panel's edits, in single and multiple selection, checked in MissionArray.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QTest>

#include "FlightsFixture.h"
#include "InputKit.h"
#include "mission/FlightCommands.h"
#include "services/gui/BlockedSignals.h"
#include "widgets/UpDown.h"

namespace {
MissionRecord ThreeFlights() {
    MissionRecord m;
    m.MissionTime = "12.5";
    m.Flights = {MakeFlight("r0100", "I-16", "2", "1"), MakeFlight("r0101", "La-5", "4", "2"),
                 MakeFlight("r0102", "Yak-1", "3", "3")};
    return m;
}
// Flights of aircraft the small tables know, so their boxes take typing.
MissionRecord KnownFlights() {
    MissionRecord m;
    m.MissionTime = "12.5";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2", "1"),
                 MakeFlight("r0101", "LAGG_3SERIES29", "4", "2")};
    return m;
}
}  // namespace

TEST_F(FlightsTest, SkillInSingleSelectionWritesTheCurrentFlightOnly) {
    Show(ThreeFlights());
    ASSERT_EQ(ctx.document.CurFlight(), 0);
    ChooseItem(Panel().cboSkill, 4);
    EXPECT_EQ(FlightAt(0).Skill, "Custom");
    EXPECT_EQ(FlightAt(1).Skill, "2");
    EXPECT_EQ(FlightAt(2).Skill, "3");
    EXPECT_TRUE(pane->Frame(0).cboSL->isEnabled());
    EXPECT_TRUE(updateOn);
}

TEST_F(FlightsTest, PanelEditInMultipleSelectionWritesEverySelectedFlight) {
    Show(ThreeFlights());
    ClickRow(1, true);
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    const QList<FlightRecord> before = Mission().Flights;
    ChooseItem(Panel().cboSkill, 4);
    for (int k : {0, 1}) {
        EXPECT_EQ(FlightAt(k).Skill, "Custom") << k;
        // Only the skill: each flight keeps its own planes, fuel and delay; its planes
        // start at the skill the flight had.
        FlightRecord expected = before[k];
        SetFlightSkill(expected, "Custom");
        EXPECT_EQ(FlightAt(k), expected) << k;
    }
    EXPECT_EQ(FlightAt(1).Planes, "4");
    EXPECT_EQ(FlightAt(2).Skill, "3");
    EXPECT_EQ(FlightAt(2).Planes, "3");
    EXPECT_EQ(modifiedSpy->count(), 1);
    EXPECT_TRUE(updateOn);

    // The delayed start's up-down goes the same way.
    Panel().udDStart->Step(1);
    EXPECT_EQ(FlightAt(0).StartTime, "5");
    EXPECT_EQ(FlightAt(1).StartTime, "5");
    EXPECT_EQ(FlightAt(2).StartTime, "");
}

// A typed number counts once entered: within the box's range it is stored; anything else
// is refused with the range and the box shows the flight's value again.
TEST_F(FlightsTest, TypedFuelIsStoredInItsRangeOrRefused) {
    UseSmallTables();
    Show(KnownFlights());
    const struct {
        const char* typed;
        const char* stored;
        bool refused;
    } cases[] = {{"35", "35", false}, {"150", "35", true}, {"-5", "35", true},
                 {"abc", "35", true}, {"", "35", true},    {"12.5", "12.5", false}};
    for (const auto& c : cases) {
        env.prompts.Clear();
        TypeInto(Panel().txtFuel, c.typed);
        EXPECT_EQ(FlightAt(0).Fuel, c.stored) << c.typed;
        EXPECT_EQ(Panel().txtFuel->text(), c.stored) << c.typed;
        EXPECT_EQ(env.prompts.Texts(),
                  c.refused ? QStringList{QString("Fuel Load: \"%1\" is refused. Enter a number "
                                                  "from 0 to 100 percent.")
                                              .arg(c.typed)}
                            : QStringList{})
            << c.typed;
    }
    // Nothing is stored while the user types.
    TypeInto(Panel().txtFuel, "80", false);
    EXPECT_EQ(FlightAt(0).Fuel, "12.5");
}

// A typed value is checked when the user is done with it in the program's window:
// switching to another program with "abc" typed says nothing there (the refusal used to
// pop up over that program); back, the box still holds it, and leaving the box, or Enter,
// refuses it.
TEST_F(FlightsTest, ARefusalWaitsUntilTheUserIsDoneInTheProgramsWindow) {
    UseSmallTables();
    Show(KnownFlights());
    const QString refusal = "Fuel Load: \"abc\" is refused. Enter a number from 0 to 100 percent.";
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "leaving the box");
        env.prompts.Clear();
        QApplication::setActiveWindow(pane.get());
        TypeInto(Panel().txtFuel, "abc", false);
        QApplication::setActiveWindow(nullptr);  // the user is in another program
        EXPECT_TRUE(env.prompts.Texts().isEmpty());
        QApplication::setActiveWindow(pane.get());
        EXPECT_TRUE(env.prompts.Texts().isEmpty());
        ASSERT_TRUE(Panel().txtFuel->hasFocus());
        EXPECT_EQ(Panel().txtFuel->text(), "abc");
        if (enter)
            QTest::keyClick(Panel().txtFuel, Qt::Key_Return);
        else
            Panel().txtDStart->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(env.prompts.Texts(), QStringList{refusal});
        EXPECT_EQ(Panel().txtFuel->text(), "100");
        EXPECT_EQ(FlightAt(0).Fuel, "100");
    }
}

TEST_F(FlightsTest, LeavingAFuelBoxWithoutANumberBringsBackTheFlightsFuel) {
    UseSmallTables();
    MissionRecord m = KnownFlights();
    m.Flights[0].Fuel = "50.5";
    Show(m);
    TypeInto(Panel().txtFuel, "x", false);
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(Panel().txtFuel, &leave);
    EXPECT_EQ(Panel().txtFuel->text(), "50.5");
    EXPECT_EQ(FlightAt(0).Fuel, "50.5");
    EXPECT_EQ(env.prompts.Texts().size(), 1);
    EXPECT_FALSE(updateOn);
}

// Whole minutes from 0 to 120; "2.5" is refused, never read as 25.
TEST_F(FlightsTest, TypedDelayIsWholeMinutesInRangeAndMovesTheClock) {
    UseSmallTables();
    Show(KnownFlights());
    EXPECT_EQ(Panel().lblDelayStart->text(), "12:30");
    const struct {
        const char* typed;
        const char* stored;
        const char* clock;
        bool refused;
    } cases[] = {{"45", "45", "13:15", false}, {"130", "45", "13:15", true},
                 {"2.5", "45", "13:15", true}, {"-10", "45", "13:15", true},
                 {"", "45", "13:15", true},    {"120", "120", "14:30", false},
                 {"0", "0", "12:30", false}};
    for (const auto& c : cases) {
        env.prompts.Clear();
        TypeInto(Panel().txtDStart, c.typed);
        EXPECT_EQ(Panel().txtDStart->text(), c.stored) << c.typed;
        // The flight has no StartTime line: 0 is its start as read, and stays no line.
        EXPECT_EQ(FlightAt(0).StartTime, QString(c.stored) == "0" ? "" : c.stored) << c.typed;
        EXPECT_EQ(Panel().lblDelayStart->text(), c.clock) << c.typed;
        EXPECT_EQ(env.prompts.Texts(),
                  c.refused ? QStringList{QString("Delay Start: \"%1\" is refused. Enter whole "
                                                  "minutes from 0 to 120.")
                                              .arg(c.typed)}
                            : QStringList{})
            << c.typed;
    }
}

TEST_F(FlightsTest, UpArrowOfTheDelayStepsByFiveAndMarksTheLabel) {
    Show(ThreeFlights());
    ASSERT_EQ(Panel().txtDStart->text(), "0");
    Panel().udDStart->Step(1);
    EXPECT_EQ(Panel().txtDStart->text(), "5");
    EXPECT_EQ(FlightAt(0).StartTime, "5");
    EXPECT_EQ(flights::ForeRef(Panel().lblDelay), flights::kRed);
    EXPECT_GE(modifiedSpy->count(), 1);
}

// Showing a flight changes nothing: a value outside a control's range is shown as the
// file has it, and every flight keeps its record.
TEST_F(FlightsTest, ShowingAFlightWritesNothingBack) {
    MissionRecord m = ThreeFlights();
    m.Flights[0].StartTime = "5";
    m.Flights[1].Fuel = "120";
    m.Flights[1].Skill = "02";
    m.Flights[2].StartTime = "200";
    Show(m);
    const QList<FlightRecord> before = Mission().Flights;
    for (int pass = 0; pass < 2; ++pass) {
        ClickRow(1);
        EXPECT_EQ(Panel().txtFuel->text(), "120");
        ClickRow(2);
        EXPECT_EQ(Panel().txtDStart->text(), "200");
        ClickRow(0);
        EXPECT_EQ(Panel().txtDStart->text(), "5");
    }
    // The mission panel's clock change shows a flight again, in multiple selection too.
    ClickRow(1, true);
    pane->LoadFlight(ctx.document.CurFlight());
    EXPECT_EQ(Mission().Flights, before);
    EXPECT_EQ(modifiedSpy->count(), 0);
    EXPECT_FALSE(updateOn);
}

// A count the list does not hold is an item of its own; the frames show at most four.
TEST_F(FlightsTest, PlanesOutsideTheListAreShownAsWritten) {
    MissionRecord m = ThreeFlights();
    m.Flights[0].Planes = "7";
    m.Flights[1].Planes = "";
    Show(m);
    EXPECT_EQ(Panel().cboPlanes->currentText(), "7");
    EXPECT_EQ(Panel().cboPlanes->currentIndex(), 4);
    EXPECT_TRUE(pane->Frame(3).fraPlane->isEnabled());
    EXPECT_EQ(FlightAt(0).Planes, "7");
    EXPECT_FALSE(Panel().cboPlanes->signalsBlocked());
    ClickRow(1);
    EXPECT_EQ(Panel().cboPlanes->currentIndex(), -1);
    EXPECT_FALSE(pane->Frame(0).fraPlane->isEnabled());
}

// 5. A flight of no planes has no plane to carry a skill: "Custom" is off there, with the
// reason, and on again for a flight with planes and in multiple selection.
TEST_F(FlightsTest, CustomIsOffOnAFlightOfNoPlanes) {
    MissionRecord m = ThreeFlights();
    m.Flights[0].Planes = "0";
    Show(m);
    const auto customOn = [this] {
        const auto* model = qobject_cast<const QStandardItemModel*>(Panel().cboSkill->model());
        return model->item(4)->isEnabled();
    };
    EXPECT_FALSE(customOn());
    EXPECT_EQ(Panel().cboSkill->itemData(4, Qt::ToolTipRole).toString(),
              "A flight of no planes has no plane to carry a skill of its own.");
    ClickRow(1);
    EXPECT_TRUE(customOn());
    ClickRow(0);
    ClickRow(1, true);
    EXPECT_TRUE(customOn());
    ChooseItem(Panel().cboSkill, 4);
    EXPECT_EQ(FlightAt(0).Skill, m.Flights[0].Skill);
    EXPECT_EQ(FlightAt(1).Skill, "Custom");
}

TEST_F(FlightsTest, LoweringPlanesBelowThePlayerClearsThePlayer) {
    MissionRecord m = ThreeFlights();
    m.Player = "r0101";
    m.PlayerNum = "3";
    Show(m);
    ClickRow(1);
    ChooseItem(Panel().cboPlanes, 1);
    EXPECT_EQ(FlightAt(1).Planes, "2");
    EXPECT_TRUE(Mission().Player.isEmpty());
    EXPECT_TRUE(Mission().PlayerNum.isEmpty());
    EXPECT_EQ(env.prompts.Texts().size(), 1);
    EXPECT_TRUE(pane->PlayerStatusText().isEmpty());
}

TEST_F(FlightsTest, ParachuteChangesTheCurrentFlightOnly) {
    Show(ThreeFlights());
    ClickRow(1, true);
    ClickRow(2, true);
    ASSERT_EQ(pane->SelectedFlights().size(), 3);
    Panel().chkPara->setChecked(false);
    EXPECT_EQ(FlightAt(2).Parachute, "0");
    EXPECT_EQ(FlightAt(0).Parachute, "");
    EXPECT_EQ(FlightAt(1).Parachute, "");
}

TEST_F(FlightsTest, BlockedSignalsSilenceTheHandlers) {
    Show(ThreeFlights());
    {
        const BlockedSignals quiet({Panel().cboSkill, Panel().txtFuel, Panel().chkPara});
        Panel().cboSkill->setCurrentIndex(3);
        Panel().txtFuel->setText("20");
        Panel().chkPara->setChecked(false);
    }
    EXPECT_EQ(FlightAt(0).Skill, "1");
    EXPECT_EQ(FlightAt(0).Fuel, "100");
    EXPECT_EQ(FlightAt(0).Parachute, "");
    EXPECT_EQ(modifiedSpy->count(), 0);
}

TEST_F(FlightsTest, FillsForAMissingFlightLogAndLeaveBlockingAsItWas) {
    Show(ThreeFlights());
    for (bool blocked : {false, true}) {
        Panel().cboSkill->blockSignals(blocked);
        ctx.document.SetCurFlight(9);
        pane->LoadPlanes();
        pane->LoadFlight(9);
        EXPECT_EQ(Panel().cboSkill->signalsBlocked(), blocked);
    }
    Panel().cboSkill->blockSignals(false);
    const QString log = QString::fromLatin1(ReadBytes(env.log.Path()));
    EXPECT_EQ(log.count("LoadPlanes"), 2);
    EXPECT_EQ(log.count("LoadFlight"), 2);
}
