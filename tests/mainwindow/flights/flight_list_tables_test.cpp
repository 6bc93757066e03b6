// The flight list against reference tables: colours, flags, tooltips, sort keys and
// the tests on the selected aircraft.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>

#include "FlightsFixture.h"
#include "widgets/FlagIcons.h"

class FlightListTables : public FlightsTest {
protected:
    FlightListTables() { UseSmallTables(); }
};

// A row's colour is its own flight's side; a flight without one is neutral black, never
// the colour of the row filled before it.
TEST_F(FlightListTables, RowsTakeTheirOwnArmysColourOnly) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_JG5400", "BF_109G6"),  // blue
                 MakeFlight("qq0100", "BF_109G6"),    // unknown regiment: black
                 MakeFlight("r0100", "I_16TYPE24"),   // red
                 MakeFlight("I_JG540", "BF_109G6"),   // one digit short: "I_JG5" is unknown
                 MakeFlight("nn0100", "I_16TYPE24"),  // white: black
                 MakeFlight("r0101", "XP_99")};       // not in the aircraft table: grey
    Show(m);
    const QColor expected[] = {Qt::blue,  Qt::black, Qt::red,
                               Qt::black, Qt::black, QColor(128, 128, 128)};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(RowOf(i)->foreground(c).color(), expected[i])
                << "flight " << i << " column " << c;
}

TEST_F(FlightListTables, TooltipsAndFlags) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24"), MakeFlight("r0200", "I_16TYPE24"),
                 MakeFlight("r0101", "XP_99"), MakeFlight("xx0100", "I_16TYPE24"),
                 MakeFlight("qq0100", "I_16TYPE24")};
    Show(m);
    EXPECT_EQ(RowOf(0)->toolTip(0), "Right click for menu options");
    EXPECT_EQ(RowOf(0)->toolTip(1), "1st Fighter Regiment");
    EXPECT_EQ(RowOf(1)->toolTip(1), "r02");  // no user data: the group itself
    const QString notSupported =
        "Installed game does not support this aircraft right click to change it.";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(RowOf(2)->toolTip(c), notSupported);
    EXPECT_FALSE(RowOf(0)->icon(0).isNull());
    EXPECT_EQ(RowOf(0)->icon(0).pixmap(16, 12).toImage(),
              FlagIcon("USSR").pixmap(16, 12).toImage());
    // "Atlantis" has no flag of its own: the neutral one. An unknown regiment: "None".
    auto image = [](const QIcon& icon) { return icon.pixmap(16, 12).toImage(); };
    EXPECT_EQ(image(RowOf(3)->icon(0)), image(FlagIcon("Neutral")));
    EXPECT_EQ(image(RowOf(4)->icon(0)), image(FlagIcon("None")));
}

TEST_F(FlightListTables, EveryFlagKeyHasAnImage) {
    ASSERT_EQ(FlagKeys().size(), 22);
    for (const QString& key : FlagKeys()) EXPECT_FALSE(FlagIcon(key).isNull()) << key.toStdString();
    EXPECT_NE(FlagIcon("nl").pixmap(16, 12).toImage(), FlagIcon("NL").pixmap(16, 12).toImage());
}

TEST_F(FlightListTables, SortKeysOrderByArmyThenAircraftAndIndexAsText) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "LAGG_3SERIES29"), MakeFlight("I_JG5400", "BF_109G6"),
                 MakeFlight("r0101", "I_16TYPE24")};
    for (int i = 0; i < 9; ++i)
        m.Flights << MakeFlight(QString("r02%1").arg(i % 4) + "0", "I_16TYPE24");
    Show(m);
    EXPECT_EQ(RowOf(0)->text(3), "red LaGG-3");
    EXPECT_EQ(RowOf(1)->text(4), "blue de1");
    EXPECT_EQ(RowOf(10)->text(4), "red ru10");
    // "blue" sorts before "red"; within red, I-16 before LaGG-3.
    EXPECT_EQ(RowOrder().first(), 1);
    EXPECT_EQ(RowOrder().last(), 0);
    EXPECT_EQ(ctx.document.CurFlight(), 1);
    // A refill leaves flight 0's class in the weapons list's tag until a flight is shown.
    EXPECT_EQ(pane->WeaponsTag(), "Bf-109G-6");
    pane->LoadPlaneList(-1);
    EXPECT_EQ(pane->WeaponsTag(), "LAGG_3SERIES29");
}

TEST_F(FlightListTables, SameAircraftIsASubstringTestOnTheFirstSelectedRow) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_JG5400", "BF_109G6"), MakeFlight("I_JG5401", "BF_109G6AS")};
    Show(m);
    ASSERT_EQ(RowOrder(), (QList<int>{0, 1}));
    ClickRow(1, true);
    EXPECT_TRUE(pane->SelectedSameAircraft());
    EXPECT_TRUE(Panel().cboWeap->isEnabled());
    EXPECT_TRUE(pane->ListWidgets().mnuAC[1]->property("allowed").toBool());

    // With the /AS row first the test fails: "Bf-109G-6" does not contain "Bf-109G-6/AS".
    ClickRow(0);
    QHeaderView* header = List()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, header->height() / 2));
    ASSERT_EQ(RowOrder(), (QList<int>{1, 0}));
    ClickRow(1, true);
    EXPECT_FALSE(pane->SelectedSameAircraft());
    EXPECT_FALSE(Panel().cboWeap->isEnabled());
    EXPECT_FALSE(pane->ListWidgets().mnuAC[1]->property("allowed").toBool());
}

TEST_F(FlightListTables, MultipleSelectionOfANonFlyableAircraftDisablesAIOnly) {
    MissionRecord m;
    m.Flights = {MakeFlight("I_StG200", "JU_87B2"), MakeFlight("I_JG5400", "BF_109G6")};
    Show(m);
    ClickRow(1);
    EXPECT_TRUE(Panel().chkAI->isEnabled());
    ClickRow(0, true);
    EXPECT_FALSE(Panel().chkAI->isEnabled());
    EXPECT_FALSE(pane->ListWidgets().mnuAC[4]->property("allowed").toBool());
    EXPECT_FALSE(pane->ListWidgets().mnuAC[6]->property("allowed").toBool());
    ClickRow(1);
    EXPECT_TRUE(pane->ListWidgets().mnuAC[4]->property("allowed").toBool());
}
