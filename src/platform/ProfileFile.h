#pragma once
// INI ("profile") files with the semantics the program was written against:
// sections and keys compare without regard to letter case, values are trimmed and lose
// one pair of surrounding quotes, reads are cut at maxChars characters, and a write
// changes only its own line (or adds one), keeping every other line of the file.
// Files are Windows-1252 text, or UTF-8 for files that keep what the user typed in any
// language; a UTF-8 file that does not decode is read as Windows-1252 (older files).
#include <QString>

enum class ProfileEncoding { Ansi, Utf8 };

QString GetPrivateProfileString(const QString& file, const QString& section, const QString& key,
                                const QString& defaultValue, int maxChars = 255,
                                ProfileEncoding encoding = ProfileEncoding::Ansi);

// Returns false, with the reason in error when given, when the file cannot be written
// (WriteFileAtomic's rule: a link out of its folder or one that leads nowhere, a pipe,
// a device or a folder at its name are never written).
bool WritePrivateProfileString(const QString& file, const QString& section, const QString& key,
                               const QString& value,
                               ProfileEncoding encoding = ProfileEncoding::Ansi,
                               QString* error = nullptr);
