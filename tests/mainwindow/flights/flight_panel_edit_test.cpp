// The flight panel's edits, in single and multiple selection, checked in MissionArray.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QTest>

#include "FlightsFixture.h"
#include "mission/FlightCommands.h"
#include "widgets/UpDown.h"
#include "services/gui/BlockedSignals.h"

namespace {
MissionRecord ThreeFlights() {
    MissionRecord m;
    m.MissionTime = "12.5";
    m.Flights = {MakeFlight("r0100", "I-16", "2", "1"), MakeFlight("r0101", "La-5", "4", "2"),
                 MakeFlight("r0102", "Yak-1", "3", "3")};
    return m;
}
}  // namespace

TEST_F(FlightsTest, SkillInSingleSelectionWritesTheCurrentFlightOnly) {
    Show(ThreeFlights());
    ASSERT_EQ(ctx.document.CurFlight(), 0);
    Panel().cboSkill->setCurrentIndex(4);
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
    Panel().cboSkill->setCurrentIndex(4);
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

TEST_F(FlightsTest, FuelIsClampedToTheUpDownsRange) {
    Show(ThreeFlights());
    const struct {
        const char* typed;
        const char* shown;
        const char* stored;
    } cases[] = {{"150", "100", "100"}, {"-5", "0", "0"}, {"35", "35", "35"}, {"abc", "abc", "35"}};
    for (const auto& c : cases) {
        Panel().txtFuel->setText(c.typed);
        EXPECT_EQ(Panel().txtFuel->text(), c.shown) << c.typed;
        EXPECT_EQ(FlightAt(0).Fuel, c.stored) << c.typed;
    }
}

TEST_F(FlightsTest, LeavingAFuelBoxWithoutANumberBringsBackTheBaseline) {
    MissionRecord m = ThreeFlights();
    m.Flights[0].Fuel = "50.5";
    Show(m);
    Panel().txtFuel->setText("x");
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(Panel().txtFuel, &leave);
    EXPECT_EQ(Panel().txtFuel->text(), "50");
    EXPECT_EQ(FlightAt(0).Fuel, "50");
}

TEST_F(FlightsTest, DelayedStartIsClampedAndMovesTheClock) {
    Show(ThreeFlights());
    EXPECT_EQ(Panel().lblDelayStart->text(), "12:30");
    const struct {
        const char* typed;
        const char* shown;
        const char* clock;
    } cases[] = {{"130", "120", "14:30"}, {"45", "45", "13:15"}, {"-10", "0", "12:30"}, {"", "0", "12:30"}};
    for (const auto& c : cases) {
        Panel().txtDStart->setText(c.typed);
        EXPECT_EQ(Panel().txtDStart->text(), c.shown) << c.typed;
        EXPECT_EQ(FlightAt(0).StartTime, c.shown) << c.typed;
        EXPECT_EQ(Panel().lblDelayStart->text(), c.clock) << c.typed;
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

TEST_F(FlightsTest, ShowingAFlightWritesBackOnlyTheClampedValues) {
    MissionRecord m = ThreeFlights();
    m.Flights[1].Fuel = "120";
    m.Flights[2].StartTime = "200";
    Show(m);
    const QList<FlightRecord> before = Mission().Flights;
    ClickRow(1);
    EXPECT_EQ(Panel().txtFuel->text(), "100");
    EXPECT_EQ(FlightAt(1).Fuel, "100");
    ClickRow(2);
    EXPECT_EQ(FlightAt(2).StartTime, "120");
    // Nothing else moved, and the other flights are untouched.
    FlightRecord expected1 = before[1], expected2 = before[2];
    expected1.Fuel = "100";
    expected2.StartTime = "120";
    EXPECT_EQ(FlightAt(0), before[0]);
    EXPECT_EQ(FlightAt(1), expected1);
    EXPECT_EQ(FlightAt(2), expected2);
}

TEST_F(FlightsTest, ShowingAFlightInMultipleSelectionWritesNoOtherFlight) {
    MissionRecord m = ThreeFlights();
    m.Flights[1].Fuel = "120";
    Show(m);
    ClickRow(1, true);
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    const QList<FlightRecord> before = Mission().Flights;
    // The mission panel's clock change shows the focus row's flight again.
    pane->LoadFlight(ctx.document.CurFlight());
    EXPECT_EQ(FlightAt(0), before[0]);
    EXPECT_EQ(FlightAt(2), before[2]);
    EXPECT_EQ(FlightAt(1).Fuel, "100");
}

TEST_F(FlightsTest, PlanesOutsideTheListAreShownClamped) {
    MissionRecord m = ThreeFlights();
    m.Flights[0].Planes = "7";
    m.Flights[1].Planes = "";
    Show(m);
    EXPECT_EQ(Panel().cboPlanes->currentText(), "4");
    EXPECT_EQ(FlightAt(0).Planes, "7");
    EXPECT_FALSE(Panel().cboPlanes->signalsBlocked());
    ClickRow(1);
    EXPECT_EQ(Panel().cboPlanes->currentIndex(), -1);
    EXPECT_FALSE(pane->Frame(0).fraPlane->isEnabled());
}

TEST_F(FlightsTest, LoweringPlanesBelowThePlayerClearsThePlayer) {
    MissionRecord m = ThreeFlights();
    m.Player = "r0101";
    m.PlayerNum = "3";
    Show(m);
    ClickRow(1);
    Panel().cboPlanes->setCurrentIndex(1);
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
