#pragma once
// Reading the comma-separated table files of the program's folder. A table line is split
// at every "," with no quoting and no trimming.
#include <QString>
#include <QStringList>
#include <optional>

#include "services/AppPaths.h"

struct TableText {
    QStringList lines;  // in file order; CR LF, CR or LF ends a line
    QString error;      // why the file could not be read; empty when it was read whole
};

// The table file name in the program's folder (letter case ignored); std::nullopt when
// there is no such file. A file that exists but cannot be read gives no lines and the
// reason in error.
std::optional<TableText> ReadTableFile(const AppPaths& paths, const QString& name);

// The line split at every ",", cut or padded with empty texts to exactly count columns.
QStringList SplitColumns(const QString& line, int count);
// As SplitColumns, except that the last column holds the rest of the line, its commas
// included.
QStringList SplitColumnsRestInLast(const QString& line, int count);
