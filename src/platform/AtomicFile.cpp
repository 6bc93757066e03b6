#include "platform/AtomicFile.h"

bool CommitBytes(QSaveFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && CommitBytes(file, bytes);
    if (!ok && error) *error = file.errorString();
    return ok;
}
