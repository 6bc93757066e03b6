#pragma once
// Names in a folder that Qt's listings leave out without a word: names that are not valid
// in the system's encoding (UTF-8) cannot become a QString and back, so no file operation
// can reach them. Listed here so that the program can say which they are.
#include <QString>
#include <QStringList>

// The names of folder's entries that are not valid UTF-8 and match pattern ("*", "?",
// letter case ignored; the invalid bytes count as one character each), each shown with
// its invalid bytes as "\xNN". A folder that cannot be read gives none.
QStringList UndecodableNames(const QString& folder, const QString& pattern);
