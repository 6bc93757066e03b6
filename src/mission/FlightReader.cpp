// Flight and route sections of a mission file: LoadPlane and LoadWayPoint.
// A key is the first word of its line, letter case ignored; per-plane keys carry the
// plane's digit ("skin0" .. "skin3"). A per-plane value is the text after its key.
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"

namespace {

// The plane number of a per-plane key such as "skin2" for the base "skin"; -1 when the
// key is not base followed by one digit.
int PlaneDigit(QStringView key, QStringView base) {
    if (key.size() != base.size() + 1 || !SameWordIgnoringCase(key.first(base.size()), base))
        return -1;
    return GetNumber(key.last(1));
}

struct PlaneKey {
    QStringView base;
    QString PlaneSlot::*field;
    bool lowerRest;  // file names: the rest of the line, blanks kept, lower-cased
};

constexpr PlaneKey kPlaneKeys[] = {
    {u"skill", &PlaneSlot::Skill, false},       {u"skin", &PlaneSlot::Skin, true},
    {u"noseart", &PlaneSlot::NoseArt, true},    {u"pilot", &PlaneSlot::Pilot, true},
    {u"numberon", &PlaneSlot::NumberOn, false},
};

// The strings of a flight's values: shared with equal ones of the read, when there is one.
struct FlightTexts {
    SharedTexts* shared;

    QString operator()(QStringView text) const {
        return shared ? shared->Text(text) : text.toString();
    }
    QString Lower(QStringView text) const { return (*this)(LowerText(text).View()); }
};

// Stores a per-plane value when key is one; false only for a plane number above 3.
bool ReadPlaneKey(FlightRecord& flight, QStringView key, QStringView trimmed, QStringView rest,
                  const FlightTexts& text) {
    for (const PlaneKey& planeKey : kPlaneKeys) {
        const int plane = PlaneDigit(key, planeKey.base);
        if (plane < 0) continue;
        if (plane > 3) return false;
        flight.Slots[plane].*planeKey.field =
            planeKey.lowerRest ? text.Lower(rest) : text(ValueOf(trimmed));
        if (planeKey.field == &PlaneSlot::Skill) flight.Skill = QStringLiteral("Custom");
        return true;
    }
    return true;  // a key the program does not edit
}

// A count or minutes value (fuel, delayed start): kept when it is a plain number of a
// sane size, else not understood (""), so no conversion meets a huge value.
QString SmallNumber(const QString& value) {
    if (value.isEmpty() || PlainValueIn(value, FieldRange{-32768, 32767})) return value;
    return {};
}

QStringView WithoutAirPrefix(QStringView value) {
    if (value.startsWith(u"air.", Qt::CaseInsensitive)) value = value.sliced(4);
    return value;
}

}  // namespace

FlightRecord LoadPlane(const QStringList& lines, const SectionInfo& section, ReadContext* context) {
    FlightRecord flight;
    flight.WingName = section.Name.toString();
    const FlightTexts text{context ? &context->texts : nullptr};
    for (int i = section.Header + 1; i < section.End; ++i) {
        const QStringView trimmed = TrimBlanks(lines[i]);
        if (trimmed.isEmpty()) continue;
        // Keys compared with letter case ignored; the line lower-cased only where a pattern
        // needs it.
        const QStringView key = FirstWord(trimmed);
        const QStringView rest = TrimBlanks(trimmed.sliced(key.size()));
        const auto is = [key](const auto& name) { return SameWordIgnoringCase(key, name); };
        const auto matches = [trimmed](QStringView pattern) {
            return MatchesLowered(trimmed, pattern);
        };

        const auto value = [&text, trimmed] { return text(ValueOf(trimmed)); };

        if (is(u"class")) {
            flight.AircraftClass = text(WithoutAirPrefix(rest));
        } else if (is(u"planes")) {
            if (matches(u"planes #")) flight.Planes = value();
        } else if (is(u"parachute")) {
            if (matches(u"parachute #")) flight.Parachute = value();
        } else if (is(u"onlyai")) {
            flight.OnlyAI = value();
        } else if (is(u"fuel")) {
            flight.Fuel = SmallNumber(value());
        } else if (is(u"weapons")) {
            flight.Weapons = value();
        } else if (is(u"skill")) {
            if (matches(u"skill #")) {
                flight.Skill = value();
                // A flight skill beyond ace means the planes carry their own skills.
                if (!flight.Skill.isEmpty() && Val(flight.Skill) >= 4)
                    flight.Skill = QStringLiteral("Custom");
            }
        } else if (is(u"starttime")) {
            flight.StartTime = SmallNumber(value());
        } else if (!ReadPlaneKey(flight, key, trimmed, rest, text)) {
            if (context)
                context->FailAt(i, trimmed.toString(), "names a plane beyond the fourth",
                                "LoadPlane");
            return flight;
        }
    }
    return flight;
}

QString SlotFileAsWritten(const FlightRecord& flight, int plane, QString PlaneSlot::*field) {
    if (plane < 0 || plane >= flight.Slots.size()) return {};
    const QString& value = flight.Slots[plane].*field;
    const auto key = std::find_if(std::begin(kPlaneKeys), std::end(kPlaneKeys),
                                  [field](const PlaneKey& k) { return k.field == field; });
    QString written = value;
    for (int i = 1; i < flight.SectionLines.size(); ++i) {
        const QStringView trimmed = TrimBlanks(flight.SectionLines[i]);
        const QStringView word = FirstWord(trimmed);
        if (key != std::end(kPlaneKeys) && PlaneDigit(word, key->base) == plane)
            written = TrimBlanks(trimmed.sliced(word.size())).toString();
    }
    return written.toLower() == value ? written : value;
}

namespace {

constexpr FieldRange kCoordinateRange{-1e8, 1e8};
constexpr FieldRange kRouteValueRange{-1e6, 1e6};

// A route number as the record keeps it: its integer part as a plain whole number.
bool WholeNumberText(QStringView token, QString& text, SharedTexts* texts) {
    const std::optional<double> value = PlainValueIn(token, kRouteValueRange);
    if (!value) return false;
    const qint64 whole = qint64(std::trunc(*value));
    text = texts ? texts->Number(whole) : SharedTexts::NumberText(whole);
    return true;
}

bool IsRadioFlag(QStringView token) {
    return token.size() >= 2 && token[0] == u'&' &&
           std::all_of(token.begin() + 1, token.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

QStringView PointTypeStem(QStringView type) {
    // The numbered kinds of later versions: the type, "_" and digits.
    const qsizetype bar = type.indexOf(u'_');
    if (bar > 0 && bar + 1 < type.size() &&
        std::all_of(type.begin() + bar + 1, type.end(),
                    [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return type.first(bar);
    return type;
}

bool IsPointLine(QStringView trimmed) {
    const QStringView type = PointTypeStem(FirstWord(trimmed));
    static constexpr QStringView kTypes[] = {u"normfly", u"takeoff", u"landing", u"gattack"};
    for (const QStringView known : kTypes)
        if (SameWordIgnoringCase(type, known)) return true;
    return false;
}

namespace {

// The texts the record keeps for a point's type and flag: the usual ones share one
// string, others are copied.
QString PointTypeText(QStringView type) {
    static const QString kKinds[] = {QStringLiteral("NORMFLY"), QStringLiteral("TAKEOFF"),
                                     QStringLiteral("LANDING"), QStringLiteral("GATTACK")};
    for (const QString& kind : kKinds)
        if (type == kind) return kind;
    return type.toString();
}

QString RadioFlagText(QStringView flag) {
    if (flag == u"&0") return QStringLiteral("&0");
    if (flag == u"&1") return QStringLiteral("&1");
    return flag.toString();
}

}  // namespace

bool ReadPointLine(QStringView trimmed, PointFields& fields, SharedTexts* texts) {
    // The line split once at every blank: two blanks in a row give an empty piece, which
    // is no number. Every field that can be read is filled, also when another cannot: a
    // mission shown read-only still shows its points.
    QVarLengthArray<QStringView, 16> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (!IsBlank(trimmed[i])) continue;
        pieces.append(trimmed.sliced(start, i - start));
        start = i + 1;
    }
    pieces.append(trimmed.sliced(start));
    const auto piece = [&pieces](qsizetype i) {
        return i < pieces.size() ? pieces[i] : QStringView();
    };
    bool complete = pieces.size() >= 5;
    complete = WholeNumberText(piece(3), fields.Altitude, texts) && complete;
    complete = WholeNumberText(piece(4), fields.Speed, texts) && complete;
    const std::optional<double> x = PlainValueIn(piece(1), kCoordinateRange);
    const std::optional<double> y = PlainValueIn(piece(2), kCoordinateRange);
    fields.X = x ? std::trunc(*x) : 0;
    fields.Y = y ? std::trunc(*y) : 0;
    fields.WpType = PointTypeText(piece(0));
    // The flag is the "&<digit>" token wherever it stands; formations ("F3") and targets
    // may follow it. A line without one counts as radio silence off.
    // FlagToken counts runs of characters between blanks (the pieces that are not empty),
    // as WithToken does.
    fields.FlagToken = -1;
    fields.RadioFlag = QStringLiteral("&0");
    int token = 0;
    for (const QStringView word : pieces) {
        if (word.isEmpty()) continue;
        if (token >= 5 && IsRadioFlag(word)) {
            fields.FlagToken = token;
            fields.RadioFlag = RadioFlagText(word);
            break;
        }
        ++token;
    }
    return complete && x && y;
}

void LoadWayPoint(FlightRecord& flight, const QStringList& lines, const SectionInfo& section,
                  ReadContext& context) {
    flight.Waypoints.clear();
    flight.Waypoints.reserve(section.End - section.Header - 1);
    flight.RouteLines = {lines[section.Header]};
    for (int i = section.Header + 1; i < section.End; ++i) {
        const QStringView trimmed = TrimBlanks(lines[i]);
        if (!IsPointLine(trimmed)) {
            // Sub-lines and blank lines go with the point above them.
            if (flight.Waypoints.isEmpty())
                flight.RouteLines.append(lines[i]);
            else
                flight.Waypoints.last().SubLines.append(lines[i]);
            continue;
        }
        PointFields fields;
        if (!ReadPointLine(trimmed, fields, &context.texts)) {
            // The mission turns read-only; the point stays in the route with what its line
            // lets read, so the whole route can still be looked at.
            context.FailAt(i, trimmed.toString(), "is no route point", "LoadWayPoint");
        }
        WaypointRecord point;
        point.WpType = std::move(fields.WpType);
        point.Altitude = std::move(fields.Altitude);
        point.Speed = std::move(fields.Speed);
        point.RadioFlag = std::move(fields.RadioFlag);
        point.X = fields.X;
        point.Y = fields.Y;
        point.RawLine = lines[i];
        if (!flight.Waypoints.isEmpty()) {
            WaypointRecord& previous = flight.Waypoints.last();
            const double dx = std::abs(point.X - previous.X) / 10;
            const double dy = std::abs(point.Y - previous.Y) / 10;
            previous.LegLength = std::sqrt(dx * dx + dy * dy);
        }
        flight.Waypoints.append(std::move(point));
    }
    flight.LastWaypoint = context.texts.Number(flight.Waypoints.size() - 1);
}
