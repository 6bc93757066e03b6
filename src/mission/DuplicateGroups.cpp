#include "mission/DuplicateGroups.h"

#include <QSet>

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

// The wing names a new flight must not take, in lower case: those the mission's flights
// bear, and every section name of its file, with "_Way" taken off a route's. The reader
// pairs a flight with its sections whatever the letter case, so a copy named after a
// section no flight owns would read back with that section's lines. One set: counting up
// a long run of taken names costs no pass over the flights per name.
class TakenWingNames {
public:
    explicit TakenWingNames(const MissionRecord& mission) {
        taken_.reserve(mission.Flights.size());
        for (const FlightRecord& f : mission.Flights) taken_.insert(f.WingName.toLower());
        for (const SectionInfo& section : ScanSections(mission.FileLines)) {
            const QString name = section.Name.toString().toLower();
            taken_.insert(name);
            if (name.endsWith(u"_way")) taken_.insert(name.chopped(4));
        }
    }
    bool contains(const QString& name) const { return taken_.contains(name.toLower()); }

private:
    QSet<QString> taken_;
};

// A single-precision number as text: at most 7 significant digits, no exponent.
QString SingleText(float value) {
    return NumberToText(QString::number(double(value), 'g', 7).toDouble());
}
}  // namespace

std::optional<QString> UniqueWingName(const MissionRecord& mission, QString& name) {
    name = TrimBlanks(name).toString();
    qsizetype width = 0;
    while (width < name.size() && name[name.size() - 1 - width] >= u'0' &&
           name[name.size() - 1 - width] <= u'9')
        ++width;
    const QString prefix = name.left(name.size() - width);
    QString digits = name.right(width);
    const TakenWingNames taken(mission);
    QString candidate = name;
    while (taken.contains(candidate)) {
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

namespace {
// Whether each copy of the flight brings a companion (AddSpecial would add one).
bool CopiesBringCompanions(const ReferenceTables& tables, const FlightRecord& flight) {
    const int k = FindAircraftIndex(tables, flight.AircraftClass);
    if (k < 0 || flight.Waypoints.isEmpty()) return false;
    const QString& companion = tables.AircraftTable[k].Companion;
    return !TrimBlanks(companion).isEmpty() && FindAircraftIndex(tables, companion) >= 0;
}
}  // namespace

QStringList FreeGroupWingNames(const MissionRecord& mission, int flight) {
    if (flight < 0 || flight >= mission.Flights.size()) return {};
    const QString name = TrimBlanks(mission.Flights[flight].WingName).toString();
    if (name.size() < 3) return {};
    const QString regiment = name.left(name.size() - 2);
    // Counting up from the flight's own squadron and flight when they are the game's digits;
    // from the regiment's first name when they are not (611IAP0 has none).
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'3' ? c.unicode() - u'0' : -1; };
    const int squadron = digit(name[name.size() - 2]), own = digit(name.back());
    const int start = squadron < 0 || own < 0 ? 0 : squadron * 4 + own;
    const TakenWingNames taken(mission);
    QStringList free;
    for (int n = start; n < 16; ++n) {
        const QString candidate = regiment + QChar(u'0' + n / 4) + QChar(u'0' + n % 4);
        if (!taken.contains(candidate)) free << candidate;
    }
    return free;
}

int DuplicateCapacity(const MissionRecord& mission, int flight, const ReferenceTables& tables) {
    const qsizetype free = FreeGroupWingNames(mission, flight).size();
    if (free == 0) return 0;
    return int(free) / (CopiesBringCompanions(tables, mission.Flights[flight]) ? 2 : 1);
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
    // The copies, and their companions, take the regiment's free names in turn.
    const QStringList names = FreeGroupWingNames(*mission, source);
    qsizetype next = 0;
    for (int n = 0; n < copies && next < names.size(); ++n) {
        FlightRecord copy = mission->Flights[source];
        copy.Marker = QStringLiteral("grp");
        copy.ReadIndex = -1;  // a new flight, written after the one before it
        copy.WingName = names[next++];
        const int m = int(mission->Flights.size());
        mission->Flights.append(copy);
        const int k = FindAircraftIndex(tables, copy.AircraftClass);
        if (k >= 0 && !tables.AircraftTable[k].Companion.isEmpty() && next < names.size()) {
            const int before = int(mission->Flights.size());
            QString base = names[next];
            AddSpecial(state, tables, tables.AircraftTable[k].Companion, base, m, log);
            mission = Current(state.MissionArray, state.CurMission);
            if (mission->Flights.size() > before) ++next;
        }
    }
    // Copies made before a failure get their routes too, so no mark is left behind.
    CopyGroupWaypoints(mission->Flights, source, steps);
    return complete;
}
