#include "windows/frmChgAC/ChooserText.h"

#include "mission/StationaryPlanes.h"
#include "services/gui/Colors.h"
#include "services/reference/AircraftTable.h"

namespace chgac {

QString PadJoin(const QString& left, const QString& right, int width) {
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

QString SquadronKey(const ReferenceTables& tables, const QString& code) {
    for (const SquadronCountryRecord& row : tables.SquadronTable)
        if (row.CountryCode == code) return row.CountryName;
    return QStringLiteral("default");
}

QColor ArmyColour(const QString& army) { return ColorFromRef(StationaryRowColor(army)); }

QString SquadronCaption(const QString& tag, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    return tag + QStringLiteral(" - ") + shown;
}

}  // namespace chgac
