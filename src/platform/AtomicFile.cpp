#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/RegularFile.h"

namespace {
const QLatin1String kMarker(".zev-tmp.");

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString Reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

WriteOutcome Failed(int code, const QString& what) {
    WriteOutcome out;
    out.code = code;
    out.error = Reason(code) + ": " + what;
    return out;
}

const WriteFaults* FaultsFor(const WriteFaults* faults, const QString& path,
                             const QString& target) {
    if (!faults) return nullptr;
    if (faults->Target.isEmpty()) return faults;
    const QString wanted = QFileInfo(faults->Target).absoluteFilePath();
    for (const QString& p : {path, target})
        if (QFileInfo(p).absoluteFilePath() == wanted) return faults;
    return nullptr;
}

// Writes every byte; the errno of the first failure, 0 when all went out.
int WriteAll(int fd, const QByteArray& bytes, const WriteFaults* faults) {
    const qint64 limit = faults && faults->FailAfter >= 0 ? faults->FailAfter : -1;
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 chunk = bytes.size() - done;
        if (limit >= 0) {
            if (done >= limit) return faults->WriteError ? faults->WriteError : ENOSPC;
            chunk = std::min(chunk, limit - done);
        }
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += n;
    }
    return 0;
}

QString RandomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int i = 0; i < 6; ++i) s += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
    return s;
}

// A new temporary file beside the entry, in the folder it was resolved in, opened for
// writing; -errno when none could be made.
int CreateTemporary(const WriteTarget& target, QByteArray* tempName) {
    // A short prefix of the name keeps the temporary name within the file system's limit.
    const QString prefix = QFile::decodeName(target.entry).left(40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = QFile::encodeName(prefix + kMarker + QString::number(::getpid()) +
                                                  '.' + RandomSuffix());
        const int fd = ::openat(target.folder->get(), name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *tempName = name;
            return fd;
        }
        if (errno != EEXIST) return -errno;
    }
    return -EEXIST;
}

int RenameInFolder(int folder, const QByteArray& from, const QByteArray& to, IfExists ifExists) {
    if (ifExists == IfExists::Keep) {
        if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // This file system cannot refuse the replace by itself.
        struct stat st {};
        if (::fstatat(folder, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    }
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : errno;
}

// The rename itself reaches the disk only with its folder (opened readable where it could be).
void SyncFolder(const FolderFd& folder) { ::fsync(folder.get()); }

// Flushes (unless told not to) and closes fd; the first errno, 0 when both worked.
int SyncAndClose(int fd, int code, bool flush = true) {
    if (flush && !code && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && !code) code = errno;
    return code;
}

WriteOutcome Refused(const WriteTarget& checked) {
    WriteOutcome out;
    out.code = checked.code;
    out.error = checked.path + " " + checked.refusal;
    return out;
}

// Whatever stands at a resolved entry that held a file is still no link, pipe or folder:
// one put there since the look is not the file the caller checked.
bool EntryStillAFile(const WriteTarget& target) {
    if (!target.exists || !S_ISREG(target.mode)) return true;
    struct stat st {};
    if (::fstatat(target.folder->get(), target.entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return true;  // gone meanwhile: the new file takes the free name
    return S_ISREG(st.st_mode);
}

// Opens a resolved entry for writing: a link that took its name since the look is not
// followed, and a pipe or device there is refused without waiting (-1 with errno set).
int OpenEntry(const WriteTarget& target, int flags) {
    const int fd =
        ::openat(target.folder->get(), target.entry.constData(),
                 O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
    struct stat st {};
    if (fd < 0 || (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))) return fd;
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
}

bool Exists(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

WriteOutcome Written(const WriteTarget& target) {
    WriteOutcome out;
    out.ok = true;
    out.writtenPath = target.path;
    return out;
}

bool ProcessAlive(qint64 pid) {
    if (pid <= 0 || pid > 0x7fffffff || pid == ::getpid()) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

const QRegularExpression& TemporaryPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("\\.zev-tmp\\.(\\d{1,10})\\.[A-Za-z0-9]{6}$"));
    return pattern;
}

WriteOutcome WriteAtomicTo(const WriteTarget& target, const QByteArray& bytes, IfExists ifExists,
                           const WriteFaults* f, Durability durability) {
    if (!target.ok()) return Refused(target);
    const bool flushed = durability == Durability::Flushed;
    // A link that is replaced passes none of its target's permissions on.
    const bool keepMode = target.exists && S_ISREG(target.mode);
    QByteArray temp;
    const int fd = f && f->CreateError ? -f->CreateError : CreateTemporary(target, &temp);
    if (fd < 0) {
        const QString folder = target.folder->Path();
        WriteOutcome out =
            Failed(-fd, "cannot make a new file in " +
                            (folder.isEmpty() ? QFileInfo(target.path).absolutePath() : folder));
        out.noTemporary = true;
        return out;
    }
    const int dir = target.folder->get();
    int code = WriteAll(fd, bytes, f);
    if (!code && keepMode) ::fchmod(fd, target.mode & 07777);
    code = SyncAndClose(fd, code, flushed);
    if (!code && !EntryStillAFile(target)) {
        ::unlinkat(dir, temp.constData(), 0);
        WriteOutcome out;
        out.code = ELOOP;
        out.error =
            target.path + " was replaced by a link or another non-file while it was written";
        return out;
    }
    if (!code)
        code = f && f->RenameError ? f->RenameError
                                   : RenameInFolder(dir, temp, target.entry, ifExists);
    if (code) {
        ::unlinkat(dir, temp.constData(), 0);
        return Failed(code, "cannot write " + target.path);
    }
    if (flushed) SyncFolder(*target.folder);
    return Written(target);
}

WriteOutcome WriteInPlaceTo(const WriteTarget& target, const QByteArray& bytes,
                            const WriteFaults* f) {
    if (!target.ok()) return Refused(target);
    const int fd = f && f->InPlaceError ? (errno = f->InPlaceError, -1) : OpenEntry(target, 0);
    if (fd < 0) return Failed(errno, "cannot open " + target.path);
    int code = WriteAll(fd, bytes, f);
    if (!code && ::ftruncate(fd, bytes.size()) != 0) code = errno;
    code = SyncAndClose(fd, code);
    if (code) return Failed(code, "cannot write " + target.path);
    return Written(target);
}
}  // namespace

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(Native(a).constData(), &sa) == 0 && ::stat(Native(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString ResolvedFilePath(const QString& path) {
    const WriteTarget target = ResolveWriteTarget(path, AtLink::Own);
    if (target.ok()) return target.viaLink ? target.path : path;
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    // A link into a folder that is gone: as far as the chain goes, so the error names it.
    QString current = path;
    for (int i = 0; i < 40 && QFileInfo(current).isSymLink(); ++i)
        current = QFileInfo(current).symLinkTarget();
    return current;
}

WriteTarget CheckWriteTarget(const QString& path, AtLink atLink) {
    return ResolveWriteTarget(path, atLink);
}

WriteOutcome WriteFileAtomic(const QString& path, const QByteArray& bytes, IfExists ifExists,
                             const WriteFaults* faults, AtLink atLink, Durability durability) {
    // Kept: nothing standing at the name is replaced or followed, a dangling link included.
    if (ifExists == IfExists::Keep) {
        if (Exists(path)) return Failed(EEXIST, "cannot write " + path);
        atLink = AtLink::Replace;
    }
    const WriteTarget checked = CheckWriteTarget(path, atLink);
    if (!checked.ok()) return Refused(checked);
    return WriteAtomicTo(checked, bytes, ifExists, FaultsFor(faults, path, checked.path),
                         durability);
}

WriteOutcome WriteFileAtomic(const WriteTarget& target, const QByteArray& bytes, IfExists ifExists,
                             const WriteFaults* faults, Durability durability) {
    return WriteAtomicTo(target, bytes, ifExists, FaultsFor(faults, target.path, target.path),
                         durability);
}

bool FlushToDisk(const QString& path, QString* error) {
    // A pipe put at the name opens at once, and its flush fails.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int code = fd < 0 ? errno : SyncAndClose(fd, 0);
    if (code) {
        if (error) *error = Reason(code) + ": cannot write " + path;
        return false;
    }
    const int folder = ::open(Native(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) SyncFolder(FolderFd(folder));
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const WriteOutcome out = WriteFileAtomic(path, bytes);
    if (!out.ok && error) *error = out.error;
    return out.ok;
}

WriteOutcome WriteFileInPlace(const QString& path, const QByteArray& bytes,
                              const WriteFaults* faults) {
    const WriteTarget checked = CheckWriteTarget(path);
    if (!checked.ok()) return Refused(checked);
    return WriteInPlaceTo(checked, bytes, FaultsFor(faults, path, checked.path));
}

WriteOutcome WriteFileInPlace(const WriteTarget& target, const QByteArray& bytes,
                              const WriteFaults* faults) {
    return WriteInPlaceTo(target, bytes, FaultsFor(faults, target.path, target.path));
}

bool AppendToFile(const QString& path, const QByteArray& bytes, QString* error, AtLink atLink) {
    const WriteOutcome out = [&] {
        const WriteTarget checked = CheckWriteTarget(path, atLink);
        if (!checked.ok()) return Refused(checked);
        const int fd = OpenEntry(checked, O_APPEND | O_CREAT);
        if (fd < 0) return Failed(errno, "cannot open " + checked.path);
        const int code = SyncAndClose(fd, WriteAll(fd, bytes, nullptr), false);
        if (code) return Failed(code, "cannot write " + checked.path);
        return Written(checked);
    }();
    if (!out.ok && error) *error = out.error;
    return out.ok;
}

bool CopyFileAtomically(const QString& from, const QString& to, IfExists ifExists, QString* error,
                        AtLink atLink) {
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    // A link at to that leads to from is no copy onto itself when the link is replaced.
    const bool replacesLink = atLink == AtLink::Replace && QFileInfo(to).isSymLink();
    if (!replacesLink && SameFile(from, to))
        return fail("The source and the target are the same file: " + to);
    // Opened first and checked after: a pipe at from is refused without waiting.
    const FileRead source = ReadRegularFile(from);
    if (!source.ok) return fail(from + " " + source.refusal);
    const QByteArray& bytes = source.bytes;
    const WriteOutcome out = WriteFileAtomic(to, bytes, ifExists, nullptr, atLink);
    return out.ok || fail(out.error);
}

bool IsAtomicTemporaryName(const QString& fileName) {
    return TemporaryPattern().match(fileName).hasMatch();
}

int RemoveStaleTemporaries(const QString& folder) {
    if (folder.isEmpty()) return 0;
    const QDir dir(folder);
    int removed = 0;
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = TemporaryPattern().match(name);
        if (!match.hasMatch() || ProcessAlive(match.captured(1).toLongLong())) continue;
        if (QFile::remove(dir.filePath(name))) ++removed;
    }
    return removed;
}
