#include "mission/DuplicateGroups.h"

#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "services/ErrorLog.h"
#include "services/Numbers.h"
#include "services/reference/AircraftTable.h"

namespace {
MissionRecord* Current(QList<MissionRecord>& list, int index) {
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

// Route lines split at every single blank: two blanks in a row give an empty token.
QList<QStringView> Tokens(const QString& line) { return SplitTokens(TrimBlanks(line)); }

// A single-precision number as text: at most 7 significant digits, no exponent.
QString SingleText(float value) {
    return NumberToText(QString::number(double(value), 'g', 7).toDouble());
}
}  // namespace

bool WingNameExists(const MissionRecord& mission, const QString& name) {
    for (const FlightRecord& f : mission.Flights)
        if (f.WingName == name) return true;
    return false;
}

std::optional<QString> UniqueWingName(const MissionRecord& mission, QString& name) {
    name = TrimBlanks(name).toString();
    qsizetype width = 0;
    while (width < name.size() && name[name.size() - 1 - width] >= u'0' &&
           name[name.size() - 1 - width] <= u'9')
        ++width;
    const QString prefix = name.left(name.size() - width);
    QString digits = name.right(width);
    QString candidate = name;
    while (WingNameExists(mission, candidate)) {
        bool ok = false;
        int value = digits.toInt(&ok);
        if (!ok || value > 32767) return std::nullopt;
        value += digits.back() >= u'3' ? 7 : 1;
        if (value > 32767) return std::nullopt;
        digits = QString::number(value).rightJustified(width, u'0');
        candidate = prefix + digits;
    }
    return candidate;
}

void OffsetWaypoints(QList<WaypointRecord>& route, const DuplicateSteps& steps) {
    for (qsizetype i = 0; i < route.size(); ++i) {
        WaypointRecord& point = route[i];
        const QList<QStringView> tokens = Tokens(point.RawLine);
        // Numbered kinds (TAKEOFF_005, LANDING_102) are take-offs and landings too.
        const QString type = PointTypeStem(point.WpType).toString().toLower();
        const qsizetype count = tokens.size();
        QString line = point.RawLine;
        if (type != u"landing" && type != u"takeoff" && count >= 3) {
            const float x = float(Val(tokens[1].toString())) + float(steps.Distance);
            const double y = Val(tokens[2].toString()) + steps.Distance;
            line = WithToken(WithToken(line, 1, SingleText(x)), 2, NumberToText(y));
            point.Altitude = NumberToText(Val(point.Altitude) + steps.Altitude);
        }
        // The sixth token of a six-token ground attack goes, unless it is the radio flag,
        // which the builder would only write back.
        if (type == u"gattack" && count == 6 && !tokens[5].startsWith(u'&')) {
            const QList<TokenSpan> spans = TokenSpans(line);
            const qsizetype from = spans[4].Start + spans[4].Length;
            line.remove(from, spans[5].Start + spans[5].Length - from);
        }
        if (type == u"landing" && i > 0) {
            WaypointRecord& before = route[i - 1];
            before.Speed = SingleText(float(Val(before.Speed)) + float(steps.LandingSpeed));
        }
        point.RawLine = line;
    }
}

void CopyGroupWaypoints(QList<FlightRecord>& flights, int source, const DuplicateSteps& steps) {
    if (source < 0 || source >= flights.size()) return;
    QList<WaypointRecord> route = flights[source].Waypoints;
    flights[source].Marker.clear();
    for (FlightRecord& f : flights) {
        if (f.Marker != u"grp") continue;
        f.Marker.clear();
        OffsetWaypoints(route, steps);
        f.Waypoints = route;
    }
}

void AddSpecial(MissionState& state, const ReferenceTables& tables, const QString& companion,
                QString& baseWing, int accompanied, const ErrorLog& log) {
    if (TrimBlanks(companion).isEmpty()) return;
    const int k = FindAircraftIndex(tables, companion);
    MissionRecord* mission = Current(state.MissionArray, state.CurMission);
    if (k < 0 || !mission) return;
    if (accompanied < 0 || accompanied >= mission->Flights.size()) {
        log.LogError(QStringLiteral("Subscript out of range"), QStringLiteral("AddSpecial"));
        return;
    }
    const FlightRecord& s = mission->Flights[accompanied];
    if (s.Waypoints.isEmpty()) return;
    const std::optional<QString> wing = UniqueWingName(*mission, baseWing);
    if (!wing) {
        log.LogError(QStringLiteral("Type mismatch (wing name %1)").arg(baseWing),
                     QStringLiteral("AddSpecial"));
        return;
    }

    FlightRecord c;
    c.WingName = *wing;
    c.AircraftClass = tables.AircraftTable[k].ClassName;
    c.Planes = companion.startsWith(u"I_16") ? QStringLiteral("2") : QStringLiteral("1");
    c.Fuel = s.Fuel;
    c.Skill = s.Skill;
    c.FlightArmy = s.FlightArmy;
    c.StartTime = s.StartTime;
    c.Weapons = QStringLiteral("default");

    const WaypointRecord& first = s.Waypoints.first();
    const QList<QStringView> tokens = Tokens(first.RawLine);
    WaypointRecord point;
    point.WpType = tokens.value(0).toString();
    point.Altitude = tokens.value(3).toString();
    point.Speed = tokens.value(4).toString();
    // The bound flight and its point go before the radio flag ("&0"), where the game and
    // our reader expect a route target; a line without a flag simply ends so.
    const QString target = TrimBlanks(s.WingName).toString() + QStringLiteral(" 0");
    PointFields fields;
    if (ReadPointLine(TrimBlanks(first.RawLine), fields) && fields.FlagToken >= 0) {
        point.RadioFlag = fields.RadioFlag;
        const qsizetype at = TokenSpans(first.RawLine)[fields.FlagToken].Start;
        point.RawLine = first.RawLine.left(at) + target + u' ' + first.RawLine.sliced(at);
    } else {
        point.RawLine = first.RawLine + u' ' + target;
    }
    c.Waypoints = {point};
    c.LastWaypoint = QStringLiteral("0");  // the builder writes the route up to this point

    mission->Flights.append(c);
}

bool DuplicateFlight(MissionState& state, const ReferenceTables& tables, int copies,
                     const DuplicateSteps& steps, const ErrorLog& log) {
    MissionRecord* mission = Current(state.MissionArray, state.CurMission);
    const int source = state.CurFlight;
    if (!mission || source < 0 || source >= mission->Flights.size()) {
        log.LogError(QStringLiteral("Subscript out of range"), QStringLiteral("DuplicateFlight"));
        return false;
    }
    bool complete = true;
    for (int n = 0; n < copies; ++n) {
        FlightRecord copy = mission->Flights[source];
        copy.Marker = QStringLiteral("grp");
        copy.ReadIndex = -1;  // a new flight, written after the one before it
        const int m = int(mission->Flights.size());
        mission->Flights.append(copy);
        QString wing = copy.WingName;
        const std::optional<QString> unique = UniqueWingName(*mission, wing);
        if (!unique) {
            mission->Flights.removeLast();
            log.LogError(QStringLiteral("Type mismatch (wing name %1)").arg(wing),
                         QStringLiteral("DuplicateFlight"));
            complete = false;
            break;
        }
        mission->Flights[m].WingName = *unique;
        const int k = FindAircraftIndex(tables, mission->Flights[m].AircraftClass);
        if (k >= 0 && !tables.AircraftTable[k].Companion.isEmpty()) {
            QString base = *unique;
            AddSpecial(state, tables, tables.AircraftTable[k].Companion, base, m, log);
            mission = Current(state.MissionArray, state.CurMission);
        }
    }
    // Copies made before a failure get their routes too, so no mark is left behind.
    CopyGroupWaypoints(mission->Flights, source, steps);
    return complete;
}
