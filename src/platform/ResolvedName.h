#pragma once
// A name resolved once for a write: its folder is opened, and every later step (the look
// at the name, a link followed, the temporary file, the rename) is done relative to the
// open folder, so a name or a folder of the path that another program changes after the
// look cannot steer the write into another file. What stands at the name is judged by the
// caller's rule for links (AtomicFile.h, AtLink):
//  - Follow: a link is followed while it leads to a file inside the name's folder (or a
//    folder below it). A folder is inside when it is that folder or lies below it by
//    device and inode, so a bind mount or a second path to the same folder counts.
//  - Replace: the link itself is the entry written, whatever it leads to.
//  - Own: the user's own link (the mission as read, the settings file, the log) is
//    followed wherever it leads; one that leads nowhere makes its target when the
//    target's folder exists.
// A folder, pipe or device at the end is refused. Nothing here throws or blocks.
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <memory>

enum class AtLink { Follow, Replace, Own };

// An open descriptor of a folder, closed with the last copy.
class FolderFd {
public:
    explicit FolderFd(int fd) : fd_(fd) {}
    ~FolderFd();
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    int get() const { return fd_; }
    // The folder's path as the system knows the open folder now ("" when unknown).
    QString Path() const;

private:
    int fd_;
};

// Where a write to a name goes under the rule above, or why it may not.
struct WriteTarget {
    // The file to write, for messages: the name, or the file a link there leads to.
    QString path;
    QString refusal;  // "" when the write may go on; else fit to follow the name in a message
    int code = 0;     // errno standing for the refusal
    // When the write may go on: the open folder and the entry in it that is written.
    std::shared_ptr<const FolderFd> folder;
    QByteArray entry;
    bool exists = false;   // something stands at the entry (a file, or the link replaced)
    bool viaLink = false;  // the name is a link that was followed
    mode_t mode = 0;       // of what stands at the entry, when it exists

    bool ok() const { return refusal.isEmpty() && folder != nullptr; }
};

// Resolves path once under the rule for links; refusal is "is a link that leads
// nowhere", "is a link to <target>, outside the folder <folder>", "is a folder", "is not
// a regular file", or the system's reason when the folder cannot be opened.
WriteTarget ResolveWriteTarget(const QString& path, AtLink atLink);

// True when the open folder inner is the folder outer or lies below it (device and inode,
// walking up from inner); also true for a bind mount of outer.
bool FolderWithin(int inner, int outer);
