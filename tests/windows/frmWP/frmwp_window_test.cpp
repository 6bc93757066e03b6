// The waypoint editor's window: what it shows, the units, the type pop-up and closing.
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "WpFixture.h"
#include "mission/ChangeDetection.h"
#include "services/gui/Colors.h"

namespace {
QList<WaypointRecord> TwoPoints() {
    return {MakePoint("NORMFLY", "1000", "300", 1000), MakePoint("LANDING", "0", "0", 0)};
}
}  // namespace

TEST_F(WpTest, ShowsTheFixtureRouteOfTheCurrentFlight) {
    UseFixture("Coop_Smolensk.mis", 0);
    Open();
    EXPECT_EQ(window->windowTitle(), "ZEV");
    EXPECT_EQ(window->findChild<QGroupBox*>("fra")->title(), "I-16 Type 24 - r01");
    ASSERT_EQ(Grid().LastRow(), 6);
    QStringList types;
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(Grid().CellText(r, 1), QString::number(r - 1));
        types << Grid().CellText(r, 2);
    }
    EXPECT_EQ(types,
              QStringList({"TAKEOFF", "NORMFLY", "NORMFLY", "GATTACK", "NORMFLY", "LANDING"}));
    EXPECT_EQ(RowTexts(3).mid(2), QStringList({"1500", "320", "5", "1", "Yes"}));
    EXPECT_EQ(RowTexts(6).mid(4), QStringList({"0", "0", "No"}));
    EXPECT_EQ(Grid().horizontalHeaderItem(2)->text(), "Alt [meters]");
    EXPECT_FALSE(Button(0).isEnabled());
    EXPECT_TRUE(Option(0).isChecked());
    // Only altitude and speed take typing.
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(Grid().ColumnEditable(c), c == 3 || c == 4) << c;
    EXPECT_EQ(window->height(), 525);
}

TEST_F(WpTest, UnitsChangeTheViewOnly) {
    UseFlights({Flight(TwoPoints())});
    Open();
    const QList<WaypointRecord> before = Route();
    EXPECT_EQ(RowTexts(1), QStringList({"0", "NORMFLY", "1000", "300", "10", "2", "No"}));
    QTest::mouseClick(&Option(1), Qt::LeftButton);
    EXPECT_FALSE(window->MetricUnits());
    EXPECT_EQ(RowTexts(1), QStringList({"0", "NORMFLY", "3281", "186", "6.21", "2", "No"}));
    EXPECT_EQ(Grid().horizontalHeaderItem(2)->text(), "Alt   [feet]");
    EXPECT_EQ(Grid().horizontalHeaderItem(4)->text(), "Dist. [miles]");
    QTest::mouseClick(&Option(0), Qt::LeftButton);
    EXPECT_EQ(RowTexts(1).mid(2, 2), QStringList({"1000", "300"}));
    EXPECT_EQ(Route(), before);
}

TEST_F(WpTest, ClosingStoresUnitsAndPositionForTheNextShowing) {
    UseFlights({Flight(TwoPoints())});
    Open();
    QTest::mouseClick(&Option(1), Qt::LeftButton);
    window->move(40, 60);
    QTest::mouseClick(&Button(1), Qt::LeftButton);  // Exit
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(env.settings.Get("WPMetric"), "False");
    EXPECT_EQ(env.settings.Get("frmWPLeft"), QString::number(window->x()));

    Open();
    EXPECT_TRUE(Option(1).isChecked());
    EXPECT_EQ(Grid().CellText(1, 3), "3281");
    QTest::mouseClick(&Option(0), Qt::LeftButton);
    window->findChild<QAction*>("mnuMain1")->trigger();  // File > Exit
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(env.settings.Get("WPMetric"), "True");

    Open();
    QTest::mouseClick(&Option(1), Qt::LeftButton);
    window->close();  // the close box
    EXPECT_EQ(env.settings.Get("WPMetric"), "False");
}

TEST_F(WpTest, TypePopUpOffersTakeOffFirstAndLandLast) {
    UseFlights(
        {Flight({MakePoint("TAKEOFF", "0", "0", 100), MakePoint("NORMFLY", "500", "300", 100),
                 MakePoint("NORMFLY", "500", "300", 0)})});
    Open();
    auto enabled = [this] {
        QList<bool> on;
        for (int k = 0; k < 4; ++k)
            on << window->findChild<QAction*>(QString("mnuPop1_%1").arg(k))->isEnabled();
        return on;
    };
    Grid().SetCurrentCell(1, 2);
    EXPECT_EQ(enabled(), QList<bool>({true, true, true, false}));
    Grid().SetCurrentCell(2, 5);
    EXPECT_EQ(enabled(), QList<bool>({false, true, true, false}));
    Grid().SetCurrentCell(3, 2);
    EXPECT_EQ(enabled(), QList<bool>({false, true, true, true}));

    // A right click on the last type cell shows the pop-up; "Land" writes the type.
    Click(3, 2, Qt::RightButton);
    auto* pop = window->findChild<QMenu*>("mnuPop");
    EXPECT_TRUE(pop->isVisible());
    window->findChild<QAction*>("mnuPop1_3")->trigger();
    pop->hide();
    EXPECT_EQ(Route()[2].WpType, "LANDING");
    EXPECT_EQ(Route()[2].Altitude, "500");
    EXPECT_EQ(Grid().CellText(3, 2), "LANDING");
    EXPECT_FALSE(Button(0).isEnabled());
    // The type is part of the comparison: applied as the caller does, the mission differs.
    ctx.document.ReplaceRoute(ctx.document.CurFlight(), window->Route());
    EXPECT_TRUE(IsMissionModified(ctx.document.State(), 0));
}

TEST_F(WpTest, TypePopUpNeedsOneRow) {
    UseFlights(
        {Flight({MakePoint("TAKEOFF", "0", "0", 100), MakePoint("NORMFLY", "500", "300", 0)})});
    Open();
    auto* pop = window->findChild<QMenu*>("mnuPop");
    SelectRows(2, 1, 2);
    Click(2, 2, Qt::RightButton);
    EXPECT_FALSE(pop->isVisible());
    Click(1, 7, Qt::RightButton);  // a single radio-silence cell
    EXPECT_FALSE(pop->isVisible());
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}

TEST_F(WpTest, OpensWithoutARoute) {
    FlightRecord none = Flight({});
    none.LastWaypoint.clear();
    UseFlights({none});
    Open();
    EXPECT_EQ(Grid().LastRow(), 0);
    window->grd_MouseUp(2, 0, 5, 5);
    window->mnuPop1_Click(0);
    EXPECT_TRUE(env.prompts.Records().isEmpty());

    // A current flight that does not exist shows the header alone too.
    ctx.document.SetCurFlight(3);
    Open();
    EXPECT_EQ(Grid().LastRow(), 0);
    EXPECT_EQ(window->findChild<QGroupBox*>("fra")->title(), "Edit");
}

TEST_F(WpTest, GridTakesTheUserColours) {
    ctx.UserForeColor = 0x0000FF;  // red
    ctx.UserBackColor = 0xC0FFFF;  // light yellow
    UseFlights({Flight(TwoPoints())});
    Open();
    EXPECT_EQ(Grid().palette().color(QPalette::Base), ColorFromRef(0xC0FFFF));
    EXPECT_EQ(Grid().item(0, 2)->background().color(), ColorFromRef(0xC0FFFF));
    EXPECT_EQ(Grid().item(1, 6)->foreground().color(), ColorFromRef(0x0000FF));
}

// A point's type is shown as the file writes it, whole: the numbered kinds of later
// versions (TAKEOFF_005, LANDING_102) were cut to "TAKEOFF_…" by a column sized for its
// header.
TEST_F(WpTest, TheTypeColumnShowsNumberedTypesWhole) {
    UseFlights({Flight({MakePoint("TAKEOFF_005", "0", "0", 100),
                        MakePoint("NORMFLY_404", "1500", "350", 100),
                        MakePoint("LANDING_102", "0", "0", 0)})});
    Open();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Grid().CellText(r, 2),
                  QStringList({"TAKEOFF_005", "NORMFLY_404", "LANDING_102"})[r - 1]);
    // Each cell fits its column: the view would elide what does not.
    EXPECT_GE(Grid().columnWidth(1), Grid().ContentWidth(2));
    // Both unit views.
    Option(1).click();
    EXPECT_GE(Grid().columnWidth(1), Grid().ContentWidth(2));
}

// A mission shown read-only: the route can be looked at, nothing edited, nothing applied.
TEST_F(WpTest, ViewOnlyShowsTheRouteAndEditsNothing) {
    UseFlights({Flight(TwoPoints())});
    frmWP& w = Open();
    w.SetViewOnly(true);
    const QList<WaypointRecord> before = Route();
    EXPECT_TRUE(Button(0).isHidden());
    EXPECT_EQ(w.windowTitle(), "ZEV - read-only");
    EXPECT_EQ(Grid().editTriggers(), QAbstractItemView::NoEditTriggers);
    Click(1, 7);                    // the radio toggle
    Click(1, 2, Qt::RightButton);   // the type pop-up
    w.grd_AfterEdit(1, 3, "2000");  // an edit that reached the window all the same
    w.mnuPop1_Click(0);
    SelectRows(3, 1, 2);
    w.ApplyToSelection();
    EXPECT_EQ(Route(), before);
    EXPECT_EQ(RowTexts(1)[6], "No");
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}
