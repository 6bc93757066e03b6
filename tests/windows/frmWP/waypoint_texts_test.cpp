// The grid's texts and the record writes of the waypoint editor, without a window.
#include <gtest/gtest.h>

#include "WpFixture.h"
#include "windows/frmWP/WaypointEdits.h"
#include "windows/frmWP/WaypointRows.h"

TEST(WaypointRows, CellsInBothUnits) {
    struct Case {
        WaypointRecord point;
        int index;
        bool metric;
        QStringList cells;
    };
    const QList<Case> cases = {
        // 10 km at 300 km/h: 2 minutes in either unit.
        {MakePoint("NORMFLY", "1000", "300", 1000), 1, true, {"1", "NORMFLY", "1000", "300", "10", "2", "No"}},
        {MakePoint("NORMFLY", "1000", "300", 1000), 1, false, {"1", "NORMFLY", "3281", "186", "6.21", "2", "No"}},
        // Fractions are dropped, not rounded: 15.99 km, 9.59 minutes.
        {MakePoint("GATTACK", "800", "100", 1599, "&1"), 3, true, {"3", "GATTACK", "800", "100", "15", "9", "Yes"}},
        // A speed of 0 gives 0 minutes, however long the leg.
        {MakePoint("TAKEOFF", "0", "0", 5000), 0, true, {"0", "TAKEOFF", "0", "0", "50", "0", "No"}},
        // The last point has no leg.
        {MakePoint("LANDING", "0", "0", 0), 5, false, {"5", "LANDING", "0", "0", "0", "0", "No"}},
        // Any flag other than exactly "&0" shows "Yes".
        {MakePoint("NORMFLY", "500", "250", 0, ""), 2, true, {"2", "NORMFLY", "500", "250", "0", "0", "Yes"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RowCells(c.point, c.index, c.metric), c.cells) << c.point.RawLine.toStdString();
}

TEST(WaypointRows, FrameCaptionDropsTheFlightNumber) {
    EXPECT_EQ(FrameCaption("I-16 Type 24", "r0100"), "I-16 Type 24 - r01");
    EXPECT_EQ(FrameCaption("Bf 109 F-4", "I_JG5200"), "Bf 109 F-4 - I JG52");
    EXPECT_EQ(FrameCaption("Bf 109 F-4", "r"), "Bf 109 F-4 - ");
}

TEST(WaypointRows, TypeItemsFollowTheRow) {
    using Items = std::array<bool, 4>;  // Take Off, Normal Fly, Ground Attack, Land
    EXPECT_EQ(TypeItemsEnabled(1, 4), (Items{true, true, true, false}));
    EXPECT_EQ(TypeItemsEnabled(4, 4), (Items{false, true, true, true}));
    EXPECT_EQ(TypeItemsEnabled(2, 4), (Items{false, true, true, false}));
    EXPECT_EQ(TypeItemsEnabled(0, 4), (Items{false, true, true, false}));
    EXPECT_EQ(TypeItemsEnabled(1, 1), (Items{false, true, true, true}));
}

TEST(WaypointEdits, StoredValueIsMetric) {
    struct Case {
        QString entered;
        int column;
        bool metric;
        QString stored;
    };
    const QList<Case> cases = {
        {"1500", kColAltitude, true, "1500"},   {"1500.5", kColAltitude, true, "1500.5"},
        {"1000", kColAltitude, false, "305"},   {"200", kColSpeed, false, "322"},
        {"", kColAltitude, true, ""},           {"1.2.3", kColSpeed, true, ""},
        {"-", kColAltitude, false, ""},         {"abc", kColSpeed, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredValue(c.entered, c.column, c.metric), c.stored) << c.entered.toStdString();
}

TEST(WaypointEdits, RangeWriteComparesWithTheBaseline) {
    const QList<WaypointRecord> baseline = {MakePoint("TAKEOFF", "0", "0", 100), MakePoint("NORMFLY", "500", "300", 100),
                                            MakePoint("LANDING", "0", "0", 0)};
    QList<WaypointRecord> route = baseline;

    BulkWrite same = WriteWaypointRange(route, &baseline, 1, 1, kColSpeed, "300");
    EXPECT_TRUE(same.completed);
    EXPECT_FALSE(same.differsFromBaseline);

    BulkWrite changed = WriteWaypointRange(route, &baseline, 0, 2, kColRadio, "&1");
    EXPECT_TRUE(changed.completed);
    EXPECT_TRUE(changed.differsFromBaseline);
    for (const WaypointRecord& p : route) EXPECT_EQ(p.RadioFlag, "&1");

    // A point that the baseline lacks counts as changed instead of failing.
    const QList<WaypointRecord> shorter = baseline.mid(0, 1);
    route = baseline;
    EXPECT_TRUE(WriteWaypointRange(route, &shorter, 2, 2, kColAltitude, "0").differsFromBaseline);
    EXPECT_TRUE(WriteWaypointRange(route, nullptr, 1, 1, kColAltitude, "500").differsFromBaseline);

    // A point past the route stops the write; the earlier points keep their new value.
    route = baseline;
    BulkWrite past = WriteWaypointRange(route, &baseline, 1, 3, kColAltitude, "900");
    EXPECT_FALSE(past.completed);
    EXPECT_EQ(past.failedIndex, 3);
    EXPECT_EQ(route[1].Altitude, "900");
    EXPECT_EQ(route[2].Altitude, "900");
}
