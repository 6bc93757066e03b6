// Text rules of the chooser: list lines, captions and the country lookups.
#include <gtest/gtest.h>

#include "ChooserFixture.h"
#include "windows/frmChgAC/ChooserText.h"

using namespace chgac;

TEST(ChooserText, PadJoinFillsToWidthOrJoinsWhenFull) {
    EXPECT_EQ(PadJoin("ab", "cd", 6), "ab  cd");
    EXPECT_EQ(PadJoin("abc", "def", 6), "abcdef");
    EXPECT_EQ(PadJoin("abcd", "efg", 6), "abcdefg");
}

TEST(ChooserText, PlaneLinePutsTheSideAtColumnForty) {
    const ReferenceTables t = ChooserTables();
    const QString flyable = PlaneLine(t, t.AircraftTable[2]);  // Bf-109G-6, flyable, Blue
    EXPECT_EQ(flyable, "Bf-109G-6 F" + QString(25, ' ') + "Blue");
    EXPECT_EQ(flyable.size(), 40);
    EXPECT_EQ(PlaneLine(t, t.AircraftTable[1]), "Pe-2 Series 84  " + QString(21, ' ') + "Red");
}

TEST(ChooserText, PlaneCaptionCutsAtTheFirstFiveBlanks) {
    EXPECT_EQ(PlaneCaption("Bf-109G-6 F" + QString(25, ' ') + "Blue"), "Bf-109G-6 F Selected");
    EXPECT_EQ(PlaneCaption("Pe-2 Series 84  " + QString(21, ' ') + "Red"),
              "Pe-2 Series 84 Selected");
    EXPECT_EQ(PlaneCaption("A name long enough to leave no gap FRed"),
              "A name long enough to leave no gap FRed Selected");
}

TEST(ChooserText, CountryLookups) {
    ReferenceTables t = ChooserTables();
    EXPECT_EQ(CountryNameByCode(t, "GB"), "Great Britain");
    EXPECT_EQ(CountryNameByCode(t, "xx"), "n");

    // The last row whose code or name matches wins; the mode picks the value.
    t.CountryTable.append(CountryRecord{"gb2", "great britain", "blue", "gbx"});
    EXPECT_EQ(CountryValue(t, "Great Britain", false), "blue");
    EXPECT_EQ(CountryValue(t, "GB", true), "gb");
    EXPECT_EQ(CountryValue(t, "Great Britain", true), "gbx");
    EXPECT_EQ(CountryValue(t, "Default", true), "");
    EXPECT_EQ(CountryValue(ReferenceTables{}, "Germany", false), "");
}

// A stationary line holds a country's code or its static code; countries that share a
// code are told apart by their static codes.
TEST(ChooserText, StationaryCountryFromTheLinesCode) {
    ReferenceTables t = ChooserTables();
    t.SquadronTable.append({"red", "usa", "USAAF", {}});
    t.SquadronTable.append({"red", "usa", "USMC", {}});
    t.CountryTable.append(CountryRecord{"usa", "USAAF", "red", "us"});
    t.CountryTable.append(CountryRecord{"usa", "USMC", "red", "um"});
    const struct {
        const char* code;
        const char* row;  // the squadron table's country; "" for none
    } cases[] = {
        {"us", "USAAF"},    {"um", "USMC"}, {"usa", "USAAF"},  // static codes, the shared code
        {"gb", "RAF"},                                         // named apart, found by code
        {"xx", "Atlantis"},                                    // only the squadron table has it
        {"xgbx", "RAF"},                                       // a code inside it
        {"null", ""},       {"DE", ""},                        // letter case counts
    };
    for (const auto& c : cases) {
        const int row = StationaryCountryRow(t, c.code);
        EXPECT_EQ(row < 0 ? QString() : t.SquadronTable[row].CountryName, c.row) << c.code;
    }
    EXPECT_EQ(StationaryCodeOf(t, "USMC", "USAAF"), "um");
    EXPECT_EQ(StationaryCodeOf(t, "RAF", "Great Britain"), "gb");
    EXPECT_EQ(StationaryCodeOf(t, "Default", "Default"), "");
}

// An army of no side is black, never the colour of the country above it.
TEST(ChooserText, ArmyColourIsBlackForEveryOtherValue) {
    EXPECT_EQ(ArmyColour("red"), QColor(255, 0, 0));
    EXPECT_EQ(ArmyColour("blue"), QColor(0, 0, 255));
    for (const char* army : {"white", "Red", "green", "z", ""})
        EXPECT_EQ(ArmyColour(army), Qt::black) << army;
}
