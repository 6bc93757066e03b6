#include "services/FileMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"

namespace {
QString MoveReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A name resolved once in its folder, not followed: a link at the name is what is moved,
// and every later step is taken relative to the folder opened.
WriteTarget Entry(const QString& path) { return ResolveWriteTarget(path, AtLink::Replace); }

// Renames without replacing what stands at to; errno of the failure, 0 when done.
int RenameNoReplace(const WriteTarget& from, const WriteTarget& to) {
    const int a = from.folder->get(), b = to.folder->get();
    if (::renameat2(a, from.entry.constData(), b, to.entry.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // This file system cannot refuse the replace by itself.
    struct stat st {};
    if (::fstatat(b, to.entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(a, from.entry.constData(), b, to.entry.constData()) == 0 ? 0 : errno;
}

// Writes a whole copy of from at to, through a temporary file flushed and renamed into
// place, checks that it holds as many bytes as the source and gives it the source's
// permission bits, all in the folder resolved for to.
QString CopyAcross(const WriteTarget& from, const WriteTarget& to) {
    const FileRead source = ReadRegularFileAt(from.folder->get(), from.entry);
    if (!source.ok) return "the source " + source.refusal;
    struct stat before {};
    if (::fstatat(from.folder->get(), from.entry.constData(), &before, 0) != 0)
        return MoveReason(errno);
    const WriteOutcome written = WriteFileAtomic(to, source.bytes, IfExists::Keep);
    if (!written.ok) return written.code ? MoveReason(written.code) : written.error;
    const int folder = to.folder->get();
    struct stat after {};
    const qint64 size = source.bytes.size();
    const bool whole = ::fstatat(folder, to.entry.constData(), &after, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISREG(after.st_mode) && after.st_size == size && before.st_size == size;
    if (!whole) {
        ::unlinkat(folder, to.entry.constData(), 0);
        return QStringLiteral("the copy does not hold the source's %1 bytes").arg(before.st_size);
    }
    ::fchmodat(folder, to.entry.constData(), before.st_mode & 0777, 0);
    return {};
}

// Why a name could not be resolved: what stands there, or the system's reason.
QString Why(const WriteTarget& entry) {
    return entry.code == EISDIR || entry.code == EINVAL ? entry.refusal : MoveReason(entry.code);
}

int Unlink(const QString& path) {
    const WriteTarget entry = Entry(path);
    if (!entry.ok()) return entry.code;
    return ::unlinkat(entry.folder->get(), entry.entry.constData(), 0) == 0 ? 0 : errno;
}
}  // namespace

Placed PlaceFile(const QString& from, const QString& to) {
    if (!QFile::exists(from)) return {QStringLiteral("File not found")};
    // A dangling link holds its name too: a move onto it would write where it points.
    if (EntryExists(to)) return {QStringLiteral("File already exists")};
    const WriteTarget source = Entry(from), target = Entry(to);
    if (!source.ok()) return {Why(source)};
    if (!target.ok()) return {Why(target)};
    const int code = RenameNoReplace(source, target);
    if (code == 0) return {};
    if (code != EXDEV) return {MoveReason(code)};
    const QString error = CopyAcross(source, target);
    return {error, error.isEmpty()};
}

QString RemoveCopiedSource(const QString& from, const QString& to) {
    const int code = Unlink(from);
    if (code == 0) return {};
    Unlink(to);
    return MoveReason(code);
}

QString UnplaceFile(const QString& from, const QString& to, bool copied) {
    if (copied) {
        const int code = Unlink(to);
        return code == 0 ? QString() : MoveReason(code);
    }
    const WriteTarget placed = Entry(to), source = Entry(from);
    if (!placed.ok()) return Why(placed);
    if (!source.ok()) return Why(source);
    const int code = RenameNoReplace(placed, source);
    return code == 0 ? QString() : MoveReason(code);
}
