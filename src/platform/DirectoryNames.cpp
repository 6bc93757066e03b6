#include "platform/DirectoryNames.h"

#include <dirent.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>

namespace {
// The bytes as text, each byte of an invalid sequence as "\xNN".
QString Shown(const QByteArray& name) {
    QString shown;
    qsizetype i = 0;
    while (i < name.size()) {
        // The longest valid piece from i; a byte that starts none is shown as hex.
        qsizetype end = name.size();
        for (; end > i; --end) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString piece = utf8.decode(name.mid(i, end - i));
            if (!utf8.hasError()) {
                shown += piece;
                break;
            }
        }
        if (end > i) {
            i = end;
            continue;
        }
        shown += "\\x" + QString::number(uchar(name.at(i)), 16).toUpper().rightJustified(2, '0');
        ++i;
    }
    return shown;
}
}  // namespace

QStringList UndecodableNames(const QString& folder, const QString& pattern) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return names;
    const QRegularExpression anchored(QRegularExpression::wildcardToRegularExpression(pattern),
                                      QRegularExpression::CaseInsensitiveOption);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString lossy = utf8.decode(raw);
        if (!utf8.hasError()) continue;
        if (anchored.match(lossy).hasMatch()) names << Shown(raw);
    }
    ::closedir(dir);
    names.sort();
    return names;
}
