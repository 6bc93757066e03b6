#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

bool IsRegularFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QString FileRefusal(const QString& path) {
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile()) return {};
    if (info.isSymLink() && !info.exists()) return QStringLiteral("is a link that leads nowhere");
    if (path.isEmpty() || !info.exists()) return QStringLiteral("doesn't exist");
    if (info.isDir()) return QStringLiteral("is a folder");
    return QStringLiteral("is not a regular file");
}

namespace {
// The system asked for the effective user, as the write itself would be judged.
QString AccessRefusal(int at, const QByteArray& path, int mode) {
    if (::faccessat(at, path.constData(), mode, AT_EACCESS) == 0) return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

// WriteRefusal for a file whose mode is known: no write bit for anyone is the user's own
// protection, kept even where the system would allow the write (root).
QString WriteRefusalOfMode(int at, const QByteArray& path, mode_t mode) {
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return QStringLiteral("no write permission");
    return AccessRefusal(at, path, W_OK);
}
}  // namespace

QString WriteRefusal(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) return AccessRefusal(AT_FDCWD, native, W_OK);
    return WriteRefusalOfMode(AT_FDCWD, native, st.st_mode);
}

QString FolderWriteRefusal(const QString& folder) {
    return AccessRefusal(AT_FDCWD, QFile::encodeName(folder), W_OK | X_OK);
}

namespace {
QString CannotRead(int code) {
    return "cannot be read (" + QString::fromLocal8Bit(std::strerror(code)) + ")";
}

// Why an open of path failed with code.
FileRead OpenFailed(int at, const QByteArray& native, int code) {
    FileRead read;
    struct stat st {};
    if (code == ENOENT && ::fstatat(at, native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode)) {
        read.refusal = QStringLiteral("is a link that leads nowhere");
    } else if (code == ENOENT || code == ENOTDIR) {
        read.missing = true;
        read.refusal = QStringLiteral("doesn't exist");
    } else if (code == ENXIO) {
        // A socket, or a device without its driver.
        read.refusal = QStringLiteral("is not a regular file");
    } else {
        read.refusal = CannotRead(code);
    }
    return read;
}
}  // namespace

FileRead ReadRegularFile(const QString& path) {
    if (path.isEmpty()) return FileRead{false, {}, true, QStringLiteral("doesn't exist")};
    return ReadRegularFileAt(AT_FDCWD, QFile::encodeName(path));
}

FileRead ReadRegularFileAt(int folder, const QByteArray& native, bool followLink) {
    // O_NONBLOCK: a pipe opens without a writer, a device without waiting for a line.
    const int fd =
        ::openat(folder, native.constData(),
                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) return OpenFailed(folder, native, errno);
    FileRead read;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read.refusal = CannotRead(errno);
        ::close(fd);
        return read;
    }
    read.writeRefusal = WriteRefusalOfMode(folder, native, st.st_mode);
    read.writeProtected = !read.writeRefusal.isEmpty();
    if (!S_ISREG(st.st_mode)) {
        read.refusal = S_ISDIR(st.st_mode) ? QStringLiteral("is a folder")
                                           : QStringLiteral("is not a regular file");
        ::close(fd);
        return read;
    }
    // A regular file never waits, so the flag makes no difference to the reads. The size
    // is a hint: a file that grows meanwhile is read to its end, and a short read (a
    // network or user-space file system may give one) is no end: only a read of nothing is.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            read.refusal = CannotRead(errno);
            ::close(fd);
            return read;
        }
        if (n == 0) break;
        done += n;
    }
    ::close(fd);
    bytes.truncate(done);
    read.ok = true;
    read.bytes = std::move(bytes);
    return read;
}
