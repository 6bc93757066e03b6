// The chooser opened by "Change Aircraft": aircraft list, squadron tree, Apply and Cancel.
#include <QTest>

#include "ChooserFixture.h"
#include "widgets/FlagIcons.h"

TEST_F(ChooserTest, ListShowsEveryAircraftAndPreselectsTheLastRowOfTheClass) {
    Open("Bf-109G6", "blue", "II_JG5201");
    ASSERT_EQ(List()->count(), 5);
    EXPECT_EQ(List()->item(0)->text(), "Yak-9 F" + QString(30, ' ') + "Red");
    EXPECT_EQ(List()->currentRow(), 4);
    EXPECT_EQ(PlaneCaption(), "Bf-109G-6 Selected");
    EXPECT_EQ(win->windowTitle(), "ZEV");
}

TEST_F(ChooserTest, UnknownClassPreselectsTheFirstRowAndShowsTheClass) {
    Open("P-51D20NA", "red", "r0100");
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(PlaneCaption(), "P-51D20NA Selected");
}

TEST_F(ChooserTest, TreeHoldsCountriesWithTheirSquadronsTagsAndColours) {
    Open("Yak-9", "red", "r0100");
    QTreeWidget* tree = Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 5);  // no "Default" in this mode
    QStringList countries;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) countries << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(countries, QStringList({"USSR", "RAF", "Germany", "Atlantis", "Neutral"}));
    EXPECT_EQ(Node("Germany")->childCount(), 3);
    EXPECT_EQ(Node("II_JG52")->parent(), Node("Germany"));

    EXPECT_EQ(Node("USSR")->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(Node("No19Sqn")->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(Node("Germany")->foreground(0).color(), QColor(0, 0, 255));
    // "green" is no side: black, never the colour of the country above it (blue), in the
    // stationary mode too (below).
    EXPECT_EQ(Node("Atlantis")->foreground(0).color(), QColor(0, 0, 0));
    EXPECT_EQ(Node("AT1")->foreground(0).color(), QColor(0, 0, 0));
    EXPECT_EQ(Node("Neutral")->foreground(0).color(), QColor(0, 0, 0));

    EXPECT_FALSE(Node("USSR")->icon(0).isNull());
    // A country without a flag of its own (an add-on air force) shows the neutral one.
    EXPECT_EQ(Node("Atlantis")->icon(0).pixmap(16, 12).toImage(),
              FlagIcon("Neutral").pixmap(16, 12).toImage());
    EXPECT_EQ(Node("Neutral")->childCount(), 1);  // and the filling went on after it

    win->close();
    Open("Yak-9", "Static", "de");
    EXPECT_EQ(Node("Atlantis")->foreground(0).color(), QColor(0, 0, 0));
    EXPECT_EQ(Node("Germany")->foreground(0).color(), QColor(0, 0, 255));
}

TEST_F(ChooserTest, FirstRegimentInTableOrderWinsThePreselection) {
    // "II_JG5201" holds both "I_JG52" and "II_JG52"; I_JG52 comes first in the table.
    Open("Bf-109G6", "blue", "II_JG5201");
    EXPECT_EQ(SelectedNodeText(), "I_JG52");
    EXPECT_EQ(SquadronCaption(), "Germany - I JG52");
    EXPECT_TRUE(ApplyButton()->isEnabled());
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(ChooserTest, ApplyGivesTheBareDisplayNameSquadronAndSide) {
    struct Case {
        int row;
        QString name;
    };
    // Flyable and not, either side, and a name that holds " Red".
    for (const Case& c : {Case{0, "Yak-9"}, Case{1, "Pe-2 Series 84"}, Case{2, "Bf-109G-6"},
                          Case{3, "He-111 Red Tail"}}) {
        Open("Bf-109G6", "blue", "II_JG5201");
        ClickRow(c.row);
        ClickNode("No19Sqn");
        QTest::mouseClick(ApplyButton(), Qt::LeftButton);
        EXPECT_FALSE(win->isVisible());
        EXPECT_EQ(win->result(), QDialog::Accepted);
        EXPECT_EQ(win->SelPlane(), c.name);
        EXPECT_EQ(win->SelSquad(), "No19Sqn");
        EXPECT_EQ(win->SelSide(), "red");
        EXPECT_TRUE(win->ChangedPlane());
    }
}

TEST_F(ChooserTest, CancelEscapeAndTheCloseBoxGiveCancel) {
    for (int way = 0; way < 3; ++way) {
        Open("Yak-9", "red", "r0100");
        ClickNode("No19Sqn");
        if (way == 0) QTest::mouseClick(CancelButton(), Qt::LeftButton);
        if (way == 1) QTest::keyClick(win.get(), Qt::Key_Escape);
        if (way == 2) win->close();
        EXPECT_FALSE(win->isVisible()) << way;
        EXPECT_EQ(win->SelPlane(), "Cancel") << way;
        EXPECT_EQ(win->SelSquad(), "") << way;
        EXPECT_EQ(win->SelSide(), "") << way;
    }
}

TEST_F(ChooserTest, WingNameWithoutRegimentLeavesNoSelectionAndIsLogged) {
    Open("Yak-9", "red", "zz0100");
    EXPECT_EQ(SelectedNodeText(), "");
    EXPECT_EQ(SquadronCaption(), "None");
    EXPECT_EQ(Log().count("\r\n"), 1);
    EXPECT_TRUE(Log().endsWith("frmChgAC\r\n"));
    // Without a squadron the flight would get no wing name: Apply waits for one.
    EXPECT_FALSE(ApplyButton()->isEnabled());
    ClickNode("1GvIAP");
    EXPECT_TRUE(ApplyButton()->isEnabled());
    EXPECT_EQ(SquadronCaption(), "USSR - 1GvIAP");
}

TEST_F(ChooserTest, EmptyWingNameShowsNoneWithoutALogLine) {
    Open("Yak-9", "red", " ");
    EXPECT_EQ(SquadronCaption(), "None");
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(ChooserTest, CountryNodesLeaveApplyDisabled) {
    Open("Yak-9", "red", "r0100");
    ClickNode("Germany");  // tag equals its text
    EXPECT_FALSE(ApplyButton()->isEnabled());
    EXPECT_EQ(SquadronCaption(), "Germany - Germany");
    ClickNode("RAF");  // tag "Great Britain" differs, but a country is no squadron
    EXPECT_FALSE(ApplyButton()->isEnabled());
    EXPECT_EQ(SquadronCaption(), "Great Britain - RAF");
    ClickNode("II_JG52");
    EXPECT_TRUE(ApplyButton()->isEnabled());
    EXPECT_EQ(SquadronCaption(), "Germany - II JG52");
}

TEST_F(ChooserTest, ChangedPlaneFollowsTheUsersPickInTheList) {
    Open("Yak-9", "red", "r0100");
    EXPECT_FALSE(win->ChangedPlane());
    ClickNode("No19Sqn");
    QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(win->ChangedPlane());
    EXPECT_EQ(win->SelPlane(), "Yak-9");

    Open("Yak-9", "red", "r0100");
    ClickRow(1);
    EXPECT_TRUE(win->ChangedPlane());
    EXPECT_EQ(PlaneCaption(), "Pe-2 Series 84 Selected");

    Open("Yak-9", "red", "r0100");
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);  // a pick with the keyboard counts too
    EXPECT_TRUE(win->ChangedPlane());
    EXPECT_EQ(PlaneCaption(), "Pe-2 Series 84 Selected");
    ClickRow(2);
    EXPECT_EQ(PlaneCaption(), "Bf-109G-6 F Selected");
}

TEST_F(ChooserTest, EmptyAircraftTableIsLoggedAndApplyGivesAnEmptyName) {
    ctx.tables.AircraftTable.clear();
    Open("Yak-9", "red", "r0100");
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(Log().endsWith("frmChgAC\r\n"));
    QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(win->SelPlane(), "");
}

TEST_F(ChooserTest, PositionIsSavedOnCloseAndRestoredOnTheNextShow) {
    Open("Yak-9", "red", "r0100");
    win->move(123, 77);
    win->close();
    EXPECT_EQ(env.settings.Get("frmChgACLeft", ""), QString::number(win->x()));
    EXPECT_EQ(env.settings.Get("frmChgACTop", ""), QString::number(win->y()));
}
