// A mission file with many flights, read by the mission reader and shown with the
// shipped tables and the demo game's paint schemes.
#include <QTest>

#include "FlightsFixture.h"
#include "InputKit.h"
#include "mission/ChangeDetection.h"

using namespace flights;

class FixtureMission : public FlightsTest {
protected:
    // The shipped tables must be loaded before the fixture is read, because the reader's map
    // lookup and the panel both read ctx.tables and GamePath.
    FixtureMission() {
        UseShippedTables();
        ShowFixture("many_flights.mis");
    }
    // Showing changes nothing: every flight equals its baseline, text for text.
    void ExpectUnchanged() {
        // Compares each flight to its baseline with ==, then the player, the document's modified
        // test and the "Update" state.
        const QList<FlightRecord>& base = ctx.document.State().MissionSnapshot[0].Flights;
        ASSERT_EQ(Mission().Flights.size(), base.size());
        for (int i = 0; i < base.size(); ++i) EXPECT_EQ(FlightAt(i), base[i]) << "flight " << i;
        EXPECT_EQ(Mission().Player, ctx.document.State().MissionSnapshot[0].Player);
        EXPECT_FALSE(IsMissionModified(ctx.document.State(), 0));
        EXPECT_FALSE(updateOn);
    }
};

TEST_F(FixtureMission, ListsEveryFlightWithItsSide) {
    // The file holds nine flights; flight 8's class, XP_99, is not in the shipped tables, so its
    // row is grey.
    ASSERT_EQ(List()->topLevelItemCount(), 9);
    EXPECT_EQ(RowOf(0)->text(0), "I-16 Type 24 1939");
    EXPECT_EQ(RowOf(0)->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(RowOf(4)->text(0), "Bf 109 G-6 1943");
    EXPECT_EQ(RowOf(4)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(RowOf(8)->foreground(0).color(), QColor(128, 128, 128));  // XP_99
    EXPECT_EQ(RowOf(2)->text(1), "1GvIAP");
    EXPECT_EQ(RowOf(2)->text(2), "02 / 01");
    // After the fill, the top row of the sorted list is both current and selected.
    const int top = RowOrder().first();
    EXPECT_EQ(ctx.document.CurFlight(), top);
    EXPECT_TRUE(RowOf(top)->isSelected());
}

TEST_F(FixtureMission, SelectingEachFlightInTurnChangesNoRecord) {
    // Two passes, so that each flight is shown again after all the others and still writes nothing
    // back.
    for (int pass = 0; pass < 2; ++pass) {
        for (int flight : RowOrder()) {
            ClickRow(flight);
            EXPECT_EQ(ctx.document.CurFlight(), flight);
        }
    }
    ExpectUnchanged();
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Home);
    // Home followed by one Down for every further row ends on the last row.
    for (int r = 1; r < List()->topLevelItemCount(); ++r) QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(ctx.document.CurFlight(), RowOrder().last());
    ExpectUnchanged();
}

TEST_F(FixtureMission, PlanesShowTheirFilesFromTheGameFolder) {
    ClickRow(4);  // I_JG5413, Bf-109G-6: skin2 Winter_White.bmp, skin3 missing_skin.bmp
    EXPECT_EQ(pane->Frame(2).cboAPSkin->currentText(), "winter_white");
    // Plane 3's skin file is missing from the game folder, so its label is marked red; plane 2's
    // is found and marked blue.
    EXPECT_EQ(ForeRef(pane->Frame(2).lbl2), kBlue);
    EXPECT_EQ(ForeRef(pane->Frame(3).lbl2), kRed);
    ClickRow(0);  // r0100: the player's flight, plane 2
    EXPECT_EQ(pane->Frame(0).cboAPSkin->currentText(), "VVS_green");
    EXPECT_EQ(pane->Frame(1).cboPSkin->currentText(), "pilot_winter");
    EXPECT_TRUE(pane->Frame(1).chkPlayer->isChecked());
    EXPECT_EQ(pane->PlayerStatusText(), "Group r0100 Plane 2");
    ClickRow(6);  // 8AF_056FG_61FS00, P-47D-10 of the USAAF: nose art
    EXPECT_EQ(pane->Frame(0).cboPNoseArt->currentText(), "Lucky_Lady");
    EXPECT_TRUE(pane->Frame(0).cboPNoseArt->isEnabled());
}

TEST_F(FixtureMission, AnEditLightsUpdateAndUndoingItPutsItOut) {
    ClickRow(0);
    // Item 3 stores "3"; choosing item 2 stores "2" again, which matches the baseline, so the
    // mission counts as unmodified and "Update" goes off.
    ChooseItem(Panel().cboSkill, 3);
    EXPECT_EQ(FlightAt(0).Skill, "3");
    EXPECT_TRUE(updateOn);
    EXPECT_TRUE(Mission().IsModified);
    ChooseItem(Panel().cboSkill, 2);
    EXPECT_FALSE(updateOn);
    EXPECT_FALSE(Mission().IsModified);
}
