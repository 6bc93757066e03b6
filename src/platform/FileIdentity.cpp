/*
 * Stats the path with links followed and packs the device and inode; an empty path or a failed
 * stat gives an invalid identity.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>

#include <QFile>

FileIdentity IdentityOf(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return FileIdentity{true, quint64(st.st_dev), quint64(st.st_ino)};
}
