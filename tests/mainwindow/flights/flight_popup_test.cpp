// The flight pop-up's commands run from the pane, with the windows they open replaced.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include "FlightsFixture.h"

// Fixture for the list pop-up. Item(i) is action i of mnuAC; the tests use 0 to change aircraft, 2
// for markings, 4 to duplicate, 5 to remove, 6 to edit waypoints and 8 to copy.
class FlightPopup : public FlightsTest {
protected:
    FlightPopup() { UseSmallTables(); }
    QAction* Item(int i) const { return pane->ListWidgets().mnuAC[i]; }
};

// The chooser is handed the focus row's class, its army (set just below to "1") and its wing name.
// The returned text "LaGG-3     Red" resolves to LAGG_3SERIES29, and regiment "r02" gives wing
// r0200. The row text keeps only the part before the run of spaces.
TEST_F(FlightPopup, ChangeAircraftOpensTheChooserForTheFocusRowAndShowsTheResult) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24"), MakeFlight("r0101", "I_16TYPE24")};
    m.Flights[1].FlightArmy = "1";
    m.Player = "r0101";
    m.PlayerNum = "0";
    Show(m);
    ClickRow(1);
    QStringList asked;
    pane->SetFlightWindows(
        {.ChooseAircraft = [&](const QString& plane, const QString& army, const QString& squadron) {
            asked = {plane, army, squadron};
            return AircraftChoice{"LaGG-3     Red", "r02", "1", true};
        }});
    Item(0)->trigger();
    EXPECT_EQ(asked, (QStringList{"I_16TYPE24", "1", "r0101"}));
    EXPECT_EQ(FlightAt(1).WingName, "r0200");
    EXPECT_EQ(FlightAt(1).AircraftClass, "LAGG_3SERIES29");
    EXPECT_EQ(RowOf(1)->text(0), "LaGG-3");
    EXPECT_TRUE(RowOf(1)->isSelected());
    EXPECT_EQ(ctx.document.CurFlight(), 1);
    // The changed flight was r0101, the player, so the player is cleared, the status text empties
    // and one notice is shown.
    EXPECT_TRUE(Mission().Player.isEmpty());
    EXPECT_TRUE(pane->PlayerStatusText().isEmpty());
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].text,
              "Player select was clear because of the plane change\ndon't forget to reset it.");
    EXPECT_TRUE(updateOn);

    // Closing the chooser without applying changes nothing and says nothing.
    env.prompts.Clear();
    const MissionRecord before = Mission();
    // A choice whose text is "Cancel" applies nothing: the mission stays equal to the copy taken
    // before, and no prompt is shown.
    pane->SetFlightWindows({.ChooseAircraft = [](const QString&, const QString&, const QString&) {
        return AircraftChoice{"Cancel", "", "", true};
    }});
    Item(0)->trigger();
    EXPECT_EQ(Mission(), before);
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}

// The markings item starts checked. Turning it off writes "0" to NumberOn for flight 0's three
// planes only: slot 3, past its plane count, and flight 1 are untouched. The snapshot still holds
// "", and each frame's box shows red text.
TEST_F(FlightPopup, MarkingsOnSwitchesEverySelectedPlaneAndCountsAsAnEdit) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "3"), MakeFlight("r0101", "I_16TYPE24", "2")};
    Show(m);
    ASSERT_TRUE(Item(2)->isChecked());
    Item(2)->trigger();
    EXPECT_FALSE(Item(2)->isChecked());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(FlightAt(0).Slots[p].NumberOn, "0");
        EXPECT_EQ(ctx.document.State().MissionSnapshot[0].Flights[0].Slots[p].NumberOn,
                  "");  // baseline kept
        EXPECT_FALSE(pane->Frame(p).chkMark->isChecked());
        EXPECT_EQ(flights::ForeRef(pane->Frame(p).chkMark),
                  flights::kRed);  // default skin, markings off
    }
    EXPECT_EQ(FlightAt(0).Slots[3].NumberOn, "");
    EXPECT_EQ(FlightAt(1).Slots[0].NumberOn, "");
    EXPECT_EQ(modifiedSpy->count(), 1);
    EXPECT_TRUE(updateOn);
    // Switched back, the mission is as read again.
    Item(2)->trigger();
    EXPECT_EQ(FlightAt(0).Slots[0].NumberOn, "");
    EXPECT_FALSE(updateOn);
}

// Rows 0 and 2 are selected. "No" to "Are you sure?" keeps all four flights. "Yes" removes them,
// and the second remaining flight (index 1, r0103) becomes the one on show, with the group frame
// titled "LaGG-3".
TEST_F(FlightPopup, RemoveAsksThenDropsTheSelectedFlightsAndShowsTheSecond) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24"), MakeFlight("r0101", "I_16TYPE24"),
                 MakeFlight("r0102", "I_16TYPE24"), MakeFlight("r0103", "LAGG_3SERIES29")};
    Show(m);
    ClickRow(0);
    ClickRow(2, true);
    env.prompts.QueueAnswer(MsgAnswer::No);
    Item(5)->trigger();
    EXPECT_EQ(Mission().Flights.size(), 4);
    EXPECT_EQ(env.prompts.Records().last().text, "Are you sure?");
    EXPECT_EQ(env.prompts.Records().last().buttons, MsgButtons::YesNo);

    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Item(5)->trigger();
    ASSERT_EQ(Mission().Flights.size(), 2);
    EXPECT_EQ(FlightAt(1).WingName, "r0103");
    EXPECT_EQ(ctx.document.CurFlight(), 1);
    EXPECT_TRUE(RowOf(1)->isSelected());
    EXPECT_EQ(pane->ListWidgets().fraGroup->title(), "LaGG-3");
    EXPECT_TRUE(updateOn);

    // Removing the rest leaves an empty list and no flight on show.
    List()->selectAll();
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Item(5)->trigger();
    EXPECT_TRUE(Mission().Flights.isEmpty());
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(pane->ListWidgets().fraGroup->title(), "None");
}

// The dialog gets the aircraft's display name and a maximum of 15 copies: the regiment's 16 wing
// names minus r0100, which is taken. The first answer, with its first field true, takes nothing,
// not even the steps.
TEST_F(FlightPopup, DuplicateGroupsTakesTheDialogsStepsAndShowsTheCopies) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24")};
    Show(m);
    QString asked;
    int most = -1;
    pane->SetFlightWindows({.DuplicateDialog = [&](const QString& type, int maxCopies) {
        asked = type;
        most = maxCopies;
        return DuplicateChoice{true, 3, 50, 100, 10};
    }});
    Item(4)->trigger();
    EXPECT_EQ(asked, "I-16 Type 24");
    EXPECT_EQ(most, 15);  // the free wing names of regiment r01
    EXPECT_EQ(Mission().Flights.size(), 1);
    EXPECT_EQ(pane->DupSteps().Distance, 0);
    EXPECT_EQ(modifiedSpy->count(), 0);

    // Zero copies still stores the steps: altitude 50, distance 100, landing speed 10. That counts
    // as one edit even though no flight is added.
    pane->SetFlightWindows({.DuplicateDialog = [](const QString&, int) {
        return DuplicateChoice{false, 0, 50, 100, 10};
    }});
    Item(4)->trigger();
    EXPECT_EQ(Mission().Flights.size(), 1);
    EXPECT_EQ(pane->DupSteps().Distance, 100);
    EXPECT_EQ(pane->DupSteps().Altitude, 50);
    EXPECT_EQ(pane->DupSteps().LandingSpeed, 10);
    EXPECT_EQ(modifiedSpy->count(), 1);

    // Two copies take the next free names r0101 and r0102, which makes three rows.
    pane->SetFlightWindows({.DuplicateDialog = [](const QString&, int) {
        return DuplicateChoice{false, 2, 0, 0, 0};
    }});
    Item(4)->trigger();
    EXPECT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_EQ(FlightAt(2).WingName, "r0102");
    EXPECT_TRUE(updateOn);
}

// A wing name of a regiment code and one digit (611IAP0): the dialog offers the sixteen
// names of the regiment 611IA, and the copies take them (it used to offer none).
TEST_F(FlightPopup, DuplicateGroupsOfAnOddWingNameOfferTheRegimentsNames) {
    // The fixture's wing 611IAP0 is read as regiment 611IA, so the dialog offers 16 names. The two
    // copies are appended after the five flights already there, as 611IA00 and 611IA01.
    ShowFixture("odd_wings.mis");
    ClickRow(1);
    ASSERT_EQ(FlightAt(1).WingName, "611IAP0");
    int most = -1;
    pane->SetFlightWindows({.DuplicateDialog = [&](const QString&, int maxCopies) {
        most = maxCopies;
        return DuplicateChoice{false, 2, 0, 0, 0};
    }});
    Item(4)->trigger();
    EXPECT_EQ(most, 16);
    ASSERT_EQ(Mission().Flights.size(), 7);
    EXPECT_EQ(FlightAt(5).WingName, "611IA00");
    EXPECT_EQ(FlightAt(6).WingName, "611IA01");
    EXPECT_TRUE(updateOn);
}

TEST_F(FlightPopup, EditWaypointsRunsTheEditorThenChecksForChanges) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24"), MakeFlight("r0101", "I_16TYPE24")};
    Show(m);
    EXPECT_EQ(Item(6)->text(), "Edit Waypoints (1)");
    // The replaced editor changes the second route point's altitude through ReplaceRoute. The
    // pane's check afterwards must raise exactly one modified signal.
    pane->SetFlightWindows({.EditWaypoints = [this](bool) {
        // An editor and its caller: the edited route goes through the document.
        QList<WaypointRecord> route = FlightAt(ctx.document.CurFlight()).Waypoints;
        route[1].Altitude = "2000";
        ctx.document.ReplaceRoute(ctx.document.CurFlight(), route);
    }});
    Item(6)->trigger();
    EXPECT_EQ(modifiedSpy->count(), 1);
    EXPECT_TRUE(updateOn);

    // With two rows selected, editing waypoints and duplicating are disabled, while removing stays
    // enabled.
    ClickRow(0);
    ClickRow(1, true);
    EXPECT_FALSE(Item(6)->isEnabled());
    EXPECT_FALSE(Item(4)->isEnabled());
    EXPECT_TRUE(Item(5)->isEnabled());
}

// Flight 1 has no waypoints and no last waypoint, so its text must end at the weapons line with no
// _Way section. Lines end in CRLF, and keys are indented two spaces.
TEST_F(FlightPopup, CopySelectedPutsTheFlightsInFileFormOnTheClipboard) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1"),
                 MakeFlight("r0101", "LAGG_3SERIES29", "1")};
    m.Flights[1].Waypoints = {};
    m.Flights[1].LastWaypoint = "";
    Show(m);
    List()->selectAll();
    Item(8)->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("[r0100]\r\n  Planes 1\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("[r0100_Way]\r\n"));
    EXPECT_TRUE(
        text.endsWith("[r0101]\r\n  Planes 1\r\n  Skill 1\r\n  Class air.LAGG_3SERIES29\r\n"
                      "  Fuel 100\r\n  weapons default\r\n"));
}

// The program's own windows behind the commands: each opens modally and its answer counts.
TEST_F(FlightPopup, TheProgramsWindowsAnswerTheCommands) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24")};
    Show(m);
    pane->SetFlightWindows(RealFlightWindows(ctx, pane.get()));
    QStringList shown;
    auto answer = [&shown](const char* button) {
        QTimer::singleShot(0, [&shown, button] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            shown << w->objectName();
            if (auto* b = w->findChild<QPushButton*>(button))
                b->click();
            else
                w->close();
        });
    };
    const MissionRecord before = Mission();
    answer("cmd_1");  // the chooser's "Cancel"
    Item(0)->trigger();
    EXPECT_EQ(Mission(), before);
    answer("cmd_1");  // the dialog's "Apply": one copy, steps of 10
    Item(4)->trigger();
    EXPECT_EQ(Mission().Flights.size(), 2);
    EXPECT_EQ(pane->DupSteps().Distance, 10);
    answer("none");
    // Cleared so that only the waypoint editor's effect is measured.
    modifiedSpy->clear();
    Item(6)->trigger();
    // Closed without an edit: the route it hands back changes nothing.
    EXPECT_EQ(modifiedSpy->count(), 0);
    // The modal windows must appear in command order: aircraft chooser, duplicate dialog, waypoint
    // editor.
    EXPECT_EQ(shown, (QStringList{"frmChgAC", "frmWPEdit", "frmWP"}));
}
