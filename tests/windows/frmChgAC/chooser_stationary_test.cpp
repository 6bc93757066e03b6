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

TEST_F(ChooserTest, StationaryUnknownCodeSelectsNothingAndApplyKeepsTheCode) {
    Open("Yak-9", "static", "null");
    EXPECT_EQ(SelectedNodeText(), "");
    EXPECT_EQ(SquadronCaption(), "Default");
    QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(win->SelPlane(), "Yak-9");
    EXPECT_EQ(win->SelSide(), "null");
    EXPECT_TRUE(win->KeptCountry());
    EXPECT_FALSE(win->isVisible());
}

// A line holding a static code that differs from the country's code (USAAF parks as
// "us") shows its country; a new type alone keeps the code as written, another country
// gives that country's own static code.
TEST_F(ChooserTest, StationaryStaticCodeSelectsItsCountryAndIsKept) {
    ctx.tables.SquadronTable.append({"red", "usa", "USAAF", {}});
    ctx.tables.SquadronTable.append({"red", "usa", "USMC", {}});
    ctx.tables.CountryTable.append(CountryRecord{"usa", "USAAF", "red", "us"});
    ctx.tables.CountryTable.append(CountryRecord{"usa", "USMC", "red", "um"});
    const struct {
        const char* code;
        const char* click;  // the country node clicked; "" for none
        const char* side;
        bool kept;
    } cases[] = {
        {"us", "", "us", true},      {"us", "USAAF", "us", true},  {"usa", "", "usa", true},
        {"us", "USMC", "um", false}, {"um", "USAAF", "us", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.click);
        Open("Yak-9", "Static", c.code);
        EXPECT_EQ(SelectedNodeText(), c.code == QString("um") ? "USMC" : "USAAF");
        EXPECT_EQ(SquadronCaption(), SelectedNodeText());
        if (*c.click) ClickNode(c.click);
        ClickRow(2);
        QTest::mouseClick(ApplyButton(), Qt::LeftButton);
        EXPECT_EQ(win->SelPlane(), "Bf-109G-6");
        EXPECT_EQ(win->SelSide(), c.side);
        EXPECT_EQ(win->KeptCountry(), c.kept);
    }
}

TEST_F(ChooserTest, StationaryCodeFoundOnlyAsSubstringSelectsThatCountry) {
    // "gb" is no squadron-table code exactly, but "xgbx" holds it.
    Open("Yak-9", "static", "xgbx");
    EXPECT_EQ(SelectedNodeText(), "RAF");
}
