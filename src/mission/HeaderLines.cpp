/*
 * Decides, for a line of [MAIN], which key it holds and what value the reader takes from it, and
 * from that whether an edit of a key can be saved. HeaderKeyOf classifies a line by its lowered
 * first word. HeaderLineValue checks the value against the key's range. UnreadHeaderLine scans the
 * stored header for a line of the key that HeaderLineValue rejects. HeaderEditProblem checks the
 * mission's state before that scan.
 */
#include "mission/HeaderLines.h"

#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "services/NumberRange.h"
#include "services/Units.h"

namespace {
// A number kept as written when it is a plain number inside its range, else "".
QString PlainIn(const QString& value, FieldRange range) {
    return PlainValueIn(value, range) ? value : QString();
}
}  // namespace

HeaderKey HeaderKeyOf(QStringView trimmed) {
    // Compares on a lowered copy, so "CloudType" and "CLOUDTYPE" are the same key.
    const LowerText lowerText(trimmed);
    const QStringView lower = lowerText.View();
    const QStringView key = FirstWord(lower);
    if (key == u"map") return HeaderKey::Map;
    if (key == u"cloudtype") return HeaderKey::CloudType;
    if (key == u"cloudheight") return HeaderKey::CloudHeight;
    // A line of a key holds its value whatever form the value has: one the reader cannot
    // take is not understood, never another line that an edit would add a second of.
    if (key == u"time") return HeaderKey::Time;
    if (key == u"timeconstant") return HeaderKey::TimeConstant;
    if (key == u"weaponsconstant") return HeaderKey::WeaponsConstant;
    if (key == u"player") return HeaderKey::Player;
    if (key == u"playernum") return HeaderKey::PlayerNum;
    // A sound line must also fit "briefsound *"; otherwise it counts as Other.
    if (key == u"briefsound" && MatchesPattern(lower, u"briefsound *")) return HeaderKey::Sound;
    return HeaderKey::Other;
}

QString HeaderLineValue(HeaderKey key, QStringView trimmed) {
    switch (key) {
        case HeaderKey::CloudType:
            return PlainIn(GetValue(trimmed), FieldRange{0, 32767});
        case HeaderKey::CloudHeight: {
            // Its whole metres, of a plain number only ("1.5e3" is not 1).
            const QString value = GetValue(trimmed);
            // The value is checked as a plain decimal with any comma taken as a point; only its
            // integer part is then checked against 0..100000.
            if (!IsPlainDecimal(QString(value).replace(u',', u'.'))) return {};
            return PlainIn(IntPart(value), FieldRange{0, 100000});
        }
        case HeaderKey::Time:
            return PlainIn(GetValue(trimmed), FieldRange{0, 24});
        case HeaderKey::TimeConstant:
        case HeaderKey::WeaponsConstant:
            return PlainIn(GetValue(trimmed), FieldRange{-32768, 32767});
        case HeaderKey::Player:
            // The player's value takes no range check.
            return GetValue(trimmed);
        case HeaderKey::PlayerNum:
            return PlainIn(GetValue(trimmed), FieldRange{0, 3});
        case HeaderKey::Map:
        case HeaderKey::Sound:
        case HeaderKey::Other:
            break;
    }
    // Map, sound and other lines get "". UnreadHeaderLine returns before asking for these keys.
    return {};
}

QString UnreadHeaderLine(const MissionRecord& mission, HeaderKey key) {
    if (key == HeaderKey::Sound || key == HeaderKey::Map || key == HeaderKey::Other) return {};
    // Clamped, so a negative or too large HeaderEnd cannot index past the stored lines.
    const int headerEnd = std::clamp(mission.HeaderEnd, 0, int(mission.FileLines.size()));
    const QStringList header = mission.FileLines.mid(0, headerEnd);
    for (const SectionInfo& section : ScanSections(header)) {
        // Every well-formed section named main, in any letter case, is scanned, not only the
        // first.
        if (section.Malformed || LowerText(section.Name).View() != u"main") continue;
        for (int i = section.Header + 1; i < section.End; ++i) {
            const QStringView trimmed = TrimBlanks(header[i]);
            if (HeaderKeyOf(trimmed) == key && HeaderLineValue(key, trimmed).isEmpty())
                return QStringLiteral("Line %1 of the mission is not understood: %2")
                    .arg(i + 1)
                    .arg(trimmed.toString());
        }
    }
    return {};
}

QString HeaderEditProblem(const MissionRecord& mission, HeaderKey key) {
    // Checked in order: a mission not fully read, then a file that may not be written, then a
    // missing [MAIN], and only then the key's own lines.
    if (!mission.Loaded || mission.ReadFailed)
        return QStringLiteral("The mission was not read completely.");
    if (mission.WriteProtected)
        return "The mission file may not be written (" + mission.WriteRefusal + ").";
    if (mission.MainSpan.IsEmpty())
        return QStringLiteral("The mission has no [MAIN] section to hold this value.");
    return UnreadHeaderLine(mission, key);
}
