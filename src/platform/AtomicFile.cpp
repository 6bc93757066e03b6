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

#include "platform/PathGuard.h"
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

// A new temporary file beside target, opened for writing; -errno when none could be made.
int CreateTemporary(const QString& target, QString* tempPath) {
    const QFileInfo info(target);
    // A short prefix of the name keeps the temporary name within the file system's limit.
    const QString prefix = info.fileName().left(40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path =
            QDir(info.absolutePath())
                .filePath(prefix + kMarker + QString::number(::getpid()) + '.' + RandomSuffix());
        const int fd =
            ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *tempPath = path;
            return fd;
        }
        if (errno != EEXIST) return -errno;
    }
    return -EEXIST;
}

bool Exists(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

int Rename(const QString& from, const QString& to, IfExists ifExists) {
    const QByteArray a = Native(from), b = Native(to);
    if (ifExists == IfExists::Keep) {
        if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // This file system cannot refuse the replace by itself.
        if (Exists(to)) return EEXIST;
    }
    return ::rename(a.constData(), b.constData()) == 0 ? 0 : errno;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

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

// Opens a checked file for writing: a link that took its name since the check is not
// followed, and a pipe or device there is refused without waiting (-1 with errno set).
int OpenChecked(const QString& target, int flags) {
    const int fd = ::open(Native(target).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
    struct stat st {};
    if (fd < 0 || (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))) return fd;
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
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
}  // namespace

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(Native(a).constData(), &sa) == 0 && ::stat(Native(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString ResolvedFilePath(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    // A dangling link: as far as the chain goes, so the error names the missing file.
    QString current = path;
    for (int i = 0; i < 40 && QFileInfo(current).isSymLink(); ++i)
        current = QFileInfo(current).symLinkTarget();
    return current;
}

WriteTarget CheckWriteTarget(const QString& path, AtLink atLink) {
    const auto refused = [&path](const QString& why, int code) {
        return WriteTarget{path, why, code};
    };
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) return {path, {}, 0};  // a new file
    QString target = path;
    if (S_ISLNK(st.st_mode)) {
        // A link that gives way to the new file leads the write nowhere.
        if (atLink == AtLink::Replace) return {path, {}, 0};
        // Following one that leads nowhere would make a file wherever it points.
        const QString link = LinkRefusal(path, QFileInfo(path).absolutePath());
        const bool leads = ::stat(Native(path).constData(), &st) == 0;
        if (!link.isEmpty() || !leads)
            return refused(leads ? link : QStringLiteral("is a link that leads nowhere"),
                           leads ? ELOOP : ENOENT);
        target = ResolvedFilePath(path);
    }
    if (S_ISDIR(st.st_mode)) return refused(QStringLiteral("is a folder"), EISDIR);
    if (!S_ISREG(st.st_mode)) return refused(QStringLiteral("is not a regular file"), EINVAL);
    return {target, {}, 0};
}

WriteOutcome WriteFileAtomic(const QString& path, const QByteArray& bytes, IfExists ifExists,
                             const WriteFaults* faults, AtLink atLink, Durability durability) {
    const bool follow = atLink == AtLink::Follow;
    const bool flushed = durability == Durability::Flushed;
    if (ifExists == IfExists::Keep && Exists(path)) return Failed(EEXIST, "cannot write " + path);
    const WriteTarget checked = CheckWriteTarget(path, atLink);
    if (!checked.refusal.isEmpty()) return Refused(checked);
    const QString& target = checked.path;
    const WriteFaults* f = FaultsFor(faults, path, target);
    const QString folder = QFileInfo(target).absolutePath();
    struct stat old {};
    // A link that is replaced passes none of its target's permissions on.
    const bool hadOld =
        follow ? ::stat(Native(target).constData(), &old) == 0
               : ::lstat(Native(target).constData(), &old) == 0 && S_ISREG(old.st_mode);

    QString temp;
    const int fd = f && f->CreateError ? -f->CreateError : CreateTemporary(target, &temp);
    if (fd < 0) {
        WriteOutcome out = Failed(-fd, "cannot make a new file in " + folder);
        out.noTemporary = true;
        return out;
    }
    int code = WriteAll(fd, bytes, f);
    if (!code && hadOld) ::fchmod(fd, old.st_mode & 07777);
    code = SyncAndClose(fd, code, flushed);
    if (code) {
        ::unlink(Native(temp).constData());
        return Failed(code, "cannot write " + target);
    }
    code = f && f->RenameError ? f->RenameError : Rename(temp, target, ifExists);
    if (code) {
        ::unlink(Native(temp).constData());
        return Failed(code, "cannot replace " + target);
    }
    if (flushed) SyncFolder(folder);
    WriteOutcome out;
    out.ok = true;
    out.writtenPath = target;
    return out;
}

bool FlushToDisk(const QString& path, QString* error) {
    // A pipe put at the name opens at once, and its flush fails.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int code = fd < 0 ? errno : SyncAndClose(fd, 0);
    if (code) {
        if (error) *error = Reason(code) + ": cannot write " + path;
        return false;
    }
    SyncFolder(QFileInfo(path).absolutePath());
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
    if (!checked.refusal.isEmpty()) return Refused(checked);
    const QString& target = checked.path;
    const WriteFaults* f = FaultsFor(faults, path, target);
    const int fd = f && f->InPlaceError ? (errno = f->InPlaceError, -1) : OpenChecked(target, 0);
    if (fd < 0) return Failed(errno, "cannot open " + target);
    int code = WriteAll(fd, bytes, f);
    if (!code && ::ftruncate(fd, bytes.size()) != 0) code = errno;
    code = SyncAndClose(fd, code);
    if (code) return Failed(code, "cannot write " + target);
    WriteOutcome out;
    out.ok = true;
    out.writtenPath = target;
    return out;
}

bool AppendToFile(const QString& path, const QByteArray& bytes, QString* error) {
    const WriteOutcome out = [&] {
        const WriteTarget checked = CheckWriteTarget(path);
        if (!checked.refusal.isEmpty()) return Refused(checked);
        const int fd = OpenChecked(checked.path, O_APPEND | O_CREAT);
        if (fd < 0) return Failed(errno, "cannot open " + checked.path);
        const int code = SyncAndClose(fd, WriteAll(fd, bytes, nullptr), false);
        if (code) return Failed(code, "cannot write " + checked.path);
        WriteOutcome done;
        done.ok = true;
        return done;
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
