/*
 * Loads the parked-aircraft names table and maps between parked names and aircraft classes in both
 * directions, each by a first-match scan of the table in file order.
 */
#include "services/reference/StationaryTable.h"

#include "services/ErrorLog.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/TableFile.h"

void LoadStationary(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log) {
    tables.StationaryTable.clear();
    const std::optional<TableText> file = ReadTableFile(paths, "ZEV_Stationary.txt");
    if (!file) return;
    for (const QString& line : file->lines) {
        const QStringList col = SplitColumns(line, 3);
        // Only a third column of exactly "*" marks the name as the game's own; the columns are not
        // trimmed.
        tables.StationaryTable.append(StationaryRecord{col[0], col[1], col[2] == "*"});
    }
    if (!file->error.isEmpty()) log.LogError(file->error, "LoadStationary");
}

QString StationaryClass(const ReferenceTables& tables, const QString& name) {
    if (IsAircraftClass(tables, name)) return name;
    // Rows without a class are skipped, so a name never maps to an empty class.
    for (const StationaryRecord& row : tables.StationaryTable)
        if (!row.ClassName.isEmpty() && row.Name.compare(name, Qt::CaseInsensitive) == 0)
            return row.ClassName;
    return name;
}

QString StationaryName(const ReferenceTables& tables, const QString& cls) {
    for (const StationaryRecord& row : tables.StationaryTable)
        if (row.Written && !row.Name.isEmpty() &&
            row.ClassName.compare(cls, Qt::CaseInsensitive) == 0)
            return row.Name;
    return cls;
}
