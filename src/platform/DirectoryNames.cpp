/*
 * Reads a folder with readdir, decodes each name, filters it by a case-insensitive wildcard, and
 * sorts the matches into regular files, other non-folder entries and undecodable names. Names made
 * only of ASCII bytes are turned into text directly through Latin-1. All other names are decoded
 * strictly as UTF-8. KindOfEntry trusts the type the directory reports and calls fstatat only for
 * links and unknown types. Undecodable names skip the kind check and are rendered for messages by
 * Shown.
 */
#include "platform/DirectoryNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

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
        // Tries the longest slice first and shrinks it until it decodes cleanly. For "a\xFFb" at
        // i=0, the slices "a\xFFb" and "a\xFF" fail and "a" decodes. At i=1 no slice decodes, so
        // "\xFF" is shown as hex. At i=2, "b" decodes.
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
        // Upper-case hex, padded to two digits, so byte 0x0A shows as "\x0A".
        shown += "\\x" + QString::number(uchar(name.at(i)), 16).toUpper().rightJustified(2, '0');
        ++i;
    }
    return shown;
}

bool IsAsciiName(QByteArrayView bytes) {
    for (char c : bytes)
        if (uchar(c) >= 0x80) return false;
    return true;
}

enum class EntryKind { Folder, Regular, Other };

EntryKind KindOfEntry(int dirFd, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG:
            return EntryKind::Regular;
        case DT_DIR:
            return EntryKind::Folder;
        case DT_LNK:
        case DT_UNKNOWN:
            break;
        default:
            return EntryKind::Other;
    }
    // A link counts as what it points at; a dangling one is neither file nor folder.
    struct stat st {};
    // Flags 0 make fstatat follow the link, so the target's type decides; when the target is
    // missing the call fails and the entry counts as Other.
    if (::fstatat(dirFd, entry.d_name, &st, 0) != 0) return EntryKind::Other;
    if (S_ISREG(st.st_mode)) return EntryKind::Regular;
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
}
}  // namespace

FolderListing ListFolder(const QString& folder, const QString& pattern) {
    FolderListing listing;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return listing;
    // wildcardToRegularExpression anchors the pattern to the whole name, so "*.mis" must match up
    // to the end of the name rather than anywhere in it.
    const QRegularExpression anchored(QRegularExpression::wildcardToRegularExpression(pattern),
                                      QRegularExpression::CaseInsensitiveOption);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView raw(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        QString name;
        bool decodable = true;
        // ASCII bytes decode the same under Latin-1 and UTF-8, so such names take the cheaper path
        // and are always decodable.
        if (IsAsciiName(raw)) {
            name = QString::fromLatin1(raw);
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            name = utf8.decode(raw);
            decodable = !utf8.hasError();
        }
        // The match runs on the decoded text before the undecodable branch, so an undecodable name
        // is reported only when it matches the pattern.
        if (!anchored.match(name).hasMatch()) continue;
        if (!decodable) {
            listing.Undecodable << Shown(raw.toByteArray());
            continue;
        }
        // dirfd lets fstatat resolve the name relative to the open directory, without rebuilding
        // its path; folders are then dropped.
        const EntryKind kind = KindOfEntry(::dirfd(dir), *entry);
        if (kind != EntryKind::Folder) listing.Entries.append({name, kind == EntryKind::Regular});
    }
    ::closedir(dir);
    // readdir gives no fixed order, so the undecodable names are sorted to keep messages stable,
    // while Entries stay in directory order.
    listing.Undecodable.sort();
    return listing;
}
