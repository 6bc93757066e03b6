/*
 * Defines open, open64, openat and openat64 in the test program so its file opens come here first,
 * then forwards each to the next definition found through dlsym(RTLD_NEXT). Two pieces of shared
 * state steer Intercept. The armed path, its swapped flag and its counter sit under armedMutex.
 * The held path sits under heldMutex with a condition variable. Intercept first waits while the
 * path is held. On the first watched open it swaps the file for a fifo, and it turns blocking
 * read-only opens of the watched path into non-blocking ones. openat turns a folder-relative name
 * into a full path and diverts only opens of the armed or held path.
 */
#include "PipeAtOpenKit.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>

namespace {
std::mutex armedMutex;
std::string watchedPath;
// Atomic because Swapped() reads it from the test's thread without taking armedMutex.
std::atomic<bool> swapped{false};
// Atomic because Intercept raises it outside any lock.
std::atomic<int> waitingOpens{0};

std::mutex heldMutex;
std::condition_variable heldReleased;
std::string heldPath;
// Atomic so Holding() can poll it from another thread while the open waits.
std::atomic<bool> holding{false};

void WaitIfHeld(const char* path) {
    std::unique_lock<std::mutex> lock(heldMutex);
    // Returns at once when nothing is held, so every other open passes through untouched.
    if (heldPath.empty() || !path || heldPath != path) return;
    holding = true;
    // wait_for unlocks heldMutex while waiting, so Release can clear heldPath. The predicate
    // guards against spurious wakeups, and after five seconds the open goes on even without a
    // Release.
    heldReleased.wait_for(lock, std::chrono::seconds(5), [] { return heldPath.empty(); });
    holding = false;
}

using OpenFunction = int (*)(const char*, int, ...);

int Intercept(OpenFunction system, const char* path, int flags, mode_t mode) {
    WaitIfHeld(path);
    bool watched = false;
    bool swapNow = false;
    {
        const std::lock_guard<std::mutex> lock(armedMutex);
        watched = !watchedPath.empty() && path && watchedPath == path;
        // Test and set happen under one lock, so only one of several concurrent opens does the
        // swap.
        swapNow = watched && !swapped;
        if (swapNow) swapped = true;
    }
    if (swapNow) {
        ::unlink(path);
        ::mkfifo(path, 0600);
    }
    // Opening a fifo read-only without O_NONBLOCK blocks until a writer appears. With the flag the
    // open returns at once.
    if (watched && (flags & O_ACCMODE) == O_RDONLY && !(flags & O_NONBLOCK)) {
        ++waitingOpens;
        flags |= O_NONBLOCK;  // counted, but the test goes on
    }
    return system(path, flags, mode);
}

// The mode argument is only passed with O_CREAT or O_TMPFILE, so reading it otherwise would read a
// missing argument. It is fetched as int because of default argument promotion.
mode_t ModeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : mode_t(0);
}

OpenFunction Next(const char* name) {
    return reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    // Resolved once, on the first call, through a thread-safe static initializer.
    static const OpenFunction system = Next("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return Intercept(system, path, flags, mode);
}

// The same function on this system; Qt opens its files through this name.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

namespace {
using OpenAtFunction = int (*)(int, const char*, int, ...);

// The path an open relative to a folder descriptor stands for.
std::string PathAt(int folder, const char* name) {
    // Absolute names and names relative to the working folder are already what the watched paths
    // are compared with. A null name becomes "".
    if (folder == AT_FDCWD || !name || name[0] == '/') return name ? name : "";
    char buffer[4096];
    const std::string proc = "/proc/self/fd/" + std::to_string(folder);
    // readlink writes no terminating NUL, so exactly n bytes are used. On failure the bare name is
    // returned and will not match an absolute watched path.
    const ssize_t n = ::readlink(proc.c_str(), buffer, sizeof buffer);
    if (n <= 0) return name;
    return std::string(buffer, size_t(n)) + "/" + name;
}

// The system's open of a path, for an open the program made relative to a folder.
int OpenByPath(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    // Goes straight to the system call, because calling open() here would re-enter the interposed
    // open and run Intercept a second time.
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
}  // namespace

// The program opens a file relative to its folder, once that folder is open.
extern "C" int openat(int folder, const char* name, int flags, ...) {
    static const auto system = reinterpret_cast<OpenAtFunction>(dlsym(RTLD_NEXT, "openat"));
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    const std::string path = PathAt(folder, name);
    bool watched = false;
    {
        const std::lock_guard<std::mutex> lock(armedMutex);
        watched = !watchedPath.empty() && watchedPath == path;
    }
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        watched = watched || (!heldPath.empty() && heldPath == path);
    }
    // Unwatched opens keep their own folder descriptor and relative name.
    if (!watched) return system(folder, name, flags, mode);
    return Intercept(OpenByPath, path.c_str(), flags, mode);
}

extern "C" int openat64(int folder, const char* name, int flags, ...)
    __attribute__((alias("openat")));

namespace pipe_at_open {
// Resets the flag and the counter, so each Arm starts a fresh count. encodeName gives the same
// bytes open() receives.
void Arm(const QString& path) {
    const std::lock_guard<std::mutex> lock(armedMutex);
    watchedPath = QFile::encodeName(path).toStdString();
    swapped = false;
    waitingOpens = 0;
}

// Leaves swapped and waitingOpens alone, so a test can still read them after disarming.
void Disarm() {
    const std::lock_guard<std::mutex> lock(armedMutex);
    watchedPath.clear();
}

bool Swapped() { return swapped; }

int WaitingOpens() { return waitingOpens; }
}  // namespace pipe_at_open

namespace held_open {
void Hold(const QString& path) {
    const std::lock_guard<std::mutex> lock(heldMutex);
    heldPath = QFile::encodeName(path).toStdString();
}

bool Holding() { return holding; }

// heldPath is cleared under the lock before notifying, so the woken wait's predicate sees it empty
// and the next opens pass straight through.
void Release() {
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        heldPath.clear();
    }
    heldReleased.notify_all();
}
}  // namespace held_open
