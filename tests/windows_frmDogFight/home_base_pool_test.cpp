// The home-base rules without the window: the worked example of three pool rows, classes
// the pool lacks, and the colour table.
#include <gtest/gtest.h>

#include "windows/frmDogFight/HomeBasePool.h"

using namespace homebases;

namespace {

// A and B start in "R" with false and C in "R" with true. With an empty base list, ShowBaseRows
// puts A and B at the base and leaves C in reserve, and it moves A's location to "A".
QList<DogfightRecord> Pool() {
    return {{"A", "A_CLASS", "R", false}, {"B", "B_CLASS", "R", false}, {"C", "C_CLASS", "R", true}};
}

}  // namespace

TEST(HomeBasePool, WorkedExampleMovesTheReserveAircraftInAndOut) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    BaseRows rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.AtBase, QStringList({"A", "B"}));
    EXPECT_EQ(rows.Reserve, QStringList({"C"}));
    EXPECT_EQ(pool[0].Location, "A");
    EXPECT_EQ(pool[2].Location, "R");

    // Moving C to the base appends its class to the base list, so the set is no longer the
    // default.
    MoveSelected(pool, base, {"C"}, "A");
    EXPECT_EQ(base.AircraftList, QStringList({"A_CLASS", "B_CLASS", "C_CLASS"}));
    rows = ShowBaseRows(pool, base);
    EXPECT_FALSE(IsDefaultAircraftSet(pool, rows.AtBase));

    MoveSelected(pool, base, {"C"}, "R");
    EXPECT_EQ(base.AircraftList, QStringList({"A_CLASS", "B_CLASS"}));
    rows = ShowBaseRows(pool, base);
    EXPECT_TRUE(IsDefaultAircraftSet(pool, rows.AtBase));
}

// Classes match without regard to case, and base rows follow the list's order. MarkPoolAircraft
// returns the pool name and sets its location, or returns "" when no class matches.
TEST(HomeBasePool, ListedClassesMatchThePoolIgnoringLetterCase) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    base.AircraftList = {"c_class", "A_CLASS"};
    const BaseRows rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.AtBase, QStringList({"C", "A"}));  // in the list's order
    EXPECT_EQ(rows.Reserve, QStringList({"B"}));
    EXPECT_EQ(MarkPoolAircraft(pool, "b_Class", "A"), "B");
    EXPECT_EQ(pool[1].Location, "A");
    EXPECT_EQ(MarkPoolAircraft(pool, "NONE", "A"), "");
}

// P_39N has no pool row, so it is shown under its class name. A_CLASS and B_CLASS are listed ahead
// of it after A moves in.
TEST(HomeBasePool, AClassThePoolLacksStaysUntilItsOwnRowIsMoved) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    base.AircraftList = {"P_39N", "B_CLASS"};
    BaseRows rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.AtBase, QStringList({"P_39N", "B"}));

    MoveSelected(pool, base, {"A"}, "A");  // from the reserve
    EXPECT_EQ(base.AircraftList, QStringList({"A_CLASS", "B_CLASS", "P_39N"}));
    rows = ShowBaseRows(pool, base);
    EXPECT_FALSE(IsDefaultAircraftSet(pool, rows.AtBase));

    MoveSelected(pool, base, {"P_39N"}, "R");
    EXPECT_EQ(base.AircraftList, QStringList({"A_CLASS", "B_CLASS"}));
}

// An emptied base list brings the default rows A and B back into view.
TEST(HomeBasePool, MovingEveryAircraftOutLeavesTheDefaultSet) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    base.AircraftList = {"A_CLASS", "C_CLASS"};
    ShowBaseRows(pool, base);
    MoveSelected(pool, base, {"A", "C"}, "R");
    EXPECT_TRUE(base.AircraftList.isEmpty());
    EXPECT_EQ(ShowBaseRows(pool, base).AtBase, QStringList({"A", "B"}));
}

TEST(HomeBasePool, DefaultSetNeedsAPoolWithFlyableRows) {
    EXPECT_FALSE(IsDefaultAircraftSet({}, {}));
    QList<DogfightRecord> reserveOnly{{"C", "C_CLASS", "R", true}};
    EXPECT_FALSE(IsDefaultAircraftSet(reserveOnly, {}));
    // The same rows in another order are not the default set.
    EXPECT_FALSE(IsDefaultAircraftSet(Pool(), {"B", "A"}));  // order counts
}

TEST(HomeBasePool, ArmyColoursAndNames) {
    EXPECT_EQ(ArmyNames().size(), kArmyCount);
    EXPECT_EQ(ArmyNames()[0], "None");
    EXPECT_EQ(ArmyNames()[14], "Turquoise");
    EXPECT_EQ(ArmyNames()[16], "Salad");
    const struct {
        int army;
        ColorRef colour;
    } cases[] = {{0, 0x8000000F}, {1, 0x0000C0}, {2, 0xC00000}, {10, 0x0C8059},
                 {13, 0x1A65E7},  {16, 0x408040}, {17, 0},      {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(ArmyColor(c.army), c.colour) << c.army;
}
