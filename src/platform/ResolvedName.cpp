#include "platform/ResolvedName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {
// Links followed before a name counts as a loop, as the system counts them.
constexpr int kMaxLinks = 40;

// A folder opened to work in: readable where it may be (its flush needs that), else
// only as a place (a folder this user may enter and write but not list).
int OpenFolderAt(int at, const QByteArray& path) {
    const QByteArray name = path.isEmpty() ? QByteArray(".") : path;
    int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(at, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// The folder part and the last part of a path as the system splits it: "a/b" gives "a"
// and "b", "b" gives "" and "b", "/b" gives "/" and "b".
void SplitLast(const QByteArray& path, QByteArray& folder, QByteArray& last) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        folder.clear();
        last = path;
        return;
    }
    folder = slash == 0 ? QByteArray("/") : path.left(slash);
    last = path.mid(slash + 1);
}

bool IsPlainEntry(const QByteArray& entry) {
    return !entry.isEmpty() && entry != "." && entry != "..";
}

QString Shown(const FolderFd& folder, const QByteArray& entry) {
    const QString at = folder.Path();
    return (at.endsWith('/') ? at : at + '/') + QFile::decodeName(entry);
}
}  // namespace

FolderFd::~FolderFd() {
    if (fd_ >= 0) ::close(fd_);
}

QString FolderFd::Path() const {
    char buffer[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd_);
    const ssize_t n = ::readlink(proc.constData(), buffer, sizeof buffer);
    return n > 0 ? QFile::decodeName(QByteArray(buffer, n)) : QString();
}

bool FolderWithin(int inner, int outer) {
    struct stat top {};
    if (::fstat(outer, &top) != 0) return false;
    int current = ::openat(inner, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Up the tree until the folder is met or the root, whose parent is itself.
    for (int depth = 0; current >= 0 && depth < 4096; ++depth) {
        struct stat here {};
        if (::fstat(current, &here) != 0) break;
        if (here.st_dev == top.st_dev && here.st_ino == top.st_ino) {
            ::close(current);
            return true;
        }
        const int parent = ::openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat up {};
        const bool root = parent < 0 || ::fstat(parent, &up) != 0 ||
                          (up.st_dev == here.st_dev && up.st_ino == here.st_ino);
        ::close(current);
        current = parent;
        if (root) break;
    }
    if (current >= 0) ::close(current);
    return false;
}

WriteTarget ResolveWriteTarget(const QString& path, AtLink atLink) {
    WriteTarget t;
    t.path = path;
    // A refusal follows the name in a message.
    const auto refuse = [&t, &path](const QString& why, int code) {
        t.path = path;
        t.refusal = why;
        t.code = code;
        t.folder.reset();
        return t;
    };
    QByteArray folderPath, entry;
    SplitLast(QFile::encodeName(path), folderPath, entry);
    if (!IsPlainEntry(entry)) return refuse(QStringLiteral("is a folder"), EISDIR);
    const int rootFd = OpenFolderAt(AT_FDCWD, folderPath);
    if (rootFd < 0) {
        const int code = errno;
        return refuse(
            "cannot be written, as its folder cannot be opened (" + SystemReason(code) + ")", code);
    }
    const auto root = std::make_shared<const FolderFd>(rootFd);
    std::shared_ptr<const FolderFd> folder = root;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::fstatat(folder->get(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int code = errno;
            if (code != ENOENT)
                return refuse("cannot be reached (" + SystemReason(code) + ")", code);
            // Nothing there: a new file, or the end of a link that leads nowhere.
            if (hops > 0 && atLink != AtLink::Own)
                return refuse(QStringLiteral("is a link that leads nowhere"), ENOENT);
            break;
        }
        if (S_ISLNK(st.st_mode) && !(hops == 0 && atLink == AtLink::Replace)) {
            if (hops >= kMaxLinks) return refuse(SystemReason(ELOOP), ELOOP);
            char buffer[4096];
            const ssize_t n =
                ::readlinkat(folder->get(), entry.constData(), buffer, sizeof buffer - 1);
            if (n <= 0) return refuse(QStringLiteral("is a link that leads nowhere"), ENOENT);
            QByteArray next, nextFolder;
            SplitLast(QByteArray(buffer, n), nextFolder, next);
            if (!IsPlainEntry(next)) return refuse(QStringLiteral("is a folder"), EISDIR);
            // An absolute target is opened as it stands, a relative one from the link's folder.
            const int at = nextFolder.startsWith('/') ? AT_FDCWD : folder->get();
            const int fd = OpenFolderAt(at, nextFolder);
            if (fd < 0) return refuse(QStringLiteral("is a link that leads nowhere"), ENOENT);
            folder = std::make_shared<const FolderFd>(fd);
            entry = next;
            t.viaLink = true;
            continue;
        }
        if (S_ISDIR(st.st_mode)) return refuse(QStringLiteral("is a folder"), EISDIR);
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            return refuse(QStringLiteral("is not a regular file"), EINVAL);
        t.exists = true;
        t.mode = st.st_mode;
        break;
    }
    if (t.viaLink) {
        t.path = Shown(*folder, entry);
        if (atLink == AtLink::Follow && !FolderWithin(folder->get(), root->get()))
            return refuse("is a link to " + t.path + ", outside the folder " +
                              QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                          ELOOP);
    }
    t.folder = folder;
    t.entry = entry;
    return t;
}
