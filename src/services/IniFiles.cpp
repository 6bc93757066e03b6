/*
 * Wraps the platform profile routines so that skin information values are written and read as
 * UTF-8; a write reports its error text, a read falls back to defaultValue.
 */
#include "services/IniFiles.h"

#include "platform/ProfileFile.h"

QString WriteIni(const QString& file, const QString& section, const QString& key,
                 const QString& value) {
    QString error;
    // Only a value of nothing but blanks becomes "Empty"; any other value is written untrimmed.
    WritePrivateProfileString(file, section, key, value.trimmed().isEmpty() ? "Empty" : value,
                              ProfileEncoding::Utf8, &error);
    return error;
}

QString ReadIni(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue, int maxChars) {
    return GetPrivateProfileString(file, section, key, defaultValue, maxChars,
                                   ProfileEncoding::Utf8);
}
