#pragma once
// Values in the skin information files (INI form), kept in UTF-8 so that every character
// the user typed survives; older files in Windows-1252 still read.
#include <QString>

// A value that is empty after trimming blanks is written as "Empty". Returns why the file
// was not written, "" when it was.
QString WriteIni(const QString& file, const QString& section, const QString& key,
                 const QString& value);
// The value (at most maxChars characters, as the profile functions read it), or
// defaultValue when file, section or key is missing.
QString ReadIni(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue, int maxChars = 255);
