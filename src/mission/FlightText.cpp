/*
 * Writes a flight's section and its route section back as text, keeping each line as read unless
 * the record's value for it differs from what a fresh read of those same lines gives. For the
 * flight section, LoadPlane re-reads the stored lines into a record. Each value that differs goes
 * to a SectionEditor, which replaces, removes or inserts key lines in the game's order. Write then
 * passes every line to BuiltLines, as read or as made. For the route, each point is either passed
 * through or rebuilt token by token by PointText, which fails on a number outside its range.
 */
#include "mission/FlightText.h"

#include <algorithm>
#include <functional>

#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "mission/SectionText.h"
#include "services/ErrorLog.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"

namespace {

// The game's order of the flight keys; an added line goes after the keys before it.
enum KeyRank {
    kPlanes,
    kOnlyAI,
    kParachute,
    kSkill,
    kSkin,
    kPilot,
    kNoseArt,
    kNumberOn,
    kClass,
    kFuel,
    kWeapons,
    kStartTime
};

// A key's rank in the game's order, with the test that recognises its line; matches gets the first
// word of the lowered, trimmed line and that whole lowered line.
struct KeyMatch {
    KeyRank rank;
    std::function<bool(QStringView key, const QString& lower)> matches;
};

// The plane number of a key made of base plus exactly one more character, else -1; e.g. "skin2"
// with base "skin" gives GetNumber("2"), while "skin" and "skin12" give -1 on the length test.
int PlaneDigitOf(QStringView key, QStringView base) {
    if (key.size() != base.size() + 1 || !key.startsWith(base)) return -1;
    return GetNumber(key.last(1));
}

// The rank of a lowered key, with known set false for any key outside the game's order; the
// kPlanes then returned means nothing and callers must check known. "skill" alone and "skill" plus
// one character both rank as kSkill.
KeyRank RankOf(QStringView key, const QString& lower, bool& known) {
    known = true;
    if (key == u"planes") return kPlanes;
    if (key == u"onlyai") return kOnlyAI;
    if (key == u"parachute") return kParachute;
    if (key == u"skill" || PlaneDigitOf(key, u"skill") >= 0) return kSkill;
    if (PlaneDigitOf(key, u"skin") >= 0) return kSkin;
    if (PlaneDigitOf(key, u"pilot") >= 0) return kPilot;
    if (PlaneDigitOf(key, u"noseart") >= 0) return kNoseArt;
    if (PlaneDigitOf(key, u"numberon") >= 0) return kNumberOn;
    if (key == u"class") return kClass;
    if (key == u"fuel") return kFuel;
    if (key == u"weapons") return kWeapons;
    if (key == u"starttime") return kStartTime;
    Q_UNUSED(lower);
    known = false;
    return kPlanes;
}

// The line with its value after the key replaced: indentation, key and separator kept.
QString WithValue(const QString& line, const QString& value) {
    // Keeps the first token (the key) and the one character after it, and replaces the rest; e.g.
    // "  Fuel 100" with value "50" gives "  Fuel 50". A line that is just a key gets a blank as
    // separator, and a line with no token comes back unchanged.
    const QList<TokenSpan> spans = TokenSpans(line);
    if (spans.isEmpty()) return line;
    const qsizetype keyEnd = spans[0].Start + spans[0].Length;
    const QChar separator = keyEnd < line.size() ? line[keyEnd] : QChar(u' ');
    return line.left(keyEnd) + separator + value;
}

// The lines of a section as read, edited key by key; each line knows whether it is still
// as read.
class SectionEditor {
public:
    // The lines go to out, which also checks each value written anew.
    SectionEditor(const QStringList& lines, BuiltLines& out)
        : lines_(lines), made_(lines.size(), false), out_(out) {}

    // Sets the value of the key that match() recognises: replaces the value of the last
    // such line (the one the reader takes), removes every such line for an empty text, or
    // adds keyText + " " + value after the last line of a key of lower rank.
    void Set(const KeyMatch& key, const QString& keyText, const QString& value) {
        // Every value goes to out for checking, even an empty one that only removes lines.
        out_.Value(value);
        QList<int> found;
        for (int i = 1; i < lines_.size(); ++i) {
            const QString lower = TrimBlanks(lines_[i]).toString().toLower();
            if (key.matches(FirstWord(lower), lower)) found << i;
        }
        if (value.isEmpty()) {
            // Removes from the back so the earlier indices in found stay valid, and removes from
            // made_ as well to keep it aligned with lines_.
            for (qsizetype n = found.size() - 1; n >= 0; --n) {
                lines_.removeAt(found[n]);
                made_.removeAt(found[n]);
            }
            return;
        }
        if (!found.isEmpty()) {
            // Marking the line as made makes Write pass it to out as written anew.
            lines_[found.last()] = WithValue(lines_[found.last()], value);
            made_[found.last()] = true;
            return;
        }
        // No line of the key yet: the new line goes after the last known key of equal or lower
        // rank, or right after the header when there is none.
        const int at = InsertAt(key.rank);
        // Added lines get a two-blank indent and the key text as given, e.g. "  Fuel 50".
        lines_.insert(at, QStringLiteral("  ") + keyText + u' ' + value);
        made_.insert(at, true);
    }

    // The "[name]" line with another name, any text after the "]" kept.
    void Rename(const QString& name) {
        out_.Value(name);
        QString& header = lines_.first();
        const qsizetype close = header.indexOf(u']');
        // E.g. "[Wing1] ; note" renamed "Wing2" gives "[Wing2] ; note"; a header with no "]"
        // becomes just "[Wing2]".
        header = u'[' + name + u']' + (close >= 0 ? header.sliced(close + 1) : QString());
        made_.first() = true;
    }

    // Passes each line to out in order, as made or as read by its made_ flag; Set and Rename keep
    // made_ the same length as lines_.
    void Write() const {
        for (qsizetype i = 0; i < lines_.size(); ++i)
            made_[i] ? out_.Made(lines_[i]) : out_.Read(lines_[i]);
    }

private:
    // Trace: header, Planes, Skill, Fuel, and a new Class (rank kClass). Planes (i=1) gives 2 and
    // Skill (i=2) gives 3, while Fuel ranks above Class, so the result is 3, before Fuel. Lines of
    // unknown keys do not move the point.
    int InsertAt(KeyRank rank) const {
        int at = 1;
        for (int i = 1; i < lines_.size(); ++i) {
            const QString lower = TrimBlanks(lines_[i]).toString().toLower();
            bool known = false;
            const KeyRank other = RankOf(FirstWord(lower), lower, known);
            if (known && other <= rank) at = i + 1;
        }
        return at;
    }

    // The section's lines, header first; Set and Rename edit these.
    QStringList lines_;
    // Whether each line of lines_ is written anew.
    QList<bool> made_;
    // Receives each new value on Set and Rename and every line on Write; it must outlive the
    // editor.
    BuiltLines& out_;
};

// A key matched by its whole lowered name; with a pattern, the lowered line must also fit
// MatchesPattern. The lambda keeps only the pointers, which the callers here give as string
// literals.
KeyMatch Plain(KeyRank rank, const char16_t* name, const char16_t* pattern = nullptr) {
    return KeyMatch{rank, [name, pattern](QStringView key, const QString& lower) {
                        return key == QStringView(name) &&
                               (!pattern || MatchesPattern(lower, QStringView(pattern)));
                    }};
}

// Matches only the key of plane k; e.g. base "skin" with k 2 matches "skin2" but not "skin1" or
// "skin".
KeyMatch PerPlane(KeyRank rank, const char16_t* base, int k) {
    return KeyMatch{
        rank, [base, k](QStringView key, const QString&) { return PlaneDigitOf(key, base) == k; }};
}

// One per-plane key: its rank, its lowered base for matching, the spelling written on an added
// line, and the PlaneSlot member that holds its value.
struct SlotKey {
    KeyRank rank;
    const char16_t* lowerBase;
    const char* written;
    QString PlaneSlot::*field;
};

// "numberOn" keeps its capital on added lines, while matching stays in lower case.
constexpr SlotKey kSlotKeys[] = {
    {kSkin, u"skin", "skin", &PlaneSlot::Skin},
    {kPilot, u"pilot", "pilot", &PlaneSlot::Pilot},
    {kNoseArt, u"noseart", "noseart", &PlaneSlot::NoseArt},
    {kNumberOn, u"numberon", "numberOn", &PlaneSlot::NumberOn},
};

// Shared by EditSkills and FlightSkillAsWritten, so both take the same line as the skill line.
KeyMatch FlightSkillKey() { return Plain(kSkill, u"skill", u"skill #"); }

// A "Custom" flight is written with no Skill line and with a Skill<k> line for each plane that has
// a value. Any other flight is written with its Skill line and no per-plane lines.
void EditSkills(SectionEditor& editor, const FlightRecord& flight, const FlightRecord& read) {
    const bool custom = flight.Skill == u"Custom";
    // A skill beyond ace is read as "Custom" with no skills of the planes: its line goes
    // when the planes take skills of their own, as for any flight turned "Custom".
    const bool beyondAceGoes =
        custom && read.Skill == u"Custom" && !HasOwnSkills(read) && HasOwnSkills(flight);
    if (flight.Skill != read.Skill || beyondAceGoes)
        editor.Set(FlightSkillKey(), QStringLiteral("Skill"), custom ? QString() : flight.Skill);
    // When the flight was not Custom, the read per-plane values count as "". A flight turned
    // Custom sets all four planes' lines, so an empty one removes any stray line of that plane.
    for (int k = 0; k < 4; ++k) {
        const QString value = custom ? flight.Slots[k].Skill : QString();
        const QString before = read.Skill == u"Custom" ? read.Slots[k].Skill : QString();
        if (value != before || (custom && read.Skill != u"Custom"))
            editor.Set(PerPlane(kSkill, u"skill", k), QStringLiteral("Skill%1").arg(k), value);
    }
}

// Whether the values that the flight section holds are the same in both records.
bool SameSectionValues(const FlightRecord& a, const FlightRecord& b) {
    return a.SectionLines == b.SectionLines && a.WingName == b.WingName && a.Planes == b.Planes &&
           a.OnlyAI == b.OnlyAI && a.Parachute == b.Parachute && a.Skill == b.Skill &&
           a.Slots == b.Slots && a.AircraftClass == b.AircraftClass && a.Fuel == b.Fuel &&
           a.Weapons == b.Weapons && a.StartTime == b.StartTime;
}

// Every value a flight written from its record alone holds.
void CheckAllValues(BuiltLines& out, const FlightRecord& flight) {
    for (const QString* value :
         {&flight.WingName, &flight.Planes, &flight.OnlyAI, &flight.Parachute, &flight.Skill,
          &flight.AircraftClass, &flight.Fuel, &flight.Weapons, &flight.StartTime})
        out.Value(*value);
    for (const PlaneSlot& slot : flight.Slots)
        for (const QString* value :
             {&slot.Skill, &slot.Skin, &slot.NoseArt, &slot.Pilot, &slot.NumberOn})
            out.Value(*value);
}

// The point's line as it is to be written; nothing for a number that cannot be written.
// The type and radio flag, written as they stand, are checked by out.
std::optional<QString> PointText(const WaypointRecord& point, QString& reason, BuiltLines& out) {
    // When the stored line reads back to the same four fields, it goes out unchanged, so its
    // number text and spacing stay as read.
    PointFields read;
    const bool readable = ReadPointLine(TrimBlanks(point.RawLine), read);
    if (readable && read.WpType == point.WpType && read.Altitude == point.Altitude &&
        read.Speed == point.Speed && read.RadioFlag == point.RadioFlag)
        return point.RawLine;

    QString line = point.RawLine;
    // A stored line that starts without a blank gets a two-blank indent before its tokens are
    // replaced.
    if (!line.isEmpty() && !IsBlank(line.front())) line.prepend(QStringLiteral("  "));
    // An unreadable line has every field written anew; a readable one only its differing fields.
    if (!readable || read.WpType != point.WpType) {
        out.Value(point.WpType);
        line = WithToken(line, 0, point.WpType);
    }
    // A value inside its range is written with FormatNumber pattern "##0.0". Otherwise reason is
    // set and "" is returned, which ends the point with nullopt.
    const auto number = [&reason, &point](const QString& value, FieldRange range,
                                          const char* what) {
        const std::optional<double> v = NumberIn(value, range);
        if (!v)
            reason = QStringLiteral("The %1 %2 of a %3 point is not a number from %4 to %5.")
                         .arg(QLatin1String(what), value, point.WpType, NumberToText(range.Low),
                              NumberToText(range.High));
        return v ? FormatNumber(*v, QStringLiteral("##0.0")) : QString();
    };
    if (!readable || read.Altitude != point.Altitude) {
        const QString text = number(point.Altitude, kAltitudeRange, "altitude");
        if (text.isEmpty()) return std::nullopt;
        // Token 0 is the type, token 3 the altitude and token 4 the speed.
        line = WithToken(line, 3, text);
    }
    if (!readable || read.Speed != point.Speed) {
        const QString text = number(point.Speed, kSpeedRange, "speed");
        if (text.isEmpty()) return std::nullopt;
        line = WithToken(line, 4, text);
    }
    if (!readable || read.RadioFlag != point.RadioFlag) {
        out.Value(point.RadioFlag);
        // The radio flag replaces the token where the read line had one, else goes after the
        // line's last token.
        const int at =
            readable && read.FlagToken >= 0 ? read.FlagToken : int(TokenSpans(line).size());
        line = WithToken(line, at, point.RadioFlag);
    }
    return line;
}

}  // namespace

void AppendFlightSection(BuiltLines& out, const FlightRecord& flight, const FlightRecord* asRead) {
    // The values as read came from these very lines.
    if (asRead && !flight.SectionLines.isEmpty() && SameSectionValues(flight, *asRead)) {
        out.Read(flight.SectionLines);
        return;
    }
    // A flight made in memory: every value is checked, then FlightArray builds the whole section.
    if (flight.SectionLines.isEmpty()) {
        CheckAllValues(out, flight);
        QStringList lines;
        FlightArray(lines, flight);
        out.Made(lines);
        return;
    }
    // Re-reads the stored lines as one whole section, so read holds exactly the values these lines
    // give; each record value is compared with these.
    SectionInfo all;
    all.End = int(flight.SectionLines.size());
    all.Name = SectionNameView(flight.SectionLines.first());
    const FlightRecord read = LoadPlane(flight.SectionLines, all, nullptr);
    SectionEditor editor(flight.SectionLines, out);

    // Compared trimmed, so blanks around the wing name alone cause no rename.
    const QString wing = TrimBlanks(flight.WingName).toString();
    if (wing != read.WingName) editor.Rename(wing);
    if (flight.Planes != read.Planes)
        editor.Set(Plain(kPlanes, u"planes", u"planes #"), QStringLiteral("Planes"), flight.Planes);
    if (flight.OnlyAI != read.OnlyAI)
        editor.Set(Plain(kOnlyAI, u"onlyai"), QStringLiteral("OnlyAI"), flight.OnlyAI);
    // Only "0" is written; any other parachute value removes the line.
    if (flight.Parachute != read.Parachute)
        editor.Set(Plain(kParachute, u"parachute", u"parachute #"), QStringLiteral("Parachute"),
                   flight.Parachute == u"0" ? flight.Parachute : QString());
    EditSkills(editor, flight, read);
    // For each of the four per-plane keys and each of the four planes; an empty value removes that
    // plane's line.
    for (const SlotKey& slotKey : kSlotKeys) {
        for (int k = 0; k < 4; ++k) {
            const QString& value = flight.Slots[k].*slotKey.field;
            if (value != read.Slots[k].*slotKey.field)
                editor.Set(PerPlane(slotKey.rank, slotKey.lowerBase, k),
                           QLatin1String(slotKey.written) + QString::number(k), value);
        }
    }
    if (flight.AircraftClass != read.AircraftClass)
        editor.Set(Plain(kClass, u"class"), QStringLiteral("Class"), "air." + flight.AircraftClass);
    if (flight.Fuel != read.Fuel)
        editor.Set(Plain(kFuel, u"fuel"), QStringLiteral("Fuel"), flight.Fuel);
    if (flight.Weapons != read.Weapons)
        editor.Set(Plain(kWeapons, u"weapons"), QStringLiteral("weapons"), flight.Weapons);
    if (flight.StartTime != read.StartTime)
        editor.Set(Plain(kStartTime, u"starttime"), QStringLiteral("StartTime"), flight.StartTime);
    editor.Write();
}

bool AppendRouteSection(BuiltLines& out, const FlightRecord& flight, const ErrorLog& log,
                        QString& reason, const FlightRecord* asRead) {
    bool ok = false;
    // LastWaypoint must be an integer; otherwise the error is logged and the route is skipped,
    // which still returns true.
    const int lastPoint = TrimBlanks(flight.LastWaypoint).toInt(&ok);
    if (!ok) {
        log.LogError(QStringLiteral("Type mismatch (no route for flight %1)").arg(flight.WingName),
                     QStringLiteral("WaypointArray"));
        return true;
    }
    const QStringView wing = TrimBlanks(flight.WingName);
    const QStringList& header = flight.RouteLines;
    // No route lines as read: a "[<wing>_Way]" header is made.
    if (header.isEmpty()) {
        out.Value(wing);
        out.Made(u'[' + wing.toString() + QStringLiteral("_Way]"));
    } else {
        // The reader pairs a route with its flight whatever the letter case, so the header
        // is renamed only when the flight was (a copy, a new name).
        const QStringView name = SectionNameView(header.first());
        const bool renamed =
            flight.SectionLines.isEmpty() || SectionNameView(flight.SectionLines.first()) != wing;
        // The header is rewritten when its name is shorter than four characters, or when the
        // flight was renamed and the name less its last four differs. E.g. a flight read as
        // "Wing0", now "Wing1", with "[Wing0_Way]" gets "[Wing1_Way]".
        if (name.size() < 4 || (renamed && name.chopped(4) != wing)) {
            const qsizetype close = header.first().indexOf(u']');
            const QString suffix =
                name.size() >= 4 ? name.last(4).toString() : QStringLiteral("_Way");
            out.Value(wing);
            out.Made(u'[' + wing.toString() + suffix + u']' +
                     (close >= 0 ? header.first().sliced(close + 1) : QString()));
            // Only the header line is replaced; the lines after it go out as read.
            out.Read(header, 1, header.size());
        } else {
            out.Read(header);
        }
    }
    // Points past LastWaypoint are not written; e.g. LastWaypoint 2 with five points writes three.
    // A negative LastWaypoint writes none.
    const int count = std::min<int>(lastPoint + 1, int(flight.Waypoints.size()));
    // A flight that still holds the very list of points read holds them as read.
    const bool pointsAsRead =
        asRead && flight.Waypoints.constData() == asRead->Waypoints.constData();
    for (int p = 0; p < count && !out.Settled(); ++p) {
        const WaypointRecord& point = flight.Waypoints[p];
        // A point as read was read from its own line.
        if (pointsAsRead ||
            (asRead && p < asRead->Waypoints.size() && point == asRead->Waypoints[p])) {
            out.Read(point.RawLine);
            out.Read(point.SubLines);
            continue;
        }
        // An edited point is rebuilt from its stored line; its sub-lines still go out as read.
        const std::optional<QString> line = PointText(point, reason, out);
        if (!line) {
            log.LogError(flight.WingName + ": " + reason + " ", QStringLiteral("WaypointArray"));
            // The first point that cannot be written ends the section; lines already given to out
            // stay there.
            return false;
        }
        out.Made(*line);
        out.Read(point.SubLines);
    }
    return true;
}

QString FlightSkillAsWritten(const FlightRecord& flight) {
    const KeyMatch key = FlightSkillKey();
    QString value;
    for (int i = 1; i < flight.SectionLines.size(); ++i) {
        const QStringView trimmed = TrimBlanks(flight.SectionLines[i]);
        const QString lower = trimmed.toString().toLower();
        // Keeps the value of the last matching line, the same line SectionEditor::Set replaces.
        if (key.matches(FirstWord(lower), lower)) value = ValueOf(trimmed).toString();
    }
    return value;
}

bool HasOwnSkills(const FlightRecord& flight) {
    return std::any_of(flight.Slots.begin(), flight.Slots.end(),
                       [](const PlaneSlot& slot) { return !slot.Skill.isEmpty(); });
}

QStringList FlightSectionText(const FlightRecord& flight, const FlightRecord* asRead) {
    QStringList lines;
    // Checks::Off: values are not checked for the clipboard text.
    BuiltLines out(lines, BuiltLines::Checks::Off);
    AppendFlightSection(out, flight, asRead);
    return lines;
}

std::optional<QStringList> RouteSectionText(const FlightRecord& flight, const ErrorLog& log,
                                            QString& reason, const FlightRecord* asRead) {
    QStringList lines;
    BuiltLines out(lines, BuiltLines::Checks::Off);
    if (!AppendRouteSection(out, flight, log, reason, asRead)) return std::nullopt;
    return lines;
}
