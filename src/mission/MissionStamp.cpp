#include "mission/MissionStamp.h"

#include <QFileInfo>
#include <QHash>

#include "platform/AtomicFile.h"

namespace {
// Compared only within this run, against a change on disk: 64 bits of Qt's fast hash are
// plenty (a cryptographic hash took as long as reading the mission). Any seed but 0 lets
// Qt take the processor's AES instructions where it has them, several times faster.
constexpr size_t kHashSeed = 0x5a45561;

QByteArray HashOf(const QByteArray& bytes) {
    const size_t hash = qHash(QByteArrayView(bytes), kHashSeed);
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
}

QString LinkTargetOf(const QString& path) {
    return QFileInfo(path).isSymLink() ? ResolvedFilePath(path) : QString();
}

QString LinkTargetOf(const WriteTarget& now) { return now.viaLink ? now.path : QString(); }

DiskChange LinkChangedTo(const ReadStamp& stamp, const QString& path, const QString& link) {
    using Kind = DiskChange::Kind;
    if (!stamp.Taken || link == stamp.LinkTarget) return {};
    if (stamp.LinkTarget.isEmpty())
        return {Kind::Refused, path + " is now a link to " + link + ", not the file that was read"};
    if (link.isEmpty())
        return {Kind::Refused,
                path + " is no longer the link to " + stamp.LinkTarget + " that was read"};
    return {Kind::Refused,
            path + " now leads to " + link + ", not to " + stamp.LinkTarget + " that was read"};
}
}  // namespace

ReadStamp StampOf(const QString& path, const QByteArray& bytes) {
    return ReadStamp{true, LinkTargetOf(path), HashOf(bytes)};
}

ReadStamp StampOf(const WriteTarget& written, const QByteArray& bytes) {
    return ReadStamp{true, LinkTargetOf(written), HashOf(bytes)};
}

DiskChange LinkChangedSinceRead(const ReadStamp& stamp, const QString& path) {
    return LinkChangedTo(stamp, path, LinkTargetOf(path));
}

DiskChange LinkChangedSinceRead(const ReadStamp& stamp, const QString& path,
                                const WriteTarget& now) {
    return LinkChangedTo(stamp, path, LinkTargetOf(now));
}

DiskChange ChangedSinceRead(const ReadStamp& stamp, const QString& path, const WriteTarget& now,
                            const QByteArray& bytes) {
    if (!stamp.Taken) return {};
    if (DiskChange refused = LinkChangedSinceRead(stamp, path, now);
        refused.kind != DiskChange::Kind::None)
        return refused;
    // Another file of the same bytes (an editor's save by rename) holds all that was read.
    if (HashOf(bytes) != stamp.Hash)
        return {DiskChange::Kind::Changed, path + " was changed on disk after it was read"};
    return {};
}

ReadStamp WithBytes(const ReadStamp& stamp, const QByteArray& bytes) {
    ReadStamp taken = stamp;
    taken.Hash = HashOf(bytes);
    return taken;
}
