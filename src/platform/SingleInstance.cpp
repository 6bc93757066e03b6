/*
 * Takes a lock file in a chosen, runtime or temporary folder so that a second start can tell an
 * instance already runs.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& lockFolder) {
    QString folder = lockFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath("zev-edit.lock"));
    // A zero stale time means the lock's age never makes it stale.
    lock_->setStaleLockTime(0);  // stale only when its process is gone
}

// Timeout zero: one attempt, no waiting.
bool SingleInstance::TryAcquire() { return lock_->tryLock(0); }
