/*
 * Builds the chooser's display strings and resolves its country lookups by scanning the reference
 * tables row by row on every call, with nothing cached. PlaneLine lays out its text through
 * PadJoin. StationaryCodeOf runs CountryValue twice, the key first and the tag only when the key
 * gives nothing.
 */
#include "windows/frmChgAC/ChooserText.h"

#include "mission/StationaryPlanes.h"
#include "services/gui/Colors.h"
#include "services/reference/AircraftTable.h"

namespace chgac {

QString PadJoin(const QString& left, const QString& right, int width) {
    // The two sizes are added before subtracting, so a width of 40 with a 30-character left and a
    // 4-character right gives 6 blanks. A zero or negative result, when the two together reach or
    // pass the width, falls to the plain join.
    const int blanks = width - static_cast<int>(left.size() + right.size());
    if (blanks <= 0) return left + right;
    return left + QString(blanks, QLatin1Char(' ')) + right;
}

QString PlaneLine(const ReferenceTables& tables, const AircraftRecord& row) {
    const QString mark =
        IsFlyable(tables, row.ClassName) ? QStringLiteral(" F") : QStringLiteral("  ");
    return PadJoin(row.DisplayName + mark, row.Army, kLineWidth);
}

QString PlaneCaption(const QString& line) {
    // The five-blank run is where PlaneLine's padding starts, so "Hawk F" padded out to its side
    // is cut back to "Hawk F" and becomes "Hawk F Selected".
    const qsizetype gap = line.indexOf(QLatin1String("     "));
    return (gap < 0 ? line : line.left(gap)) + QStringLiteral(" Selected");
}

QString CountryNameByCode(const ReferenceTables& tables, const QString& code) {
    for (const CountryRecord& row : tables.CountryTable)
        if (row.Code.compare(code, Qt::CaseInsensitive) == 0) return row.Name;
    return QStringLiteral("n");
}

QString CountryValue(const ReferenceTables& tables, const QString& tag, bool stationary) {
    QString value;
    for (const CountryRecord& row : tables.CountryTable) {
        if (row.Code.compare(tag, Qt::CaseInsensitive) == 0 ||
            row.Name.compare(tag, Qt::CaseInsensitive) == 0)
            value = stationary ? row.StaticCode : row.Army;
    }
    return value;
}

int StationaryCountryRow(const ReferenceTables& tables, const QString& code) {
    const QList<SquadronCountryRecord>& rows = tables.SquadronTable;
    for (const CountryRecord& country : tables.CountryTable) {
        // Here letter case counts. Only the first country row whose code or static code equals
        // code is tried. The break ends the scan whether or not a squadron row was found, and the
        // search then falls to the squadron codes below.
        if (country.Code != code && country.StaticCode != code) continue;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].CountryName.compare(country.Name, Qt::CaseInsensitive) == 0) return int(i);
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].CountryCode.compare(country.Code, Qt::CaseInsensitive) == 0) return int(i);
        break;
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].CountryCode == code) return int(i);
    int found = -1;
    // The loop goes on after a hit, so a later row wins. Blank codes are skipped because an empty
    // string occurs in any code.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString rowCode = rows[i].CountryCode.trimmed();
        if (!rowCode.isEmpty() && code.contains(rowCode)) found = int(i);
    }
    return found;
}

QString StationaryCodeOf(const ReferenceTables& tables, const QString& key, const QString& tag) {
    const QString own = CountryValue(tables, key, true);
    return own.isEmpty() ? CountryValue(tables, tag, true) : own;
}

QColor ArmyColour(const QString& army) { return ColorFromRef(StationaryRowColor(army)); }

QString SquadronCaption(const QString& tag, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    return tag + QStringLiteral(" - ") + shown;
}

}  // namespace chgac
