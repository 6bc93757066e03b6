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
QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString Reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Renames without replacing what stands at to; errno of the failure, 0 when done.
int RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = Native(from), b = Native(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // This file system cannot refuse the replace by itself.
    if (EntryExists(to)) return EEXIST;
    return ::rename(a.constData(), b.constData()) == 0 ? 0 : errno;
}

// The copy takes the source's permission bits; the file at to is opened, never a link.
void KeepMode(const QString& to, mode_t mode) {
    const int fd = ::open(Native(to).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, mode & 0777);
    ::close(fd);
}

// Writes a whole copy of from at to, through a temporary file flushed and renamed into
// place, and checks that it holds as many bytes as the source.
QString CopyAcross(const QString& from, const QString& to) {
    struct stat before {};
    if (::stat(Native(from).constData(), &before) != 0) return Reason(errno);
    const FileRead source = ReadRegularFile(from);
    if (!source.ok) return "the source " + source.refusal;
    const WriteOutcome written =
        WriteFileAtomic(to, source.bytes, IfExists::Keep, nullptr, AtLink::Replace);
    if (!written.ok) return written.code ? Reason(written.code) : written.error;
    struct stat after {};
    const qint64 size = source.bytes.size();
    const bool whole = ::lstat(Native(to).constData(), &after) == 0 && after.st_size == size &&
                       before.st_size == size;
    if (!whole) {
        ::unlink(Native(to).constData());
        return QStringLiteral("the copy does not hold the source's %1 bytes").arg(before.st_size);
    }
    KeepMode(to, before.st_mode);
    return {};
}
}  // namespace

Placed PlaceFile(const QString& from, const QString& to) {
    if (!QFile::exists(from)) return {QStringLiteral("File not found")};
    // A dangling link holds its name too: a move onto it would write where it points.
    if (EntryExists(to)) return {QStringLiteral("File already exists")};
    const int code = RenameNoReplace(from, to);
    if (code == 0) return {};
    if (code != EXDEV) return {Reason(code)};
    const QString error = CopyAcross(from, to);
    return {error, error.isEmpty()};
}

QString RemoveCopiedSource(const QString& from, const QString& to) {
    if (::unlink(Native(from).constData()) == 0) return {};
    const QString why = Reason(errno);
    ::unlink(Native(to).constData());
    return why;
}

QString UnplaceFile(const QString& from, const QString& to, bool copied) {
    if (copied) return ::unlink(Native(to).constData()) == 0 ? QString() : Reason(errno);
    const int code = RenameNoReplace(to, from);
    return code == 0 ? QString() : Reason(code);
}
