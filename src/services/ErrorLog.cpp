#include "services/ErrorLog.h"

#include <QFile>

#include "platform/CodePage.h"

void ErrorLog::LogError(const QString& text, const QString& source) const {
    if (path_.isEmpty()) return;
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(EncodeAnsi(text + source + "\r\n"));
}

void ErrorLog::Delete() const {
    if (!path_.isEmpty()) QFile::remove(path_);
}
