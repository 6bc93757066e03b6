/*
 * Reads and writes profile values through ReadLines, which reads a regular file, decodes it and
 * splits it into lines on CR LF or LF. Both the read and the write track the current section with
 * ProfileSectionName. A read returns the first matching key found in any section with a matching
 * name. A write replaces the first matching key line in the first matching section. If there is
 * none, it inserts the entry after that section's last non-blank line, or appends a new section.
 * The whole file is then rewritten with CR LF endings through WriteFileAtomically.
 */
#include "platform/ProfileFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/RegularFile.h"

namespace {

QString Decode(const QByteArray& bytes, ProfileEncoding encoding) {
    // Strict UTF-8 is tried only in UTF-8 mode; any decoding error falls back to the one-byte code
    // page, which decodes every byte, so no readable file is rejected.
    if (encoding == ProfileEncoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return DecodeAnsi(bytes);
}

QStringList ReadLines(const QString& path, ProfileEncoding encoding, bool* exists) {
    // Only a regular file is read: a pipe would wait for a writer.
    const FileRead read = ReadRegularFile(path);
    *exists = read.ok;
    // A missing or unreadable file gives no lines, so a write builds the file from scratch.
    if (!*exists) return {};
    QString text = Decode(read.bytes, encoding);
    // Only CR LF and LF end a line; a lone CR stays inside the line.
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    // A file that ends in a newline leaves one empty last element; dropping it keeps each rewrite
    // from adding a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or a null string for other lines.
QString ProfileSectionName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith('[')) return {};
    const qsizetype end = t.indexOf(']');
    // An unclosed "[name" still counts as a header and takes the rest of the line as its name.
    return end < 0 ? t.mid(1).trimmed() : t.mid(1, end - 1).trimmed();
}

bool IsKeyLine(const QString& line, const QString& key, QString* value) {
    const qsizetype eq = line.indexOf('=');
    // Lines without '=' never match. The part before '=' is trimmed, so " Key = v" matches key
    // "key" with value "v".
    if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString GetPrivateProfileString(const QString& file, const QString& section, const QString& key,
                                const QString& defaultValue, int maxChars,
                                ProfileEncoding encoding) {
    bool exists = false;
    const QStringList lines = ReadLines(file, encoding, &exists);
    bool inSection = false;
    for (const QString& line : lines) {
        const QString name = ProfileSectionName(line);
        // A null name, not an empty one, marks a line that is not a header, so "[]" still starts a
        // section named "".
        if (!name.isNull()) {
            // Each header switches matching on or off, so a later section with the same name is
            // searched too.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && IsKeyLine(line, key, &value)) {
            // Quotes are stripped only when both ends carry the same mark: "\"abc\"" gives abc,
            // while "'abc\"" is kept whole.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            return value.left(maxChars);
        }
    }
    return defaultValue.left(maxChars);
}

bool WritePrivateProfileString(const QString& file, const QString& section, const QString& key,
                               const QString& value, ProfileEncoding encoding, QString* error) {
    bool exists = false;
    QStringList lines = ReadLines(file, encoding, &exists);
    const QString entry = key + "=" + value;
    qsizetype sectionStart = -1;  // index of the section's header line
    qsizetype insertAt = -1;      // after the section's last non-blank line
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        const QString name = ProfileSectionName(lines[i]);
        if (!name.isNull()) {
            // The first header after the matching section ends the search, so a key that appears
            // only in a later section with the same name is added to the first one instead.
            if (sectionStart >= 0) break;
            // insertAt starts at the header, so an empty section receives the entry right after
            // its header.
            if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = insertAt = i;
            continue;
        }
        if (sectionStart < 0) continue;
        // The line is rewritten with the caller's spelling of the key, replacing the old spelling.
        if (IsKeyLine(lines[i], key, nullptr)) {
            lines[i] = entry;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Blank lines at the end of a section stay after the new entry: with "[a]", "x=1", "",
            // "[b]", adding y puts "y=…" at index 2, before the blank line.
            insertAt = i;
        }
    }
    if (!done) {
        if (sectionStart >= 0) {
            lines.insert(insertAt + 1, entry);
        } else {
            // With no such section, the header and entry are appended after everything else in the
            // file.
            lines << "[" + section + "]" << entry;
        }
    }
    const QString text = lines.join("\r\n") + "\r\n";
    return WriteFileAtomically(
        file, encoding == ProfileEncoding::Utf8 ? text.toUtf8() : EncodeAnsi(text), error);
}
