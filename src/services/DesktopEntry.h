#pragma once
// The freedesktop side of the file association: a desktop entry that opens ".mis" and
// ".properties" files with the program, and a MIME package that names those two types of
// our own (no other program's type is claimed, no default is set), both in the user's
// data folder (XDG_DATA_HOME). Written and removed together with the
// emulated HKEY_CLASSES_ROOT keys (Associations.h).
#include <QByteArray>
#include <QString>

inline constexpr const char* kMissionMimeType = "application/x-zev-mission";
inline constexpr const char* kBriefingMimeType = "application/x-zev-briefing";

// The user's data folder: XDG_DATA_HOME, else ~/.local/share.
QString UserDataHome();

QString DesktopEntryPath(const QString& dataHome);  // applications/zev-edit.desktop
QString MimePackagePath(const QString& dataHome);   // mime/packages/zev-edit.xml

// One argument of a desktop entry's Exec key: always quoted, with the characters that a
// quoted argument and a desktop-entry string each reserve escaped, so a path with blanks,
// quotes, "$", "%" or "\" reaches the program unchanged.
QString DesktopExecArgument(const QString& argument);

QByteArray DesktopEntryText(const QString& programPath);
QByteArray MimePackageText();

// Writes both files (folders made as needed), or neither. False, with the reason in
// error, when a file could not be written.
bool WriteDesktopAssociation(const QString& programPath, const QString& dataHome, QString* error);
// Removes both files, or neither; missing ones are no error. False, with the reason in
// error, when a file could not be removed.
bool RemoveDesktopAssociation(const QString& dataHome, QString* error = nullptr);
