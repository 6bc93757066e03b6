#include "services/ErrorLog.h"

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"

void ErrorLog::LogError(const QString& text, const QString& source) const {
    // A log kept as a link is the user's own: written where it leads.
    if (!path_.isEmpty())
        AppendToFile(path_, (text + source + "\r\n").toUtf8(), nullptr, AtLink::Own);
}

void ErrorLog::Delete() const {
    if (path_.isEmpty()) return;
    // The link stays; the file it leads to starts empty.
    if (QFileInfo(path_).isSymLink()) {
        if (QFileInfo(path_).isFile())
            WriteFileAtomic(path_, {}, IfExists::Replace, nullptr, AtLink::Own);
        return;
    }
    QFile::remove(path_);
}
