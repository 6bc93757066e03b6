#pragma once
// INI ("profile") files with the semantics the program was written against:
// sections and keys compare without regard to letter case, values are trimmed and lose
// one pair of surrounding quotes, reads are cut at maxChars characters, and a write
// changes only its own line (or adds one), keeping every other line of the file.
// Files are Windows-1252 text.
#include <QString>

QString GetPrivateProfileString(const QString& file, const QString& section, const QString& key,
                                const QString& defaultValue, int maxChars = 255);

// Returns false when the file cannot be written.
bool WritePrivateProfileString(const QString& file, const QString& section, const QString& key,
                               const QString& value);
