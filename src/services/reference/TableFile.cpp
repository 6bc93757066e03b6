#include "services/reference/TableFile.h"

#include <QFile>

#include "platform/CodePage.h"
#include "services/FileHelpers.h"

std::optional<TableText> ReadTableFile(const AppPaths& paths, const QString& name) {
    const QString path = FindPathNoCase(paths.AppFolder, name);
    if (path.isEmpty() || !FileExists(path)) return std::nullopt;
    TableText table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = file.errorString();
        return table;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        table.error = file.errorString();
        return table;
    }
    table.lines = DecodeAnsiLines(bytes);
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
    if (columns.size() > count) columns[count - 1] = columns.mid(count - 1).join(',');
    while (columns.size() < count) columns << QString();
    while (columns.size() > count) columns.removeLast();
    return columns;
}
