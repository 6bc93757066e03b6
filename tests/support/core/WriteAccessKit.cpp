/*
 * Replaces faccessat so a write-access check on a listed path fails with a chosen errno, while the
 * file itself stays writable. A Protection from kProtections either really clears the write bits
 * or registers such a denial in a DeniedWrites guard. Unprotect gives the owner write back.
 */
#include "WriteAccessKit.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>

namespace {
std::mutex deniedMutex;
// Keyed by absolute path bytes, each mapped to the errno its write check reports.
std::map<std::string, int> denied;

using AccessFunction = int (*)(int, const char*, int, int);

// The path as the program names it, cleaned, so "a//b" and "a/b/" meet "a/b".
std::string Key(const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}
}  // namespace

extern "C" int faccessat(int dirfd, const char* path, int mode, int flags) {
    static const auto system = reinterpret_cast<AccessFunction>(dlsym(RTLD_NEXT, "faccessat"));
    // Only write checks on paths not relative to a folder descriptor are looked up. Everything
    // else goes to the system.
    if (path && dirfd == AT_FDCWD && (mode & W_OK)) {
        const std::string key = Key(QFile::decodeName(path));
        const std::lock_guard<std::mutex> lock(deniedMutex);
        const auto found = denied.find(key);
        if (found != denied.end()) {
            // Reports failure the way faccessat does, with -1 and errno set.
            errno = found->second;
            return -1;
        }
    }
    return system(dirfd, path, mode, flags);
}

// Clears every denial, not only those this guard added.
DeniedWrites::~DeniedWrites() {
    const std::lock_guard<std::mutex> lock(deniedMutex);
    denied.clear();
}

void DeniedWrites::Deny(const QString& path, int code) {
    const std::lock_guard<std::mutex> lock(deniedMutex);
    denied[Key(path)] = code;
}

// An entry with errno 0 uses real permission bits. The last field is the message each case is
// expected to produce.
const Protection kProtections[3] = {
    {"no write bit", 0, "no write permission"},
    {"another owner", EACCES, "Permission denied"},
    {"a read-only mount", EROFS, "Read-only file system"},
};

namespace {
constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
}

bool Protect(const QString& path, const Protection& p, DeniedWrites& guard) {
    // With no errno, the file's mode is set read-only for all, and the result of setPermissions is
    // returned.
    if (!p.denied) return QFile::setPermissions(path, kReadOnly);
    guard.Deny(path, p.denied);
    return true;
}

void Unprotect(const QString& path) { QFile::setPermissions(path, kReadOnly | QFile::WriteOwner); }
