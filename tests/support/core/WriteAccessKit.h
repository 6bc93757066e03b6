#pragma once
// A file or folder this user may not write, for a test that runs as root (which may write
// anything that has a write bit): the test program's faccessat stands in for the system's
// and answers for the armed paths as the system answers another user or a read-only
// mount. Every other call goes straight to the system. Disarmed when the guard ends.
#include <QString>

class DeniedWrites {
public:
    DeniedWrites() = default;
    DeniedWrites(const DeniedWrites&) = delete;
    DeniedWrites& operator=(const DeniedWrites&) = delete;
    ~DeniedWrites();

    // A write check of path (a link to it does not count) fails with code (an errno value,
    // EACCES or EROFS).
    void Deny(const QString& path, int code);
};

// The ways a file is kept from this user, each with the reason WriteRefusal gives: no write
// bit at all (so for root too), and the system's answer for another owner or a read-only
// mount.
struct Protection {
    const char* what;
    int denied;  // errno of the system's write check, 0: the write bits are taken away
    const char* reason;
};
extern const Protection kProtections[3];

// Keeps path from this user as p says: its write bits taken away, or the system's write
// check refused through guard. False when the bits could not be changed.
bool Protect(const QString& path, const Protection& p, DeniedWrites& guard);
// Gives the owner the write bit back.
void Unprotect(const QString& path);
