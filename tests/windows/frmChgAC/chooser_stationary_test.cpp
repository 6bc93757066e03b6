// The chooser opened by the stationary-aircraft editor: countries only, plus "Default".
#include <QTest>

#include "ChooserFixture.h"

TEST_F(ChooserTest, StationaryTreeHoldsCountriesAndDefault) {
    win = std::make_unique<frmChgAC>(ctx);
    win->SetPlane("Yak-9");  // the stationary editor's order: plane, squadron, army
    win->SetSquadron("de");
    win->SetArmy("STATIC");
    win->show();
    ASSERT_EQ(Tree()->topLevelItemCount(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tree()->topLevelItem(i)->childCount(), 0);
    QTreeWidgetItem* last = Tree()->topLevelItem(5);
    EXPECT_EQ(last->text(0), "Default");
    EXPECT_EQ(last->foreground(0).color(), QColor(0, 0, 0));
    EXPECT_EQ(SelectedNodeText(), "Germany");
    EXPECT_EQ(SquadronCaption(), "Germany");
    EXPECT_TRUE(ApplyButton()->isEnabled());
}

TEST_F(ChooserTest, StationaryApplyGivesTheStaticCodeAndNoSquadron) {
    Open("Yak-9", "Static", "de");
    ClickNode("RAF");
    EXPECT_EQ(SquadronCaption(), "RAF");
    ClickRow(2);
    QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(win->SelPlane(), "Bf-109G-6");
    EXPECT_EQ(win->SelSide(), "gb");  // the RAF's country "Great Britain" writes "gb"
    EXPECT_EQ(win->SelSquad(), "");
}

TEST_F(ChooserTest, StationaryDefaultNodeGivesNoCode) {
    Open("Yak-9", "static", "ru");
    EXPECT_EQ(SelectedNodeText(), "USSR");
    ClickNode("Default");
    EXPECT_EQ(SquadronCaption(), "Default");
    QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(win->SelSide(), "");
}

TEST_F(ChooserTest, StationaryUnknownCodeSelectsNothingAndApplyKeepsTheSide) {
    Open("Yak-9", "static", "null");
    EXPECT_EQ(SelectedNodeText(), "");
    EXPECT_EQ(SquadronCaption(), "Default");
    QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(win->SelPlane(), "Yak-9");
    EXPECT_EQ(win->SelSide(), "");
    EXPECT_FALSE(win->isVisible());
}

TEST_F(ChooserTest, StationaryCodeFoundOnlyAsSubstringSelectsThatCountry) {
    // "gb" is no squadron-table code exactly, but "xgbx" holds it.
    Open("Yak-9", "static", "xgbx");
    EXPECT_EQ(SelectedNodeText(), "RAF");
}
