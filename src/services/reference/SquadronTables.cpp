/*
 * Fills the squadron, country, map and dogfight tables from the program's table files, each loader
 * emptying its table first. LoadRegiments groups lines by country, LoadAC and LoadMaps stop at the
 * first short line but keep it as a row, and ReadDogFight pads short lines. LoadAC's CountriesRead
 * feeds ChangeAircraftOffered.
 */
#include "services/reference/SquadronTables.h"

#include "services/ErrorLog.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/TableFile.h"

namespace {

QString ShortLine(qsizetype lineIndex, int columns) {
    return QString("Line %1 has fewer than %2 columns").arg(lineIndex + 1).arg(columns);
}

}  // namespace

void LoadRegiments(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log) {
    QList<SquadronCountryRecord>& table = tables.SquadronTable;
    table.clear();
    // Built over the emptied table first, so a return on a missing file leaves the keys matching
    // it; the last call rebuilds them over the filled rows.
    BuildRegimentKeys(tables);
    const std::optional<TableText> file = ReadTableFile(paths, "ZEV_Squadron.txt");
    if (!file) return;
    QString previousCountry;  // column 2 of the line that last started a record
    for (const QString& raw : file->lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        // The tooltip is the last column and may hold commas of its own.
        const QStringList col = SplitColumnsRestInLast(line, 6);
        // Example: countries "", "", "X" on consecutive lines make one record, appended unnamed by
        // the first line and named by the third, holding all three regiments.
        if (col[1] != previousCountry || table.isEmpty()) {
            // A record with an empty country name is taken over by the next country.
            if (table.isEmpty() || !previousCountry.isEmpty())
                table.append(SquadronCountryRecord{});
            if (col[1] != previousCountry) {
                SquadronCountryRecord& record = table.last();
                record.CountryCode = col[0];
                record.CountryName = col[1];
                record.Army = col[3];
                previousCountry = col[1];
            }
        }
        // Every non-empty line adds one regiment to the last record: column 3 is the code, column
        // 6 the tooltip.
        table.last().Regiments.append(RegimentRecord{col[2], col[5]});
    }
    if (!file->error.isEmpty()) log.LogError(file->error, "LoadRegiments");
    BuildRegimentKeys(tables);
}

bool LoadAC(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log) {
    tables.CountryTable.clear();
    tables.CountriesRead = false;
    const std::optional<TableText> file = ReadTableFile(paths, "ZEV_Countries.txt");
    if (!file) return false;
    int complete = 0;
    for (qsizetype i = 0; i < file->lines.size(); ++i) {
        const QStringList col = file->lines.at(i).split(',');
        const QStringList padded = SplitColumns(file->lines.at(i), 4);
        // Appended before the column check, so a short line stays as a row with its missing fields
        // empty; an empty line is short too.
        tables.CountryTable.append(CountryRecord{padded[0], padded[1], padded[2], padded[3]});
        if (col.size() < 4) {
            log.LogError(ShortLine(i, 4), "LoadAC");
            break;
        }
        ++complete;
    }
    if (!file->error.isEmpty()) log.LogError(file->error, "LoadAC");
    tables.CountriesRead = complete > 0;
    return tables.CountriesRead;
}

bool ChangeAircraftOffered(const ReferenceTables& tables) {
    return tables.CountriesRead && !tables.AircraftTable.isEmpty() &&
           !tables.SquadronTable.isEmpty();
}

void LoadMaps(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log) {
    tables.MapTable.clear();
    if (const std::optional<TableText> file = ReadTableFile(paths, "ZEV_Maps.txt")) {
        for (qsizetype i = 0; i < file->lines.size(); ++i) {
            const QStringList col = file->lines.at(i).split(',');
            // A line without a comma still yields col[0], so it becomes a row with an empty MapKey
            // before the reading stops.
            tables.MapTable.append(MapRecord{col[0], col.size() > 1 ? col[1] : QString()});
            if (col.size() < 2) {
                log.LogError(ShortLine(i, 2), "LoadMaps");
                break;
            }
        }
        if (!file->error.isEmpty()) log.LogError(file->error, "LoadMaps");
    }
    BuildMapKeys(tables);
}

void ReadDogFight(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log) {
    tables.DogfightTable.clear();
    const std::optional<TableText> file = ReadTableFile(paths, "ZEV_DF.txt");
    if (!file) return;
    for (const QString& line : file->lines) {
        const QStringList col = SplitColumns(line, 3);
        DogfightRecord row;
        row.Location = "R";
        row.MissionName = col[2];
        row.DisplayName = col[1];
        // Only an exact "F" marks a reserve; short lines are padded, not logged.
        row.Reserve = col[0] == "F";
        tables.DogfightTable.append(row);
    }
    if (!file->error.isEmpty()) log.LogError(file->error, "ReadDogFight");
}
