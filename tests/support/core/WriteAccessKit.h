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
