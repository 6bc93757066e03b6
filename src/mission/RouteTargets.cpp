#include "mission/RouteTargets.h"

#include "mission/LinePatterns.h"
#include "services/Numbers.h"

namespace {
// Type, x, y, altitude and speed come first; a target can only follow them.
constexpr int kFirstTargetToken = 5;

// A point line cut into its indentation, its tokens (split at single blanks, as the
// builder writes them back) and what trails them.
struct PointTokens {
    QString lead, trail;
    QStringList tokens;

    explicit PointTokens(const QString& raw) {
        const QStringView trimmed = TrimBlanks(raw);
        const qsizetype start = trimmed.isEmpty() ? 0 : trimmed.data() - raw.data();
        lead = raw.left(start);
        trail = raw.mid(start + trimmed.size());
        tokens = trimmed.toString().split(u' ');
    }
    QString Line() const { return lead + tokens.join(u' ') + trail; }

    // Index of the first token after the speed that is one of wings; -1 when none.
    int Target(const QStringList& wings) const {
        for (int t = kFirstTargetToken; t < tokens.size(); ++t)
            if (!tokens[t].isEmpty() && wings.contains(tokens[t])) return t;
        return -1;
    }
};

bool AimsAt(const FlightRecord& flight, const QStringList& wings) {
    for (const WaypointRecord& point : flight.Waypoints)
        if (PointTokens(point.RawLine).Target(wings) >= 0) return true;
    return false;
}
}  // namespace

QStringList FlightsAimingAt(const MissionRecord& mission, const QStringList& wings,
                            const QList<int>& skip) {
    QStringList result;
    for (int i = 0; i < mission.Flights.size(); ++i) {
        const FlightRecord& flight = mission.Flights[i];
        if (!skip.contains(i) && AimsAt(flight, wings) && !result.contains(flight.WingName))
            result << flight.WingName;
    }
    return result;
}

void RenameRouteTargets(MissionRecord& mission, const QString& from, const QString& to) {
    if (from.isEmpty() || from == to) return;
    for (FlightRecord& flight : mission.Flights) {
        for (WaypointRecord& point : flight.Waypoints) {
            PointTokens line(point.RawLine);
            const int t = line.Target({from});
            if (t < 0) continue;
            line.tokens[t] = to;
            point.RawLine = line.Line();
        }
    }
}

QStringList DropRouteTargets(MissionRecord& mission, const QStringList& wings) {
    QStringList result;
    for (FlightRecord& flight : mission.Flights) {
        bool dropped = false;
        for (WaypointRecord& point : flight.Waypoints) {
            PointTokens line(point.RawLine);
            const int t = line.Target(wings);
            if (t < 0) continue;
            // The target's point number goes with it.
            const int count = t + 1 < line.tokens.size() && IsNumeric(line.tokens[t + 1]) ? 2 : 1;
            line.tokens.remove(t, count);
            point.RawLine = line.Line();
            dropped = true;
        }
        if (dropped && !result.contains(flight.WingName)) result << flight.WingName;
    }
    return result;
}
