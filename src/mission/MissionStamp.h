#pragma once
// Whether the file under a mission's name is still the one that was read. A mission may
// be replaced while it is shown: by an editor that saves by renaming a new file over it,
// by another program that changes it, by a link to another mission, by a link that now
// leads elsewhere. A save goes on where the bytes are still those read, asks the user
// before it writes over bytes changed since, and stops rather than write through a link
// that now leads to another file.
#include <QByteArray>
#include <QString>

#include "mission/MissionRecord.h"
#include "platform/ResolvedName.h"

// The stamp of the mission file at path whose content is bytes: where its link leads
// (when it is one) and the bytes' hash.
ReadStamp StampOf(const QString& path, const QByteArray& bytes);
// The stamp of the file a save resolved and wrote with bytes: where it was led, not where
// the name leads by now.
ReadStamp StampOf(const WriteTarget& written, const QByteArray& bytes);

// What stands under a mission's name now, against what was read.
struct DiskChange {
    enum class Kind {
        None,     // the bytes read, in the same file or another that took its place
        Changed,  // other bytes: changed by another program since the read
        Refused,  // a link that now leads elsewhere, or a link where none was (or none
                  // where one was): the write would land in another file
    };
    Kind kind = Kind::None;
    QString reason;  // why, for Changed and Refused
};

// The file at path, resolved as now (AtLink::Own) and holding bytes, against the stamp
// taken of it; None when the record carries no stamp.
DiskChange ChangedSinceRead(const ReadStamp& stamp, const QString& path, const WriteTarget& now,
                            const QByteArray& bytes);

// Where path leads now against the stamp's link alone: Refused when a write would land in
// another file than the one read, else None. For the moment just before a write; the
// second form takes where the name was resolved.
DiskChange LinkChangedSinceRead(const ReadStamp& stamp, const QString& path);
DiskChange LinkChangedSinceRead(const ReadStamp& stamp, const QString& path,
                                const WriteTarget& now);

// The stamp with the bytes taken again (the user agreed to replace them) and the link kept
// as it was read: a link that came later never becomes the file the save may write.
ReadStamp WithBytes(const ReadStamp& stamp, const QByteArray& bytes);
