/*
 * Reads the stationary aircraft lines of a mission into records, writes changed records back into
 * those lines, and builds the display row of each record from the reference tables. A record keeps
 * the index of its line, so ApplyStationary must be given the same line list the records were read
 * from.
 */
#include "mission/StationaryPlanes.h"

#include "mission/LinePatterns.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/StationaryTable.h"

namespace {

// The game's word for no country: what a line without a country field reads as.
const QString kNoCountry = QStringLiteral("null");

// Split at single blanks, so fields keep their positions only when one blank stands between them.
QStringList Fields(const QString& line) { return TrimBlanks(line).toString().split(u' '); }

// The text after the first "$", or the whole field when it has none: "a$b" gives "b".
QString ClassOfField(const QString& field) {
    const qsizetype dollar = field.indexOf(u'$');
    return dollar < 0 ? field : field.mid(dollar + 1);
}

}  // namespace

QList<StationaryPlaneRecord> ReadStationaryPlanes(const QStringList& fileLines) {
    QList<StationaryPlaneRecord> records;
    for (int i = 0; i < fileLines.size(); ++i) {
        if (!fileLines[i].contains(QLatin1String("planes.Plane"))) continue;
        const QStringList fields = Fields(fileLines[i]);
        // Field 1 holds the aircraft and field 7 the country; a line of fewer than eight fields
        // reads as having country "null".
        records.append({fields.size() > 1 ? ClassOfField(fields[1]) : QString(), i,
                        fields.size() > 7 ? fields[7] : kNoCountry});
    }
    return records;
}

QString RewriteStationaryLine(const QString& line, const QString& cls, const QString& code) {
    QStringList fields = Fields(line);
    if (fields.size() < 2) return line;  // no aircraft field to change
    const qsizetype dollar = fields[1].indexOf(u'$');
    // Keeps everything up to and including the "$", so only the class after it changes.
    fields[1] = dollar < 0 ? cls : fields[1].left(dollar + 1) + cls;
    // A line without a country keeps lacking one until a country is chosen for it.
    if (fields.size() > 7)
        fields[7] = code;
    else if (code != kNoCountry)
        fields << code;
    return "  " + fields.join(u' ');
}

void ApplyStationary(QStringList& fileLines, const QList<StationaryPlaneRecord>& records) {
    // Records not marked Changed and indexes outside the list are skipped.
    for (const StationaryPlaneRecord& r : records)
        if (r.Changed && r.LineIndex >= 0 && r.LineIndex < fileLines.size())
            fileLines[r.LineIndex] = RewriteStationaryLine(fileLines[r.LineIndex], r.Class, r.Code);
}

QString CountryByCode(const ReferenceTables& tables, const QString& code) {
    for (const CountryRecord& c : tables.CountryTable)
        if (c.Code == code || c.StaticCode == code) return c.Name;
    return QStringLiteral("Default");
}

QString PlaneSide(const ReferenceTables& tables, const QString& cls) {
    for (const AircraftRecord& a : tables.AircraftTable)
        if (a.ClassName.compare(cls, Qt::CaseInsensitive) == 0) return a.Army.toLower();
    return {};
}

QString ArmyOf(const ReferenceTables& tables, const QString& countryName, const QString& cls) {
    for (const CountryRecord& c : tables.CountryTable) {
        if (c.Name.compare(countryName, Qt::CaseInsensitive) != 0) continue;
        // Only the first country with that name is looked at; an empty or "z" army falls back to
        // the aircraft's own side.
        if (c.Army.isEmpty() || c.Army == "z") break;
        return c.Army;
    }
    return PlaneSide(tables, cls);
}

StationaryRow BuildStationaryRow(const ReferenceTables& tables,
                                 const StationaryPlaneRecord& record) {
    StationaryRow row;
    const QString cls = StationaryClass(tables, record.Class);
    row.Aircraft = GetPlaneName(tables, cls);
    row.Flyable = IsFlyable(tables, cls) ? "F" : " ";
    row.Country = CountryByCode(tables, record.Code);
    // An aircraft not in the tables gets the army "not", which sorts it apart from the sides and
    // colours it 0x808080.
    row.Army = IsKnownAircraft(tables, cls) ? ArmyOf(tables, row.Country, cls) : "not";
    row.SortByAircraft = row.Army + "  " + row.Aircraft;
    row.SortByCountry = row.Army + "  " + row.Country;
    return row;
}

ColorRef StationaryRowColor(const QString& army) {
    if (army == "red") return 0x0000FF;
    if (army == "blue") return 0xFF0000;
    if (army == "not") return 0x808080;
    return 0x000000;
}
