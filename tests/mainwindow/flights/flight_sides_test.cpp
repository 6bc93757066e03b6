// Every flight row shows its own side, with the shipped tables: over the real missions of
// the shared corpus and a mission whose wing names are one digit short, no row takes the
// colour of another.
#include "FlightsFixture.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "widgets/FlagIcons.h"

class FlightSides : public FlightsTest {
protected:
    FlightSides() { UseShippedTables(); }

    // The colour a flight's own regiment and aircraft give its row.
    QColor OwnColour(const FlightRecord& f) const {
        if (!IsKnownAircraft(ctx.tables, f.AircraftClass)) return QColor(128, 128, 128);
        const QString army = GetColorByGroup(ctx.tables, f.WingName);
        return army == "red" ? QColor(Qt::red) : army == "blue" ? QColor(Qt::blue) : Qt::black;
    }
    void ExpectOwnColours(const std::string& mission) {
        ASSERT_EQ(List()->topLevelItemCount(), Mission().Flights.size()) << mission;
        for (int i = 0; i < Mission().Flights.size(); ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(RowOf(i)->foreground(c).color(), OwnColour(FlightAt(i)))
                    << mission << " " << FlightAt(i).WingName.toStdString() << " column " << c;
    }
    static QImage Image(const QIcon& icon) { return icon.pixmap(16, 12).toImage(); }
};

TEST_F(FlightSides, WingsOfNoKnownRegimentShowNoSideAndNoFlag) {
    ShowFixture("odd_wings.mis");
    ExpectOwnColours("odd_wings.mis");
    // 611IAP0: the game takes "611IA" as the regiment, which is none.
    for (int i : {1, 2}) {
        EXPECT_EQ(RowOf(i)->foreground(0).color(), QColor(Qt::black)) << i;
        EXPECT_EQ(Image(RowOf(i)->icon(0)), Image(FlagIcon("None"))) << i;
    }
    EXPECT_EQ(RowOf(0)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(RowOf(3)->foreground(0).color(), QColor(Qt::red));
    // A regiment of an add-on air force: its side, and the neutral flag.
    EXPECT_EQ(RowOf(4)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(Image(RowOf(4)->icon(0)), Image(FlagIcon("Neutral")));
}

TEST_F(FlightSides, EveryFlightOfARealMissionShowsItsOwnSide) {
    const QStringList corpus = CorpusMissions();
    if (corpus.isEmpty()) GTEST_SKIP() << "no corpus of real missions beside the checkout";
    int flights = 0;
    for (const QString& path : corpus) {
        ShowMissionFile(path);
        ExpectOwnColours(path.toStdString());
        for (const FlightRecord& f : Mission().Flights) {
            const QString army = GetColorByGroup(ctx.tables, f.WingName);
            EXPECT_TRUE(army == "red" || army == "blue") << f.WingName.toStdString();
            ++flights;
        }
    }
    EXPECT_GT(flights, 20);
}
