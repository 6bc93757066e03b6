#include "mission/HeaderText.h"

#include <algorithm>

#include "mission/LinePatterns.h"
#include "mission/SectionText.h"

namespace {
class HeaderWriter {
public:
    HeaderWriter(QStringList& out, const MissionRecord& mission) : out_(out), m_(mission) {}

    // The line as it is to be written; "" drops it. Only [MAIN] lines are edited, and a
    // line is known by its first word, as the reader knows it.
    QString EditMainLine(const QString& stored) {
        QString line = stored;
        const QString lower = TrimBlanks(stored).toString().toLower();
        const QStringView key = FirstWord(lower);
        const bool cloudLine = key == u"cloudtype" || key == u"cloudheight";
        if (key == u"cloudtype") line = WithValue(line, m_.CloudType);
        if (key == u"cloudheight" && !m_.CloudHeight.isEmpty())
            line = WithValue(line, FormatOneDecimal(m_.CloudHeight));
        // A switch that is on gets its line before the first cloud line, unless its own
        // line came earlier.
        if (cloudLine) {
            if (!timeConstantWritten_ && m_.TimeConstant == 1) {
                out_ << QStringLiteral("  TIMECONSTANT 1");
                timeConstantWritten_ = true;
            }
            if (!weaponsConstantWritten_ && m_.WeaponsConstant == 1) {
                out_ << QStringLiteral("  WEAPONSCONSTANT 1");
                weaponsConstantWritten_ = true;
            }
        }
        if (key == u"time" && MatchesPattern(lower, u"time #*"))
            line = WithValue(line, m_.MissionTime);
        if (key == u"timeconstant" && MatchesPattern(lower, u"timeconstant *"))
            Switch(line, m_.TimeConstant, timeConstantWritten_);
        if (key == u"weaponsconstant" && MatchesPattern(lower, u"weaponsconstant *"))
            Switch(line, m_.WeaponsConstant, weaponsConstantWritten_);
        if (key == u"player" && MatchesPattern(lower, u"player *"))
            line = PlayerLine(u"player ", m_.Player, playerWritten_);
        if (key == u"playernum") line = PlayerLine(u"playerNum ", m_.PlayerNum, playerNumWritten_);
        // The record's sound line stands right after "[MAIN]"; another one further down
        // would be the one read back, and the edit lost.
        if (key == u"briefsound" && MatchesPattern(lower, u"briefsound *") &&
            !m_.BriefSoundLine.isEmpty())
            line.clear();
        return line;
    }

    // The player lines that no header line gave, at the end of [MAIN], where the game
    // and the reader look for them.
    void AppendMissingPlayerLines() {
        if (!m_.Player.isEmpty() && !playerWritten_) out_ << "  player " + m_.Player;
        if (!m_.PlayerNum.isEmpty() && !playerNumWritten_) out_ << "  playerNum " + m_.PlayerNum;
        playerWritten_ = playerNumWritten_ = true;
    }

private:
    // The line's key followed by one blank and value; a value the record does not hold
    // (the line had none that could be read) leaves the line as it is.
    static QString WithValue(const QString& line, const QString& value) {
        if (value.isEmpty()) return line;
        return FirstWord(TrimBlanks(line)).toString() + ' ' + value;
    }

    static void Switch(QString& line, int value, bool& written) {
        if (value == 1) {
            written = true;
        } else {
            line.clear();
        }
    }

    static QString PlayerLine(QStringView key, const QString& value, bool& written) {
        if (value.isEmpty()) return {};
        written = true;
        return QStringLiteral("  ") + key.toString() + value;
    }

    QStringList& out_;
    const MissionRecord& m_;
    bool timeConstantWritten_ = false;
    bool weaponsConstantWritten_ = false;
    bool playerWritten_ = false;
    bool playerNumWritten_ = false;
};

bool IsMainHeader(const QString& line) {
    return TrimBlanks(line).compare(QLatin1String("[MAIN]"), Qt::CaseInsensitive) == 0;
}
}  // namespace

void AppendHeader(QStringList& lines, const MissionRecord& mission, int headerEnd) {
    HeaderWriter writer(lines, mission);
    const QStringList& stored = mission.FileLines;
    const int playerAt =
        mission.MainSpan.IsEmpty() ? headerEnd : std::min(mission.MainSpan.End, headerEnd);
    bool inMain = false;
    int soundLineAt = -1;  // the stored line that the record's sound line replaces
    for (int i = 0; i < headerEnd; ++i) {
        if (i == playerAt) writer.AppendMissingPlayerLines();
        QString line = i == soundLineAt ? mission.BriefSoundLine : stored[i];
        const bool sectionHeader = TrimBlanks(line).startsWith('[');
        if (sectionHeader) inMain = IsMainHeader(line);
        if (inMain && !sectionHeader && i != soundLineAt) line = writer.EditMainLine(line);
        if (line.isEmpty()) continue;
        lines << Reindent(line);
        // The briefing sound belongs right after "[MAIN]": it replaces a sound line that
        // stands there, or comes in as the section's first line.
        if (sectionHeader && inMain && !mission.BriefSoundLine.isEmpty()) {
            if (i + 1 < headerEnd && stored[i + 1].contains(QLatin1String("briefSound"))) {
                soundLineAt = i + 1;
            } else {
                lines << Reindent(mission.BriefSoundLine);
            }
        }
    }
    if (playerAt >= headerEnd) writer.AppendMissingPlayerLines();
}
