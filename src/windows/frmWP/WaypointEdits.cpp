/*
 * Turns the waypoint editor's typed entries into the text its records store, and writes that text
 * into a route. StoredValue and RangeProblem judge an entry in the unit the user types.
 * EditedField maps a grid column to a WaypointRecord field through one member-pointer table.
 * WriteWaypointField and WriteWaypointRange both store through that mapping, so a single-cell edit
 * and a bulk edit reach the same three fields.
 */
#include "windows/frmWP/WaypointEdits.h"

#include <cmath>

#include "services/NumberRange.h"
#include "services/Numbers.h"
#include "services/Units.h"
#include "windows/frmWP/WaypointRows.h"

bool ReadsAsNumber(const QString& text) { return IsNumeric(text); }

namespace {
const char* UnitWord(int column, bool metric) {
    return column == kColAltitude ? (metric ? "meters" : "feet") : (metric ? "Kph" : "Mph");
}
}  // namespace

QString StoredValue(const QString& entered, int column, bool metric) {
    if (!ReadsAsNumber(entered)) return {};
    if (metric) return entered;
    return column == kColAltitude ? FeetToMeters(entered) : MilesToKm(entered);
}

QString RangeProblem(const QString& entered, int column, bool metric) {
    // Only altitude and speed have ranges; an entry in any other column is never refused here.
    if (column != kColAltitude && column != kColSpeed) return {};
    // The fields' ranges in the unit the user types (feet and mph rounded down).
    const FieldRange range =
        column == kColAltitude
            ? (metric ? kAltitudeRange : FieldRange{0, std::floor(kAltitudeRange.High / 0.3048)})
            : (metric ? kSpeedRange : FieldRange{0, std::floor(kSpeedRange.High / 1.609344)});
    // Worked example: if kAltitudeRange.High were 1000 metres, the feet range would be 0 to
    // floor(1000 / 0.3048) = 3280, so 3281 typed in feet is refused. The imperial low end is 0
    // whatever the metric low end is.
    if (NumberIn(entered, range)) return {};
    return TypedRefusal(
        column == kColAltitude ? QStringLiteral("Altitude") : QStringLiteral("Speed"), entered,
        RangeMessage(range, QLatin1String(UnitWord(column, metric))));
}

QString RadioFlagFor(const QString& cellText) {
    return cellText == QLatin1String("Yes") ? QStringLiteral("&1") : QStringLiteral("&0");
}

QString ToggledRadioText(const QString& cellText) {
    return cellText == QLatin1String("Yes") ? QStringLiteral("No") : QStringLiteral("Yes");
}

namespace {
// One pointer-to-member table serves both the const and the non-const EditedField. Null means the
// column has no stored field: index, type, distance or minutes.
QString WaypointRecord::*FieldOf(int column) {
    switch (column) {
        case kColAltitude:
            return &WaypointRecord::Altitude;
        case kColSpeed:
            return &WaypointRecord::Speed;
        case kColRadio:
            return &WaypointRecord::RadioFlag;
        default:
            return nullptr;
    }
}
}  // namespace

QString* EditedField(WaypointRecord& point, int column) {
    QString WaypointRecord::*field = FieldOf(column);
    return field ? &(point.*field) : nullptr;
}

const QString* EditedField(const WaypointRecord& point, int column) {
    QString WaypointRecord::*field = FieldOf(column);
    return field ? &(point.*field) : nullptr;
}

bool WriteWaypointField(QList<WaypointRecord>& route, int index, int column, const QString& value) {
    if (index < 0 || index >= route.size()) return false;
    QString* field = EditedField(route[index], column);
    if (!field) return false;
    *field = value;
    return true;
}

QString BulkPromptText(int column, bool metric) {
    return QStringLiteral("Enter a new numeric value in ") +
           QLatin1String(UnitWord(column, metric));
}

BulkWrite WriteWaypointRange(QList<WaypointRecord>& route, const QList<WaypointRecord>* baseline,
                             int first, int last, int column, const QString& value) {
    BulkWrite result;
    // When first > last the loop writes nothing and the result still reports completed, with no
    // difference from the baseline.
    for (int i = first; i <= last; ++i) {
        // A failure stops the run at once. Waypoints before i keep the value already written, none
        // after i are touched, and completed stays false.
        if (!WriteWaypointField(route, i, column, value)) {
            result.failedIndex = i;
            return result;
        }
        // No baseline, or a baseline shorter than i, gives null here, and null counts as a change.
        // For example, with a 3-point baseline, a write at index 4 sets differsFromBaseline.
        const QString* before =
            baseline && i < baseline->size() ? EditedField(baseline->at(i), column) : nullptr;
        // The comparison is of exact text, so "1000" and "1000.0" count as different.
        if (!before || *before != value) result.differsFromBaseline = true;
    }
    result.completed = true;
    return result;
}
