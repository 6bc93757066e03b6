#pragma once
// Replaces or creates a file's content all at once: the bytes go to a temporary file
// beside it ("<name>.zev-tmp.<pid>.<random>"), are flushed to disk, and the temporary
// file is renamed over the target, so a crash or a full disk leaves the old file or the
// new one, never a part of either. A temporary file whose writer has died is removed by
// RemoveStaleTemporaries, which the save and the start-up call.
//
// Every write of the program keeps one rule (CheckWriteTarget): a name is written in its
// own folder. A link standing there is written through only while it leads to a file
// inside that folder; one that leads out of it or nowhere is refused, or replaced by the
// new file where the caller says the user agreed (AtLink::Replace). The user's own links
// (AtLink::Own) are followed wherever they lead. A pipe, a device or a folder at the name
// is refused: a write into it would hold the program or go nowhere. The name is resolved
// once, and the write goes where it was resolved (ResolvedName.h): a name changed after
// the check fails the write or is replaced by the new file, but is never written through.
//
// Failures return false (or an outcome that is not ok) with the system's reason ("No
// space left on device", "Permission denied", "Read-only file system", ...) and what was
// being done, or the refusal; the target is then as it was. Nothing here throws.
#include <QByteArray>
#include <QString>

#include "platform/ResolvedName.h"

// Failures a disk can produce, for tests: applied to the writes of one target (every
// target when Target is empty). The codes are errno values.
struct WriteFaults {
    QString Target;
    int CreateError = 0;    // making the temporary file fails
    int InPlaceError = 0;   // opening the file for a write in place fails
    qint64 FailAfter = -1;  // writing fails once this many bytes of the file went out
    int WriteError = 0;     // ... with this code (0: ENOSPC)
    int RenameError = 0;    // putting the new file in place fails
};

enum class IfExists { Replace, Keep };

// The rule itself (ResolvedName.h), asked once: the write then goes to the folder and the
// entry it found, whatever the name leads to meanwhile. Follow is the rule of every write;
// Replace puts the new file in a link's place and leaves what it pointed to alone (the
// user agreed to replace what stands there); Own follows the user's own link wherever it
// leads (the mission as read, the settings file, the log).
WriteTarget CheckWriteTarget(const QString& path, AtLink atLink = AtLink::Follow);

// Whether a write returns only once its bytes and its name are on the disk. Unflushed
// still replaces the file all at once for every process, but after a crash of the
// machine the file may be empty or old: only for a file that nothing reads after a crash.
enum class Durability { Flushed, Unflushed };

struct WriteOutcome {
    bool ok = false;
    int code = 0;              // errno of the failure, 0 when ok
    QString error;             // "<reason>: <what was being done>"
    bool noTemporary = false;  // the folder refused the temporary file; nothing was written
    QString writtenPath;       // the file written (a link's target when path is a link)
};

// Writes bytes as the whole content of path, under the rule above. With IfExists::Keep
// nothing that stands at path is replaced ("File exists"), a dangling link included: the
// new file is never made where such a link points. A replaced file keeps its permission bits.
WriteOutcome WriteFileAtomic(const QString& path, const QByteArray& bytes,
                             IfExists ifExists = IfExists::Replace,
                             const WriteFaults* faults = nullptr, AtLink atLink = AtLink::Follow,
                             Durability durability = Durability::Flushed);

// The same for a name already resolved: the entry target found is written, in the folder
// it found (with IfExists::Keep only where nothing stands at that entry). A link or other
// non-file put at the entry since it held a file fails the write.
WriteOutcome WriteFileAtomic(const WriteTarget& target, const QByteArray& bytes,
                             IfExists ifExists = IfExists::Replace,
                             const WriteFaults* faults = nullptr,
                             Durability durability = Durability::Flushed);

// Flushes a file written Unflushed to the disk, with its name; false, with the reason in
// error when given, when that failed.
bool FlushToDisk(const QString& path, QString* error = nullptr);

// The same, as a flag with the reason in error when given.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Overwrites path's content in place (no temporary file), flushed to disk, under the rule
// above; for a folder that cannot take a new file. A failure part-way leaves the file
// damaged: the caller holds a copy.
WriteOutcome WriteFileInPlace(const QString& path, const QByteArray& bytes,
                              const WriteFaults* faults = nullptr);
WriteOutcome WriteFileInPlace(const WriteTarget& target, const QByteArray& bytes,
                              const WriteFaults* faults = nullptr);

// Adds bytes at the end of path (made when missing), under the rule above; for a log.
// False, with the reason in error when given, when nothing was added.
bool AppendToFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                  AtLink atLink = AtLink::Follow);

// Copies from to to all at once, for every command that copies a file. Refuses to copy
// a file onto itself (a link at to that leads to from counts as itself only while it is
// followed), and a source that is not a regular file. Returns false, with the reason in
// error when given, when to is as it was.
bool CopyFileAtomically(const QString& from, const QString& to,
                        IfExists ifExists = IfExists::Replace, QString* error = nullptr,
                        AtLink atLink = AtLink::Follow);

// Removes, from folder, the temporary files of this naming whose writing process has
// ended. Returns how many were removed.
int RemoveStaleTemporaries(const QString& folder);

// True when fileName is a temporary file of this naming.
bool IsAtomicTemporaryName(const QString& fileName);

// The final file a path stands for: a link's target (followed through every link, also
// when it leads nowhere), else the path itself.
QString ResolvedFilePath(const QString& path);

// True when both paths name one existing file (also under another letter case on a file
// system that ignores it, or through a link).
bool SameFile(const QString& a, const QString& b);
