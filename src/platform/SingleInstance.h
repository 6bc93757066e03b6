#pragma once
// One running program per user: a lock file in the user's runtime folder. A lock left
// behind by a crashed instance is stale and does not block the next start.
#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
public:
    // lockFolder empty: the user's runtime folder.
    explicit SingleInstance(const QString& lockFolder = {});
    // True when this process now holds the lock (kept until destruction).
    bool TryAcquire();

private:
    std::unique_ptr<QLockFile> lock_;
};
