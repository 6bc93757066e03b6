/*
 * Finds a table file in the program's folder without regard to letter case, turns its bytes into
 * lines with DecodeAnsiLines, and cuts lines into a fixed number of columns.
 */
#include "services/reference/TableFile.h"

#include <QFile>

#include "platform/CodePage.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"

std::optional<TableText> ReadTableFile(const AppPaths& paths, const QString& name) {
    const QString path = FindPathNoCase(paths.AppFolder, name);
    if (path.isEmpty()) return std::nullopt;
    TableText table;
    const FileRead read = ReadRegularFile(path);
    if (read.missing) return std::nullopt;
    if (!read.ok) {
        table.error = read.refusal;
        return table;
    }
    table.lines = DecodeAnsiLines(read.bytes);
    return table;
}

QStringList SplitColumns(const QString& line, int count) {
    QStringList columns = line.split(',');
    while (columns.size() < count) columns << QString();
    while (columns.size() > count) columns.removeLast();
    return columns;
}

QStringList SplitColumnsRestInLast(const QString& line, int count) {
    QStringList columns = line.split(',');
    // Example: "a,b,c" with count 2: the tail from column 2 is joined to "b,c", then the list is
    // cut to "a" and "b,c"; count must be at least 1.
    if (columns.size() > count) columns[count - 1] = columns.mid(count - 1).join(',');
    while (columns.size() < count) columns << QString();
    while (columns.size() > count) columns.removeLast();
    return columns;
}
