#pragma once
// The line structure of a mission file on disk. A line ends at CR LF, a lone CR or a lone
// LF (hand-edited files mix them). A last line without a line break is still a line.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

struct FileRead;

// Splits decoded file text into its lines, without their line-end characters.
QStringList SplitMissionLines(const QString& text);
// The same over the file's bytes: each line decoded from the game's code page on its own,
// as loading a mission needs it.
QStringList DecodeMissionLines(QByteArrayView bytes);

// Rewrites a file whose only line breaks are LFs with CR LF line ends, dropping blank
// lines, when it splits into more than two LF-separated parts; any other file, a file this
// user may not write (WriteRefusal) and one in a folder that takes no new file are left
// as they are. The new text goes to a temporary file that replaces the old one only when
// it was written completely. With a backup folder, the old bytes are first written there
// under the file's backup name, as a save does; no backup, no rewrite; a failed rewrite
// removes its backup. Returns false only when such a rewrite was needed and failed (the
// file is then unchanged); a file that cannot be read returns true and is left to the
// reader.
bool FixLineBreaks(const QString& path, const QString& backupFolder = {});
// The same for the file as read (ReadRegularFile, which succeeded), its protection taken
// from the open file; after a rewrite, read.bytes hold the new text.
bool FixLineBreaks(const QString& path, FileRead& read, const QString& backupFolder);
