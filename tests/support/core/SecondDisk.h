#pragma once
// A folder on another file system than the test's own folder, where a move cannot be a
// rename. As root a tmpfs of the size asked is mounted there (Sized(): a write past that
// size fails with "No space left on device"); otherwise a folder in /dev/shm when that is
// another file system, of any size (a test holds its writes with FileSizeLimit instead).
// Path() is "" when neither can be had: the test skips.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class SecondDisk {
public:
    // point: an empty folder to mount on, inside the test's own folder; size: "320k", ...
    SecondDisk(const QString& point, const QString& size) {
        QDir().mkpath(point);
        const QByteArray options = "size=" + size.toLatin1();
        if (::geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(point).constData(), "tmpfs", 0,
                                        options.constData()) == 0) {
            path_ = point;
            mounted_ = true;
            return;
        }
        shm_ = std::make_unique<QTemporaryDir>("/dev/shm/zev-second-disk-XXXXXX");
        if (shm_->isValid() && Device(shm_->path()) != Device(point)) path_ = shm_->path();
    }
    ~SecondDisk() {
        if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    SecondDisk(const SecondDisk&) = delete;
    SecondDisk& operator=(const SecondDisk&) = delete;

    QString Path() const { return path_; }
    bool Sized() const { return mounted_; }

private:
    static dev_t Device(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(0);
    }

    QString path_;
    bool mounted_ = false;
    std::unique_ptr<QTemporaryDir> shm_;
};
