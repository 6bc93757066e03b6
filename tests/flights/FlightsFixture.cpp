/*
 * Supplies flight records and a shown FlightsPane for the flights tests. Show installs one mission
 * as both the current array and its snapshot and loads it through PlaneChg. RowOrder and RowOf
 * read each list row's flight number from its UserRole text ("N flt"), and ClickRow clicks the row
 * found this way.
 */
#include "FlightsFixture.h"

#include <QTest>

// Each flight made here gets two default waypoints and LastWaypoint "1".
FlightRecord MakeFlight(const QString& wing, const QString& aircraftClass, const QString& planes,
                        const QString& skill) {
    FlightRecord f;
    f.WingName = wing;
    f.AircraftClass = aircraftClass;
    f.Planes = planes;
    f.Skill = skill;
    f.Fuel = "100";
    f.Weapons = "default";
    f.Waypoints = QList<WaypointRecord>(2);
    f.LastWaypoint = "1";
    return f;
}

// The pane is shown and sized before InitLists. The spy on modified is created last, so nothing
// emitted during setup is counted.
FlightsTest::FlightsTest() : ctx(env.Services()) {
    pane = std::make_unique<FlightsPane>(ctx);
    pane->resize(620, 640);
    pane->show();
    pane->InitLists();
    modifiedSpy = std::make_unique<QSignalSpy>(pane.get(), &FlightsPane::modified);
}

// The snapshot equals the array, so the mission starts unmodified. Loading is held true around
// PlaneChg, and the spy is cleared afterwards so only later changes are recorded.
void FlightsTest::Show(const MissionRecord& m) {
    ctx.missions.MissionArray = {m};
    ctx.missions.MissionArray[0].Loaded = true;
    ctx.missions.MissionSnapshot = ctx.missions.MissionArray;
    ctx.missions.CurMission = 0;
    ctx.missions.CurFlight = 0;
    ctx.Loading = true;
    pane->PlaneChg();
    ctx.Loading = false;
    modifiedSpy->clear();
}

QList<int> FlightsTest::RowOrder() const {
    QList<int> order;
    // section(' ', 0, 0) keeps the text before the first space, so "12 flt" gives 12.
    for (int r = 0; r < List()->topLevelItemCount(); ++r)
        order << List()->topLevelItem(r)->data(0, Qt::UserRole).toString().section(' ', 0, 0).toInt();
    return order;
}

QTreeWidgetItem* FlightsTest::RowOf(int flight) const {
    const QString key = QString("%1 flt").arg(flight);
    // Returns null when no row carries that flight; ClickRow expects the row to exist.
    for (int r = 0; r < List()->topLevelItemCount(); ++r)
        if (List()->topLevelItem(r)->data(0, Qt::UserRole).toString() == key) return List()->topLevelItem(r);
    return nullptr;
}

void FlightsTest::ClickRow(int flight, bool ctrl) {
    const QRect rect = List()->visualItemRect(RowOf(flight));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                      rect.center());
}
