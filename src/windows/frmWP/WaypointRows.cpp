/*
 * Derives the texts that the waypoint editor shows for one WaypointRecord, plus its frame caption
 * and which type-menu items are enabled. RowCells assembles the per-column helpers in grid order.
 */
#include "windows/frmWP/WaypointRows.h"

#include <cmath>

#include "services/Numbers.h"
#include "services/Units.h"

namespace {
// The whole-number part: the largest whole number not above the value.
QString WholePart(double value) { return NumberToText(std::floor(value)); }
}  // namespace

QString RadioText(const QString& radioFlag) {
    return radioFlag == QLatin1String("&0") ? QStringLiteral("No") : QStringLiteral("Yes");
}

QString LegMinutes(const WaypointRecord& point) {
    const double speed = Val(point.Speed);
    // LegLength is in tens of metres. For example, 10000 (100 km) at 300 km/h gives 10000 * 0.6 /
    // 300 = 20 minutes.
    const double minutes = speed != 0 ? point.LegLength * 0.6 / speed : 0;
    return WholePart(minutes);
}

QStringList RowCells(const WaypointRecord& point, int index, bool metric) {
    QStringList cells{QString::number(index), point.WpType};
    if (metric) {
        // The metric distance is LegLength / 100, floored to whole km: 12345 gives 123.
        cells << point.Altitude << point.Speed << WholePart(point.LegLength / 100);
    } else {
        cells << MetersToFeet(point.Altitude) << KmToMiles(point.Speed)
              << DecametersToMiles(NumberToText(point.LegLength));
    }
    cells << LegMinutes(point) << RadioText(point.RadioFlag);
    return cells;
}

QString FrameCaption(const QString& planeName, const QString& wingName) {
    QString group = wingName;
    group.replace('_', ' ');
    group.chop(2);  // a name shorter than two characters leaves nothing
    return planeName + " - " + group;
}

std::array<bool, 4> TypeItemsEnabled(int row, int lastRow) {
    std::array<bool, 4> on{true, true, true, true};
    // The checks run in order, so a later one wins. With a single row (row 1 = lastRow) the
    // landing rule leaves {false, true, true, true}. With row 0 the last rule applies, unless
    // lastRow is also 0.
    if (row == 1) on = {true, true, true, false};
    if (row == lastRow) on = {false, true, true, true};
    if (row != 1 && row < lastRow) on = {false, true, true, false};
    return on;
}
