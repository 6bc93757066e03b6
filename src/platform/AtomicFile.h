#pragma once
// Replaces a file's content all at once: the bytes go to a new file beside it, are
// flushed, and the new file is renamed over the old one, so a crash or a full disk
// leaves the old file or the new one, never a part of either.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes bytes into an opened save file and commits it; on failure nothing is replaced.
// The explicit flush matters: commit() alone does not notice a short write.
bool CommitBytes(QSaveFile& file, const QByteArray& bytes);

// Opens path through a save file and commits bytes. Returns false, with the reason in
// error when given, when the file was left as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
