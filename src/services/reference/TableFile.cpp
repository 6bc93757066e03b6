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
    table.lines = SplitTableLines(DecodeAnsi(bytes));
    return table;
}

QStringList SplitTableLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != '\r' && c != '\n') continue;
        lines << text.mid(start, i - start);
        if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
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
