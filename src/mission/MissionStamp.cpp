#include "mission/MissionStamp.h"

#include <QFileInfo>
#include <QHash>

#include "platform/AtomicFile.h"

namespace {
// Compared only within this run, against a change on disk: 64 bits of Qt's fast hash are
// plenty (a cryptographic hash took as long as reading the mission).
QByteArray HashOf(const QByteArray& bytes) {
    const size_t hash = qHash(QByteArrayView(bytes), size_t(0));
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
}

QString LinkTargetOf(const QString& path) {
    return QFileInfo(path).isSymLink() ? ResolvedFilePath(path) : QString();
}
}  // namespace

ReadStamp StampOf(const QString& path, const QByteArray& bytes, const FileIdentity& identity) {
    return ReadStamp{true, LinkTargetOf(path), identity.Valid ? identity : IdentityOf(path),
                     HashOf(bytes)};
}

QString ChangedSinceRead(const ReadStamp& stamp, const QString& path, const QByteArray& bytes) {
    if (!stamp.Taken) return {};
    const QString link = LinkTargetOf(path);
    if (link != stamp.LinkTarget) {
        if (stamp.LinkTarget.isEmpty())
            return path + " is now a link to " + link + ", not the file that was read";
        if (link.isEmpty())
            return path + " is no longer the link to " + stamp.LinkTarget + " that was read";
        return path + " now leads to " + link + ", not to " + stamp.LinkTarget + " that was read";
    }
    if (IdentityOf(path) != stamp.Identity)
        return path + " is no longer the file that was read: another file took its place";
    if (HashOf(bytes) != stamp.Hash) return path + " was changed on disk after it was read";
    return {};
}
