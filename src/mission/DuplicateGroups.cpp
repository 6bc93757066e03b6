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

WingNamePool::WingNamePool(const MissionRecord& mission) {
    taken_.reserve(mission.Flights.size());
    for (const FlightRecord& f : mission.Flights) taken_.insert(f.WingName);
}

std::optional<QString> WingNamePool::Next(QString& name) const {
    name = TrimBlanks(name).toString();
    qsizetype width = 0;
    while (width < name.size() && name[name.size() - 1 - width] >= u'0' &&
           name[name.size() - 1 - width] <= u'9')
        ++width;
    const QString prefix = name.left(name.size() - width);
    QString digits = name.right(width);
    QString candidate = name;
    while (taken_.contains(candidate)) {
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

std::optional<QString> UniqueWingName(const MissionRecord& mission, QString& name) {
    return WingNamePool(mission).Next(name);
}

bool IsGameWingNameOf(const QString& name, const QString& regiment) {
    const auto flightDigit = [](QChar c) { return c >= u'0' && c <= u'3'; };
    return name.size() == regiment.size() + 2 && name.startsWith(regiment) &&
           flightDigit(name[name.size() - 2]) && flightDigit(name.back());
}

namespace {
// Whether each copy of the flight brings a companion (AddSpecial would add one).
bool CopiesBringCompanions(const ReferenceTables& tables, const FlightRecord& flight) {
    const int k = FindAircraftIndex(tables, flight.AircraftClass);
    if (k < 0 || flight.Waypoints.isEmpty()) return false;
    const QString& companion = tables.AircraftTable[k].Companion;
    return !TrimBlanks(companion).isEmpty() && FindAircraftIndex(tables, companion) >= 0;
}
}  // namespace

int DuplicateCapacity(const MissionRecord& mission, int flight, const ReferenceTables& tables) {
    if (flight < 0 || flight >= mission.Flights.size()) return 0;
    const FlightRecord& source = mission.Flights[flight];
    QString name = TrimBlanks(source.WingName).toString();
    if (name.size() < 2) return 0;
    const QString regiment = name.left(name.size() - 2);
    WingNamePool pool(mission);
    int free = 0;
    // Each name found is taken, so the next search goes on from it: one pass over at
    // most the sixteen names of the regiment.
    for (std::optional<QString> next = pool.Next(name); next && IsGameWingNameOf(*next, regiment);
         next = pool.Next(name)) {
        ++free;
        pool.Take(*next);
        name = *next;
    }
    return free / (CopiesBringCompanions(tables, source) ? 2 : 1);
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
    const int capacity = DuplicateCapacity(*mission, source, tables);
    if (copies > capacity) {
        log.LogError(
            QStringLiteral("%1 copies asked, the wing names allow %2 ").arg(copies).arg(capacity),
            QStringLiteral("DuplicateFlight"));
        copies = capacity;
        complete = false;
    }
    // Names are counted up through a set of the taken ones, each search going on from
    // the last name found: the copies cost time in proportion to their number.
    WingNamePool pool(*mission);
    QString last = mission->Flights[source].WingName;
    for (int n = 0; n < copies; ++n) {
        FlightRecord copy = mission->Flights[source];
        copy.Marker = QStringLiteral("grp");
        copy.ReadIndex = -1;  // a new flight, written after the one before it
        const std::optional<QString> unique = pool.Next(last);
        if (!unique) {
            log.LogError(QStringLiteral("Type mismatch (wing name %1)").arg(last),
                         QStringLiteral("DuplicateFlight"));
            complete = false;
            break;
        }
        copy.WingName = *unique;
        pool.Take(*unique);
        last = *unique;
        const int m = int(mission->Flights.size());
        mission->Flights.append(copy);
        const int k = FindAircraftIndex(tables, mission->Flights[m].AircraftClass);
        if (k >= 0 && !tables.AircraftTable[k].Companion.isEmpty()) {
            const int before = int(mission->Flights.size());
            QString base = *unique;
            AddSpecial(state, tables, tables.AircraftTable[k].Companion, base, m, log);
            mission = Current(state.MissionArray, state.CurMission);
            if (mission->Flights.size() > before) {
                last = mission->Flights.last().WingName;
                pool.Take(last);
            }
        }
    }
    // Copies made before a failure get their routes too, so no mark is left behind.
    CopyGroupWaypoints(mission->Flights, source, steps);
    return complete;
}
