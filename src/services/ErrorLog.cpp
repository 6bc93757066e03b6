#include "services/ErrorLog.h"

#include <QFile>

#include "platform/AtomicFile.h"

void ErrorLog::LogError(const QString& text, const QString& source) const {
    if (!path_.isEmpty()) AppendToFile(path_, (text + source + "\r\n").toUtf8());
}

void ErrorLog::Delete() const {
    if (!path_.isEmpty()) QFile::remove(path_);
}
