#include "services/ErrorLog.h"

#include <QFile>

void ErrorLog::LogError(const QString& text, const QString& source) const {
    if (path_.isEmpty()) return;
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write((text + source + "\r\n").toUtf8());
}

void ErrorLog::Delete() const {
    if (!path_.isEmpty()) QFile::remove(path_);
}
