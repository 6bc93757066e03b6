// The flight list: fill, order, sorting, selection modes and the current flight.
#include <QGroupBox>
#include <QHeaderView>
#include <QTest>

#include "FlightsFixture.h"

TEST(GetSqFltText, TakesTheLastTwoCharactersAsSquadronAndFlight) {
    const struct {
        const char* wing;
        const char* text;
    } cases[] = {{"r0100", "01 01"}, {"I_JG5413", "02 04"}, {"r0112", "02 03"}, {"r0199", "10 10"},
                 {"g01ab", "01 01"}, {" r0101 ", "01 02"},  {"x", "x"},         {"", ""}};
    // Each of the last two digits is raised by one and padded to two places: "13" gives "02 04"
    // and "99" gives "10 10". Letters count as 0, surrounding spaces are dropped, and a name
    // shorter than two characters comes back as it is.
    for (const auto& c : cases) EXPECT_EQ(FlightsPane::GetSqFltText(c.wing), c.text) << c.wing;
}

TEST_F(FlightsTest, RowsShowGroupAndSquadronAndKeepTheirFlightIndex) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "Yak-1"), MakeFlight("I_JG5413", "Bf-109F-4")};
    Show(m);
    QTreeWidgetItem* row = RowOf(1);
    ASSERT_NE(row, nullptr);
    // The group column drops the last two characters and turns underscores into spaces, so
    // "I_JG5413" shows as "I JG54".
    EXPECT_EQ(row->text(1), "I JG54");
    EXPECT_EQ(row->text(2), "02 / 04");
    EXPECT_EQ(RowOf(0)->text(1), "r01");
    EXPECT_EQ(RowOf(0)->text(2), "01 / 01");
    // A fresh fill leaves no selection mode set until the user selects something.
    EXPECT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::None);
}

// A mission without flights (a dogfight server's) shows the list's own headers, empty;
// it used to show a stray "1".
TEST_F(FlightsTest, AMissionWithoutFlightsShowsTheHeadersOnly) {
    // Show gives the empty record a [MAIN] header, so only the flight list is under test here.
    Show(MissionRecord());
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    QStringList shown;
    for (int c = 0; c < List()->columnCount(); ++c)
        if (!List()->isColumnHidden(c)) shown << List()->headerItem()->text(c);
    EXPECT_EQ(shown, (QStringList{"Aircraft", "Group", "Sq / Flt"}));
}

TEST_F(FlightsTest, ShortWingNamesAndUnknownCountriesDoNotStopTheFill) {
    MissionRecord m;
    // The wing names "x" and "" are too short for squadron digits, and "zz" is an unknown country,
    // yet all three rows still appear and one of them is selected.
    m.Flights = {MakeFlight("x", "Yak-1"), MakeFlight("", "Il-2"), MakeFlight("zz0100", "La-5")};
    Show(m);
    EXPECT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_EQ(List()->selectedItems().size(), 1);
    EXPECT_GE(ctx.document.CurFlight(), 0);
    EXPECT_LT(ctx.document.CurFlight(), 3);
}

TEST_F(FlightsTest, CurrentFlightStaysInsideTheFlights) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "Yak-1")};
    // The current flight is set past the end before the mission is shown; both the fill and
    // PlaneChg keep it at the only flight there is.
    ctx.document.SetCurFlight(7);
    Show(m);
    EXPECT_EQ(ctx.document.CurFlight(), 0);
    pane->PlaneChg(false, 5, false);
    EXPECT_EQ(ctx.document.CurFlight(), 0);
}

TEST_F(FlightsTest, TheTopRowOfTheSortedListBecomesCurrent) {
    // Without table entries the sort key is "not " and the class.
    MissionRecord m;
    // The sort keys are "not I-16", "not La-5" and "not Yak-1", so the order is flights 1, 2, 0.
    m.Flights = {MakeFlight("r0100", "Yak-1"), MakeFlight("r0101", "I-16"),
                 MakeFlight("r0102", "La-5")};
    Show(m);
    EXPECT_EQ(RowOrder(), (QList<int>{1, 2, 0}));
    EXPECT_EQ(ctx.document.CurFlight(), 1);
    EXPECT_TRUE(RowOf(1)->isSelected());
}

TEST_F(FlightsTest, EveryHeaderClickTogglesTheOrder) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "Yak-1"), MakeFlight("r0101", "I-16"),
                 MakeFlight("r0102", "La-5")};
    Show(m);
    QHeaderView* header = List()->header();
    auto click = [&](int section) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    // The first click on the aircraft column reverses the default ascending order, giving Yak-1,
    // La-5, I-16.
    click(0);
    EXPECT_EQ(RowOrder(), (QList<int>{0, 2, 1}));
    click(0);
    EXPECT_EQ(RowOrder(), (QList<int>{1, 2, 0}));
    // Sq / Flt sorts on army, country and the index as text, again toggling: descending.
    click(2);
    // All three flights share army and country, so the index text decides, and "2" comes before
    // "1" before "0" when descending.
    EXPECT_EQ(RowOrder(), (QList<int>{2, 1, 0}));
}

TEST_F(FlightsTest, CtrlClickSwitchesToMultipleAndAPlainClickBack) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I-16"), MakeFlight("r0101", "La-5"),
                 MakeFlight("r0102", "Yak-1")};
    Show(m);
    ASSERT_EQ(ctx.document.CurFlight(), 0);
    const QString fuelShown = Panel().txtFuel->text();

    // The ctrl-clicked row becomes current; the frames are disabled and the fuel box keeps what it
    // showed.
    ClickRow(1, true);
    EXPECT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    EXPECT_EQ(pane->SelectedFlights(), (QList<int>{0, 1}));
    EXPECT_EQ(ctx.document.CurFlight(), 1);
    EXPECT_EQ(pane->ListWidgets().fraGroup->title(), "Multiple Select");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pane->Frame(i).fraPlane->isEnabled());
        EXPECT_FALSE(pane->Frame(i).img->isVisible());
    }
    EXPECT_EQ(Panel().txtFuel->text(), fuelShown);

    ClickRow(2);
    EXPECT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Single);
    EXPECT_EQ(pane->SelectedFlights(), (QList<int>{2}));
    EXPECT_EQ(ctx.document.CurFlight(), 2);
    EXPECT_TRUE(pane->Frame(0).fraPlane->isEnabled());
    // Changing the selection emits no changed() signal.
    EXPECT_EQ(modifiedSpy->count(), 0);
}

TEST_F(FlightsTest, DeselectingBackToOneRowEndsMultipleMode) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I-16"), MakeFlight("r0101", "La-5")};
    Show(m);
    ClickRow(1, true);
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    // When the selection drops back to one row, that remaining row, flight 0, becomes current
    // again.
    ClickRow(1, true);  // ctrl-click again takes the row out
    EXPECT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Single);
    EXPECT_EQ(ctx.document.CurFlight(), 0);
    EXPECT_TRUE(pane->Frame(0).fraPlane->isEnabled());
}

TEST_F(FlightsTest, KeyboardMovesTheCurrentFlightAndExtendsTheSelection) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I-16"), MakeFlight("r0101", "La-5"),
                 MakeFlight("r0102", "Yak-1")};
    Show(m);
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(ctx.document.CurFlight(), 1);
    // Shift+Down extends the selection, and a plain Up afterwards returns to a single selection.
    QTest::keyClick(List(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    EXPECT_EQ(ctx.document.CurFlight(), 2);
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Single);
    EXPECT_EQ(ctx.document.CurFlight(), 1);
}

TEST_F(FlightsTest, WaypointCaptionCountsTheRoute) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I-16"), MakeFlight("r0101", "La-5")};
    m.Flights[0].Waypoints = QList<WaypointRecord>(4);
    m.Flights[1].Waypoints.clear();
    Show(m);
    // Four waypoints give "(3)", the count less one; a flight with no waypoints shows no count.
    EXPECT_EQ(pane->ListWidgets().mnuAC[6]->text(), "Edit Waypoints (3)");
    ClickRow(1);
    EXPECT_EQ(pane->ListWidgets().mnuAC[6]->text(), "Edit Waypoints");
}

TEST_F(FlightsTest, PlayerMessageFollowsTheDisplay) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I-16")};
    Show(m);
    // This call shows the notice that the player selection was cleared, exactly once.
    pane->PlaneChg(true, 0, true);
    ASSERT_EQ(env.prompts.Texts().size(), 1);
    EXPECT_EQ(env.prompts.Texts()[0],
              "Player select was clear because of the plane change\ndon't forget to reset it.");
}

TEST_F(FlightsTest, AMissionWithoutFlightsShowsNone) {
    MissionRecord m;
    Show(m);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    // With no flights, the group frame is titled "None" and the fuel box is empty and disabled.
    EXPECT_EQ(pane->ListWidgets().fraGroup->title(), "None");
    EXPECT_EQ(Panel().txtFuel->text(), "");
    EXPECT_FALSE(Panel().txtFuel->isEnabled());
}
