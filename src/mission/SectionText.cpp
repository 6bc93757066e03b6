/*
 * Writes the flight, route and home-base sections from the records as text lines. Each flight and
 * route header is built from the trimmed wing name. PointLine rebuilds a route line from its
 * stored raw text, replacing only the type, altitude, speed, zero-valued numbers and the radio
 * flag. Home-base lines come first, then the per-base aircraft lists.
 */
#include "mission/SectionText.h"

#include <algorithm>

#include "mission/LinePatterns.h"
#include "services/ErrorLog.h"
#include "services/Numbers.h"

namespace {
QString Trimmed(const QString& text) { return TrimBlanks(text).toString(); }

// Writes one "  <key><k> <value>" line for each slot from 0 to last that has a value, e.g. "
// skin1 a.bmp"; a last of -1 writes nothing.
void AppendSlotBlock(QStringList& lines, const FlightRecord& flight, int last, const char* key,
                     QString PlaneSlot::*field) {
    for (int k = 0; k <= last; ++k) {
        const QString& value = flight.Slots[k].*field;
        if (!value.isEmpty())
            lines << QStringLiteral("  %1%2 %3").arg(QLatin1String(key)).arg(k).arg(value);
    }
}

// A route token that is a number of value 0 is written "0" (the game writes "0.00" for
// ground points). Names and the radio flag are never numbers, so they stay as read.
QString ZeroRule(const QString& token) {
    if (IsNumeric(token) && Val(token) == 0) return QStringLiteral("0");
    return token;
}

// Example: raw "NORMFLY 47800.00 66300.00 1500.00 380.00 &0" with altitude "1500", speed "380" and
// flag "&1" becomes "  NORMFLY 47800.00 66300.00 1500.0 380.0 &1 ", ending in a blank.
QString PointLine(const WaypointRecord& point) {
    const QString raw = Trimmed(point.RawLine);
    QStringList tokens = raw.split(' ');
    const QString tail = raw.right(2);
    tokens[0] = point.WpType;
    if (tokens.size() > 3) tokens[3] = FormatOneDecimal(point.Altitude);
    if (tokens.size() > 4) tokens[4] = FormatOneDecimal(point.Speed);
    for (qsizetype t = 1; t < tokens.size(); ++t) {
        // Index 5 is the first token after the speed, where a target's wing name stands, so it is
        // never turned into "0".
        if (t != 5 && !tokens[t].contains('&')) tokens[t] = ZeroRule(tokens[t]);
    }
    // The last two characters hold "&" when the line as read ends with its radio flag; a flag
    // glued to the end of a longer token keeps that token's start and swaps only its end.
    if (tail.contains('&') && tail != point.RadioFlag) {
        // The flag ends the line as read, so it is the end of the last token.
        QString& flag = tokens.last();
        flag = flag.size() > tail.size() ? flag.left(flag.size() - tail.size()) + point.RadioFlag
                                         : point.RadioFlag;
    }
    QString line = QStringLiteral("  ");
    for (const QString& token : tokens) line += token + ' ';
    if (!tail.contains('&')) line += point.RadioFlag;
    line.replace(',', '.');
    return line;
}
}  // namespace

QString Reindent(const QString& line) {
    const QString trimmed = Trimmed(line);
    if (trimmed.startsWith('[')) return trimmed;
    return QStringLiteral("  ") + trimmed;
}

QString FormatOneDecimal(const QString& value) {
    QString text = QString::number(Val(value), 'f', 1);
    text.replace(',', '.');
    return text;
}

// Planes "4" with four slots gives last 3, "6" still gives 3, "0" gives -1 and so no per-plane
// lines; with only two slots, "4" gives 1.
void FlightArray(QStringList& lines, const FlightRecord& flight) {
    // Slots beyond the number of planes are never written; a number outside 1 to 4 writes
    // no more slots than a flight has.
    const int last = std::clamp(WholePart<int>(Val(flight.Planes)) - 1, -1,
                                static_cast<int>(std::min<qsizetype>(flight.Slots.size(), 4)) - 1);
    const QString wing = Trimmed(flight.WingName);
    lines << "[" + wing + "]";
    lines << "  Planes " + flight.Planes;
    if (!flight.OnlyAI.isEmpty()) lines << "  OnlyAI " + flight.OnlyAI;
    if (flight.Parachute == "0") lines << QStringLiteral("  Parachute 0");
    // A Custom skill is written as one Skill<k> line per plane instead of a single Skill line.
    if (flight.Skill == "Custom") {
        AppendSlotBlock(lines, flight, last, "Skill", &PlaneSlot::Skill);
    } else if (!flight.Skill.isEmpty()) {
        // "" means the file had no usable skill line; a bare key would read back the same.
        lines << "  Skill " + flight.Skill;
    }
    AppendSlotBlock(lines, flight, last, "skin", &PlaneSlot::Skin);
    AppendSlotBlock(lines, flight, last, "pilot", &PlaneSlot::Pilot);
    AppendSlotBlock(lines, flight, last, "noseart", &PlaneSlot::NoseArt);
    AppendSlotBlock(lines, flight, last, "numberOn", &PlaneSlot::NumberOn);
    lines << "  Class air." + flight.AircraftClass;
    lines << "  Fuel " + flight.Fuel;
    lines << "  weapons " + flight.Weapons;
    if (!flight.StartTime.isEmpty()) lines << "  StartTime " + flight.StartTime;
}

void WaypointArray(QStringList& lines, const FlightRecord& flight, const ErrorLog& log) {
    bool ok = false;
    const int lastPoint = Trimmed(flight.LastWaypoint).toInt(&ok);
    if (!ok) {
        log.LogError(QStringLiteral("Type mismatch (no route for flight %1)").arg(flight.WingName),
                     QStringLiteral("WaypointArray"));
        return;
    }
    lines << "[" + Trimmed(flight.WingName) + "_Way]";
    // Writes points 0 to LastWaypoint, capped by the points held: "3" with five points writes four
    // lines, with two points writes two; a negative number writes the header alone.
    const int count = std::min<int>(lastPoint + 1, static_cast<int>(flight.Waypoints.size()));
    for (int p = 0; p < count; ++p) lines << PointLine(flight.Waypoints[p]);
}

void NewBornPlace(QStringList& lines, const MissionRecord& mission) {
    lines << QStringLiteral("[BornPlace]");
    for (const BornPlaceRecord& base : mission.BornPlaces) {
        QString line =
            QStringLiteral("  %1 %2 %3 %4").arg(base.Army).arg(base.Radius).arg(base.X).arg(base.Y);
        if (!base.MoreFields.isEmpty()) line += u' ' + base.MoreFields;
        lines << line;
    }
    // The lists are numbered by the base's position, so a base without a list leaves a gap and
    // each number keeps matching its base line.
    for (qsizetype b = 0; b < mission.BornPlaces.size(); ++b) {
        const QStringList& list = mission.BornPlaces[b].AircraftList;
        if (list.isEmpty()) continue;
        lines << QStringLiteral("[BornPlace%1]").arg(b);
        for (const QString& entry : list) lines << "  " + entry;
    }
}
