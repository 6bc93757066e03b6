#pragma once
// Whether the file under a mission's name is still the one that was read. A mission may
// be replaced while it is shown: by another program, by a link to another mission, by a
// link that now leads elsewhere. The save then stops rather than write the shown text
// over that other file (and back it up under this mission's name).
#include <QByteArray>
#include <QString>

#include "mission/MissionRecord.h"

// The stamp of the mission file at path whose content is bytes: where its link leads
// (when it is one), the file's identity and the bytes' hash. identity, when Valid, is
// that of the file the bytes were read from (taken from the open file, so it is that
// very file); otherwise the file at path is looked up.
ReadStamp StampOf(const QString& path, const QByteArray& bytes, const FileIdentity& identity = {});

// Why the file at path, now holding bytes, is not the one stamp was taken of; "" when it
// is, or when the record carries no stamp.
QString ChangedSinceRead(const ReadStamp& stamp, const QString& path, const QByteArray& bytes);
