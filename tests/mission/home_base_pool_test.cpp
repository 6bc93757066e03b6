// The home-base rules without the window: the worked example of three pool rows, entries
// matched by their aircraft name, aircraft the pool lacks, and the colour table.
#include <gtest/gtest.h>

#include "mission/HomeBasePool.h"

using namespace homebases;

namespace {

QList<DogfightRecord> Pool() {
    return {{"A", "A-1", "R", false}, {"B", "B-1", "R", false}, {"C", "C-1", "R", true}};
}

QStringList Texts(const QList<DogfightRecord>& pool, const QList<int>& rows) {
    QStringList texts;
    for (int row : rows) texts << pool[row].DisplayName;
    return texts;
}

}  // namespace

TEST(HomeBasePool, WorkedExampleMovesTheReserveAircraftInAndOut) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    BaseRows rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.AtBase, QList<int>({0, 1}));
    EXPECT_EQ(rows.Reserve, QList<int>({2}));
    EXPECT_EQ(pool[0].Location, "A");
    EXPECT_EQ(pool[2].Location, "R");

    MoveSelected(pool, base, {2}, "A");
    EXPECT_EQ(base.AircraftList, QStringList({"A-1", "B-1", "C-1"}));
    rows = ShowBaseRows(pool, base);
    EXPECT_FALSE(IsDefaultAircraftSet(pool, rows.AtBase));

    MoveSelected(pool, base, {2}, "R");
    EXPECT_EQ(base.AircraftList, QStringList({"A-1", "B-1"}));
    rows = ShowBaseRows(pool, base);
    EXPECT_TRUE(IsDefaultAircraftSet(pool, rows.AtBase));
}

TEST(HomeBasePool, EntriesMatchByTheirAircraftNameAndKeepTheirLines) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    // The game writes a count and load-outs after the name, and more on "+" lines.
    base.AircraftList = {"c-1 2 default 2xBombs", "+ 4xRockets", "A-1"};
    const BaseRows rows = ShowBaseRows(pool, base);
    EXPECT_EQ(Texts(pool, rows.AtBase), QStringList({"C", "A"}));  // in the list's order
    EXPECT_EQ(Texts(pool, rows.Reserve), QStringList({"B"}));
    EXPECT_EQ(pool.size(), 3);

    // B from the reserve: the entries listed keep their place, B follows them.
    MoveSelected(pool, base, {1}, "A");
    EXPECT_EQ(base.AircraftList,
              QStringList({"c-1 2 default 2xBombs", "+ 4xRockets", "A-1", "B-1"}));
    MoveSelected(pool, base, {1}, "R");  // and back: the list as it was
    EXPECT_EQ(base.AircraftList, QStringList({"c-1 2 default 2xBombs", "+ 4xRockets", "A-1"}));
    MoveSelected(pool, base, {2}, "R");  // C leaves with its "+" line
    EXPECT_EQ(base.AircraftList, QStringList({"A-1"}));

    EXPECT_EQ(MarkPoolAircraft(pool, "b-1", "R"), "B");
    EXPECT_EQ(pool[1].Location, "R");
    EXPECT_EQ(MarkPoolAircraft(pool, "NONE", "A"), "");
    EXPECT_EQ(EntryAircraft("Bf-109G-6_Late 0"), "Bf-109G-6_Late");
}

TEST(HomeBasePool, AnAircraftThePoolLacksMovesLikeAnyOther) {
    QList<DogfightRecord> pool = Pool();
    // Its name equals another row's display name: the rows stay apart all the same.
    BornPlaceRecord base;
    base.AircraftList = {"A 4", "B-1"};
    BornPlaceRecord other;
    other.AircraftList = {"Z-9"};
    AddUnlistedAircraft(pool, {base, other});
    ASSERT_EQ(pool.size(), 5);
    EXPECT_EQ(pool[3].DisplayName, "A");
    EXPECT_EQ(pool[3].MissionName, "A");
    EXPECT_TRUE(pool[3].Reserve);  // never part of the default set

    BaseRows rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.AtBase, QList<int>({3, 1}));
    EXPECT_EQ(rows.Reserve, QList<int>({0, 2, 4}));
    MoveSelected(pool, base, {3}, "R");  // the unlisted one leaves ...
    EXPECT_EQ(base.AircraftList, QStringList({"B-1"}));
    rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.Reserve, QList<int>({0, 2, 3, 4}));  // ... into the reserve, once
    MoveSelected(pool, base, {0}, "A");                 // the pool's "A" comes in: shown once
    rows = ShowBaseRows(pool, base);
    EXPECT_EQ(rows.AtBase, QList<int>({1, 0}));
    EXPECT_EQ(base.AircraftList, QStringList({"B-1", "A-1"}));
    MoveSelected(pool, base, {3}, "A");  // and back, by its name
    EXPECT_EQ(base.AircraftList, QStringList({"B-1", "A-1", "A"}));
}

TEST(HomeBasePool, MovingEveryAircraftOutLeavesTheDefaultSet) {
    QList<DogfightRecord> pool = Pool();
    BornPlaceRecord base;
    base.AircraftList = {"A-1", "C-1"};
    ShowBaseRows(pool, base);
    MoveSelected(pool, base, {0, 2}, "R");
    EXPECT_TRUE(base.AircraftList.isEmpty());
    EXPECT_EQ(ShowBaseRows(pool, base).AtBase, QList<int>({0, 1}));
}

TEST(HomeBasePool, DefaultSetNeedsAPoolWithFlyableRows) {
    EXPECT_FALSE(IsDefaultAircraftSet({}, {}));
    QList<DogfightRecord> reserveOnly{{"C", "C-1", "R", true}};
    EXPECT_FALSE(IsDefaultAircraftSet(reserveOnly, {}));
    EXPECT_FALSE(IsDefaultAircraftSet(Pool(), {1, 0}));  // order counts
    EXPECT_TRUE(IsDefaultAircraftSet(Pool(), {0, 1}));
}

TEST(HomeBasePool, ArmyColoursAndNames) {
    EXPECT_EQ(ArmyNames().size(), kArmyCount);
    EXPECT_EQ(ArmyNames()[0], "None");
    EXPECT_EQ(ArmyNames()[14], "Turquoise");
    EXPECT_EQ(ArmyNames()[16], "Salad");
    const struct {
        int army;
        ColorRef colour;
    } cases[] = {{0, 0x8000000F}, {1, 0x0000C0},  {2, 0xC00000}, {10, 0x0C8059},
                 {13, 0x1A65E7},  {16, 0x408040}, {17, 0},       {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(ArmyColor(c.army), c.colour) << c.army;
}
