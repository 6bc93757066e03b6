/*
 * Writes the mission's header lines (those before headerEnd) for a save. When the header values as
 * read equal those the record now holds, the lines go out exactly as stored. Otherwise the new
 * cloud height and time are checked against their ranges, failing with reason. One pass then marks
 * the lines of every [MAIN] section and the keys they hold, and lines missing for a key are queued
 * by the index they precede. A last pass writes every stored line in order, rewriting or dropping
 * each [MAIN] line of an edited key and inserting the queued lines.
 */
#include "mission/HeaderText.h"

#include <QMap>

#include "mission/HeaderLines.h"
#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "mission/SectionText.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"

namespace {

// The key of a [MAIN] line as the reader knows it.
HeaderKey KeyOf(const QString& line) { return HeaderKeyOf(TrimBlanks(line)); }

// A typed number for the header: plain text of a finite value inside range, else "".
QString Checked(const QString& value, FieldRange range, const char* what, QString& reason) {
    // E.g. a mission time of 25 is outside 0..24: reason is set and "" is returned.
    if (NumberIn(value, range)) return value;
    reason =
        QStringLiteral("The %1 %2 is not a number from %3 to %4.")
            .arg(QLatin1String(what), value, NumberToText(range.Low), NumberToText(range.High));
    return {};
}

}  // namespace

bool AppendHeader(BuiltLines& out, const MissionRecord& mission, int headerEnd, QString& reason) {
    const QStringList& stored = mission.FileLines;
    const HeaderValues& read = mission.ReadHeader;
    // now is what the record holds; each edit is decided by comparing it with the header as read.
    const HeaderValues now = HeaderOf(mission);
    if (read == now) {
        out.Read(stored, 0, headerEnd);
        return true;
    }

    const QStringList header = stored.mid(0, headerEnd);
    QList<SectionInfo> mains;
    for (const SectionInfo& section : ScanSections(header))
        if (!section.Malformed && LowerText(section.Name).View() == u"main") mains << section;
    if (mains.isEmpty()) {
        reason = QStringLiteral(
            "The mission has no [MAIN] section: its time, weather, player and sound cannot be "
            "saved.");
        return false;
    }

    QString cloudHeight, time = now.MissionTime;
    // An edited cloud height is checked, then written with one decimal; an emptied one leaves
    // cloudHeight "", so its line stays as read.
    if (now.CloudHeight != read.CloudHeight && !now.CloudHeight.isEmpty()) {
        cloudHeight = Checked(now.CloudHeight, FieldRange{0, 100000}, "cloud height", reason);
        if (cloudHeight.isEmpty()) return false;
        cloudHeight = FormatOneDecimal(cloudHeight);
    }
    // The mission time is only checked; it is written as typed, from time.
    if (now.MissionTime != read.MissionTime && !now.MissionTime.isEmpty() &&
        Checked(now.MissionTime, FieldRange{0, 24}, "mission time", reason).isEmpty())
        return false;
    // The values written as they stand (the cloud height is written as a number anew).
    if (now.MissionTime != read.MissionTime) out.Value(now.MissionTime);
    if (now.CloudType != read.CloudType) out.Value(now.CloudType);
    if (now.Player != read.Player) out.Value(now.Player);
    if (now.PlayerNum != read.PlayerNum) out.Value(now.PlayerNum);
    if (now.BriefSoundLine != read.BriefSoundLine) out.Value(now.BriefSoundLine);

    // inMain marks lines inside any [MAIN], has records which keys those lines hold, and
    // firstCloud is the index of the first cloud line.
    QList<bool> inMain(headerEnd, false);
    // Indexed by HeaderKey, whose last value is Sound.
    bool has[int(HeaderKey::Sound) + 1] = {};
    int firstCloud = -1;
    for (const SectionInfo& main : mains) {
        for (int i = main.Header + 1; i < main.End; ++i) {
            inMain[i] = true;
            const HeaderKey key = KeyOf(stored[i]);
            has[int(key)] = true;
            if (firstCloud < 0 && (key == HeaderKey::CloudType || key == HeaderKey::CloudHeight))
                firstCloud = i;
        }
    }
    // New lines of [MAIN] go before its trailing blank lines.
    int mainEnd = mains.first().End;
    while (mainEnd > mains.first().Header + 1 && TrimBlanks(stored[mainEnd - 1]).isEmpty())
        --mainEnd;

    // Maps a stored line index to the new lines written just before it; the key headerEnd means
    // after the last line.
    QMap<int, QStringList> before;
    // Only a switch turned to 1 adds a line; a switch turned off loses its line in the last pass.
    const bool timeConstantOn = now.TimeConstant != read.TimeConstant && now.TimeConstant == 1;
    const bool weaponsConstantOn =
        now.WeaponsConstant != read.WeaponsConstant && now.WeaponsConstant == 1;
    // A switch turned on gets its line before the first cloud line, unless it has one.
    if (timeConstantOn && !has[int(HeaderKey::TimeConstant)])
        before[firstCloud >= 0 ? firstCloud : mainEnd] << QStringLiteral("  TIMECONSTANT 1");
    if (weaponsConstantOn && !has[int(HeaderKey::WeaponsConstant)])
        before[firstCloud >= 0 ? firstCloud : mainEnd] << QStringLiteral("  WEAPONSCONSTANT 1");
    // An edited value whose line the file lacks gets one at the end of [MAIN].
    if (now.MissionTime != read.MissionTime && !time.isEmpty() && !has[int(HeaderKey::Time)])
        before[mainEnd] << "  TIME " + time;
    if (now.CloudType != read.CloudType && !now.CloudType.isEmpty() &&
        !has[int(HeaderKey::CloudType)])
        before[mainEnd] << "  CloudType " + now.CloudType;
    if (!cloudHeight.isEmpty() && !has[int(HeaderKey::CloudHeight)])
        before[mainEnd] << "  CloudHeight " + cloudHeight;
    if (now.Player != read.Player && !now.Player.isEmpty() && !has[int(HeaderKey::Player)])
        before[mainEnd] << "  player " + now.Player;
    if (now.PlayerNum != read.PlayerNum && !now.PlayerNum.isEmpty() &&
        !has[int(HeaderKey::PlayerNum)])
        before[mainEnd] << "  playerNum " + now.PlayerNum;

    // The record's sound line stands right after "[MAIN]": it replaces a sound line there,
    // else comes in as the first line; another one further down would be the one read
    // back, so it goes.
    const bool newSound =
        now.BriefSoundLine != read.BriefSoundLine && !now.BriefSoundLine.isEmpty();
    const int soundAt = mains.first().Header + 1;
    const bool replaceSound = newSound && soundAt < headerEnd && inMain[soundAt] &&
                              KeyOf(stored[soundAt]) == HeaderKey::Sound;

    // Queued lines come first, then the stored line, rewritten, dropped or as read.
    for (int i = 0; i < headerEnd; ++i) {
        out.Made(before.value(i));
        QString line = stored[i];
        bool made = false, drop = false;
        if (inMain[i]) {
            switch (KeyOf(line)) {
                case HeaderKey::CloudType:
                    // An emptied cloud type, like an emptied time, leaves its line as read.
                    made = now.CloudType != read.CloudType && !now.CloudType.isEmpty();
                    if (made) line = WithToken(line, 1, now.CloudType);
                    break;
                case HeaderKey::CloudHeight:
                    made = !cloudHeight.isEmpty();
                    if (made) line = WithToken(line, 1, cloudHeight);
                    break;
                case HeaderKey::Time:
                    made = now.MissionTime != read.MissionTime && !time.isEmpty();
                    if (made) line = WithToken(line, 1, time);
                    break;
                case HeaderKey::TimeConstant:
                    made = now.TimeConstant != read.TimeConstant;
                    if (made) {
                        // A switch edited to anything but 1 loses its line; one edited to 1 gets
                        // "1" as its value.
                        drop = now.TimeConstant != 1;
                        line = WithToken(line, 1, QStringLiteral("1"));
                    }
                    break;
                case HeaderKey::WeaponsConstant:
                    made = now.WeaponsConstant != read.WeaponsConstant;
                    if (made) {
                        drop = now.WeaponsConstant != 1;
                        line = WithToken(line, 1, QStringLiteral("1"));
                    }
                    break;
                case HeaderKey::Player:
                    made = now.Player != read.Player;
                    if (made) {
                        // An emptied player or player number removes its line.
                        drop = now.Player.isEmpty();
                        line = WithToken(line, 1, now.Player);
                    }
                    break;
                case HeaderKey::PlayerNum:
                    made = now.PlayerNum != read.PlayerNum;
                    if (made) {
                        drop = now.PlayerNum.isEmpty();
                        line = WithToken(line, 1, now.PlayerNum);
                    }
                    break;
                case HeaderKey::Sound:
                    made = newSound;
                    if (made) {
                        // Every sound line in [MAIN] is dropped, except the one right after the
                        // header when it is being replaced.
                        drop = !(replaceSound && i == soundAt);
                        line = now.BriefSoundLine;
                    }
                    break;
                case HeaderKey::Map:
                case HeaderKey::Other:
                    break;
            }
        }
        if (!drop) made ? out.Made(line) : out.Read(line);
        if (newSound && !replaceSound && i == mains.first().Header) out.Made(now.BriefSoundLine);
    }
    // Lines queued for headerEnd go after the last header line, e.g. when the first [MAIN] runs to
    // headerEnd with no trailing blanks.
    out.Made(before.value(headerEnd));
    return true;
}
