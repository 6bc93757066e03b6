// Flight and route sections of a mission file: LoadPlane and LoadWayPoint.
// A key is the first word of its line, letter case ignored; per-plane keys carry the
// plane's digit ("skin0" .. "skin3"). A per-plane value is the text after its key.
#include <cmath>

#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "services/Numbers.h"

namespace {

// The plane number of a per-plane key such as "skin2" for the base "skin"; -1 when the
// key is not base followed by one digit.
int PlaneDigit(QStringView key, QStringView base)
{
    if (key.size() != base.size() + 1 || !key.startsWith(base))
        return -1;
    return GetNumber(key.last(1));
}

struct PlaneKey {
    const char16_t* base;
    QString PlaneSlot::*field;
    bool lowerRest;  // file names: the rest of the line, blanks kept, lower-cased
};

constexpr PlaneKey kPlaneKeys[] = {
    {u"skill", &PlaneSlot::Skill, false},     {u"skin", &PlaneSlot::Skin, true},
    {u"noseart", &PlaneSlot::NoseArt, true},  {u"pilot", &PlaneSlot::Pilot, true},
    {u"numberon", &PlaneSlot::NumberOn, false},
};

// Stores a per-plane value when key is one; false only for a plane number above 3.
bool ReadPlaneKey(FlightRecord& flight, QStringView key, QStringView trimmed, QStringView rest)
{
    for (const PlaneKey& planeKey : kPlaneKeys) {
        const int plane = PlaneDigit(key, planeKey.base);
        if (plane < 0)
            continue;
        if (plane > 3)
            return false;
        flight.Slots[plane].*planeKey.field =
            planeKey.lowerRest ? rest.toString().toLower() : GetValue(trimmed);
        if (planeKey.field == &PlaneSlot::Skill)
            flight.Skill = QStringLiteral("Custom");
        return true;
    }
    return true;  // a key the program does not edit
}

QString WithoutAirPrefix(QStringView value)
{
    if (value.startsWith(u"air.", Qt::CaseInsensitive))
        value = value.sliced(4);
    return value.toString();
}

}  // namespace

FlightRecord LoadPlane(const QStringList& lines, const SectionInfo& section, ReadContext& context)
{
    FlightRecord flight;
    flight.WingName = section.Name;
    for (int i = section.Header + 1; i < section.End; ++i) {
        const QStringView trimmed = TrimBlanks(lines[i]);
        if (trimmed.isEmpty())
            continue;
        const QString lower = trimmed.toString().toLower();
        const QStringView key = FirstWord(lower);
        const QStringView rest = TrimBlanks(trimmed.sliced(key.size()));

        if (key == u"class") {
            flight.AircraftClass = WithoutAirPrefix(rest);
        } else if (key == u"planes") {
            if (MatchesPattern(lower, u"planes #"))
                flight.Planes = GetValue(trimmed);
        } else if (key == u"parachute") {
            if (MatchesPattern(lower, u"parachute #"))
                flight.Parachute = GetValue(trimmed);
        } else if (key == u"onlyai") {
            flight.OnlyAI = GetValue(trimmed);
        } else if (key == u"fuel") {
            flight.Fuel = GetValue(trimmed);
        } else if (key == u"weapons") {
            flight.Weapons = GetValue(trimmed);
        } else if (key == u"skill") {
            if (MatchesPattern(lower, u"skill #"))
                flight.Skill = GetValue(trimmed);
        } else if (key == u"starttime") {
            flight.StartTime = GetValue(trimmed);
        } else if (!ReadPlaneKey(flight, key, trimmed, rest)) {
            context.Fail(QString("line %1 names a plane beyond the fourth: %2").arg(i + 1).arg(trimmed), "LoadPlane");
            return flight;
        }
        // A flight skill beyond ace means the planes carry their own skills.
        if (!flight.Skill.isEmpty() && flight.Skill != u"Custom" && Val(flight.Skill) >= 4)
            flight.Skill = QStringLiteral("Custom");
    }
    return flight;
}

namespace {

// A route number as the record keeps it: its integer part as a plain whole number.
bool WholeNumberText(QStringView token, QString& text)
{
    const QString value = token.toString();
    if (!IsNumeric(value))
        return false;
    text = QString::number(qint64(std::trunc(Val(value))));
    return true;
}

}  // namespace

void LoadWayPoint(FlightRecord& flight, const QStringList& lines, const SectionInfo& section,
                  ReadContext& context)
{
    flight.Waypoints.clear();
    for (int i = section.Header + 1; i < section.End; ++i) {
        const QStringView trimmed = TrimBlanks(lines[i]);
        if (trimmed.isEmpty())
            continue;  // not a point; the route is written anew without it
        const QList<QStringView> tokens = trimmed.split(u' ');
        WaypointRecord point;
        if (tokens.size() < 5 || !IsNumeric(tokens[1].toString()) || !IsNumeric(tokens[2].toString())
            || !WholeNumberText(tokens[3], point.Altitude) || !WholeNumberText(tokens[4], point.Speed)) {
            context.Fail(QString("line %1 is no route point: %2").arg(i + 1).arg(trimmed), "LoadWayPoint");
            break;
        }
        const QStringView tail = trimmed.last(2);
        point.RadioFlag = tail.contains(u'&') ? tail.toString() : QStringLiteral("&0");
        point.WpType = tokens[0].toString();
        point.X = std::trunc(Val(tokens[1].toString()));
        point.Y = std::trunc(Val(tokens[2].toString()));
        point.RawLine = lines[i];
        if (!flight.Waypoints.isEmpty()) {
            WaypointRecord& previous = flight.Waypoints.last();
            const double dx = std::abs(point.X - previous.X) / 10;
            const double dy = std::abs(point.Y - previous.Y) / 10;
            previous.LegLength = std::sqrt(dx * dx + dy * dy);
        }
        flight.Waypoints.append(point);
    }
    flight.LastWaypoint = QString::number(flight.Waypoints.size() - 1);
}
