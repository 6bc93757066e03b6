/*
 * Counts stationary aircraft lines, builds the per-army text summary of a mission's flights, and
 * writes a copy of a mission with its player lines removed. The summary groups flights by class
 * and army in a list kept in order of first appearance, then sums the white, red and blue rows,
 * then writes each army's rows under its header. The copy decodes the whole source before it
 * filters or writes anything.
 */
#include "mission/MissionUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "mission/LinePatterns.h"
#include "mission/MissionFileCommands.h"
#include "mission/MissionLines.h"
#include "mission/MissionSave.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"

namespace {
// One row of the summary: the planes of one class on one side.
struct ArmyTotalRecord {
    QString TypeName;
    int Count = 0;
    QString Army;
};

// Linear search on class and army together; a pair not yet listed is appended with a count of 0
// for the caller to add to.
qsizetype FindOrAddTotal(QList<ArmyTotalRecord>& totals, const QString& aircraftClass,
                         const QString& army) {
    for (qsizetype i = 0; i < totals.size(); ++i) {
        if (totals[i].TypeName == aircraftClass && totals[i].Army == army) return i;
    }
    totals.append({aircraftClass, 0, army});
    return totals.size() - 1;
}

// Right-aligns the number in five characters: 12 gives "   12".
QString Right5(int value) { return QStringLiteral("%1").arg(value, 5); }

// The player and player-plane lines, whatever blanks (spaces or tabs, as hand-edited
// files hold them) stand before them, as the reader takes them; and, as ever, any
// indented line naming the player's plane.
bool IsPlayerLine(const QString& line) {
    const QString lower = line.toLower();
    // The first character alone decides indentation; only an indented line counts when "playernum"
    // stands anywhere in it.
    const bool indented = !lower.isEmpty() && IsBlank(lower.front());
    return TrimBlanks(lower).startsWith(QLatin1String("player")) ||
           (indented && lower.contains(QLatin1String("playernum")));
}
}  // namespace

int CountStaticPlanes(const MissionRecord& mission) {
    int count = 0;
    for (const QString& line : mission.FileLines) {
        if (line.contains(QLatin1String("planes.Plane"))) ++count;
    }
    return count;
}

QString BuildAircraftSummary(const MissionRecord& mission, const ReferenceTables& tables) {
    const QString crlf = QStringLiteral("\r\n");
    QList<ArmyTotalRecord> totals;
    for (const FlightRecord& flight : mission.Flights) {
        const QString army = GetArmyByGroup(tables, flight.WingName);
        // The row is looked up anew for each flight, so no reference outlives an append; a Planes
        // text of "4" adds 4.
        ArmyTotalRecord& row = totals[FindOrAddTotal(totals, flight.AircraftClass, army)];
        row.Count += WholePart<int>(Val(flight.Planes));
    }
    int red = 0, blue = 0, white = 0;
    for (const ArmyTotalRecord& row : totals) {
        const QString army = row.Army.toLower();
        // Armies are compared lower-cased; a row of any other army is counted in no total and
        // written in no block.
        if (army == "red") red += row.Count;
        if (army == "blue") blue += row.Count;
        if (army == "white") white += row.Count;
    }
    QString redBlock = red > 0 ? " * Red Army *" + crlf : QString();
    QString blueBlock = blue > 0 ? " * Blue Army *" + crlf : QString();
    QString whiteBlock = white > 0 ? " * White Army *" + crlf : QString();
    for (const ArmyTotalRecord& row : totals) {
        const QString army = row.Army.toLower();
        QString* block = army == "red"     ? &redBlock
                         : army == "blue"  ? &blueBlock
                         : army == "white" ? &whiteBlock
                                           : nullptr;
        if (!block) continue;
        *block += Right5(row.Count) + " - " + GetPlaneName(tables, row.TypeName) + crlf;
    }
    const QString dashes = QStringLiteral("-----------------------");
    if (white > 0)
        whiteBlock += dashes + crlf + Right5(white) + "  White A/C Total" + crlf + crlf + crlf;
    if (red > 0) redBlock += dashes + crlf + Right5(red) + "  Red A/C Total" + crlf + crlf + crlf;
    // The grand total is written only at the end of the blue block, so it appears only when blue
    // has planes. Example: red flights of one class with "4" and "2" planes and a blue flight with
    // "3" give red 6, blue 3 and " Total Aircraft - 9".
    if (blue > 0) {
        blueBlock += dashes + crlf + Right5(blue) + "  Blue A/C Total" + crlf + crlf + crlf +
                     " Total Aircraft - " + QString::number(red + blue + white);
    }
    return whiteBlock + redBlock + blueBlock;
}

bool CopyMissionNoPlayer(const QString& sourcePath, const QString& destFolder,
                         const QString& newName, QString* error) {
    // Stores the reason only when the caller gave a place for it, and returns false, so each
    // failure is a single return.
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    const FileRead source = ReadRegularFile(sourcePath);
    if (!source.ok) return fail(sourcePath + " " + source.refusal);
    const QByteArray& bytes = source.bytes;

    QStringList kept;
    for (const QString& line : DecodeMissionLines(bytes)) {
        if (!IsPlayerLine(line)) kept << line;
    }
    // Only the file-name part is kept, so a newName that holds folders still lands directly in
    // destFolder.
    const QString name = QFileInfo(newName.isEmpty() ? sourcePath : newName).fileName();
    const QString target = JoinName(destFolder, name);
    if (target.isEmpty()) return fail(NotAFileNameText(name));
    // A link at the target is replaced by the copy, not written through.
    const WriteOutcome written = WriteFileAtomic(target, MissionFileBytes(kept), IfExists::Replace,
                                                 nullptr, AtLink::Replace);
    // fail runs only when the write did not succeed, so error is left untouched on success.
    return written.ok || fail(written.error);
}
