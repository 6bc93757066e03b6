#include "mission/BriefingFile.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "mission/MissionSave.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/RegularFile.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

namespace {
const QString kEscapedBreak = QStringLiteral("\\n");

// The first CR or LF at or after p, or end. A briefing may hold a million short lines:
// sixteen bytes are looked at at once where the processor can.
const char* NextLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (mask) return p + std::countr_zero(unsigned(mask));
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

// Copies size bytes from to out. The buffer behind out has room for everything from from
// up to end: where sixteen bytes are left there, a short piece (a line of a long
// paragraph written in many) is copied in one move.
void CopyPiece(char* out, const char* from, qsizetype size, const char* end) {
#if defined(__SSE2__)
    if (size <= 16 && end - from >= 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
        return;
    }
#endif
    std::memcpy(out, from, size_t(size));
}

// Calls each(line) for every line of a file's bytes until it returns false. Lines end at
// CR LF, CR or LF: a briefing saved by another editor with bare LF still has its three
// entries. A line break and the key words are the same bytes in the code page and in
// UTF-8, so the lines are found before anything is decoded; they are views into bytes.
template <typename Each>
void ForEachLine(QByteArrayView bytes, Each each) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* stop = NextLineEnd(p, end);
        if (!each(QByteArrayView(p, stop - p)) || stop == end) return;
        p = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    }
}

bool IsHexDigit(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether "\uXXXX" (four hex digits) starts at i. Asked for every character of a
// value, so it allocates nothing.
bool IsUnicodeEscape(const QString& value, qsizetype i) {
    if (value.at(i) != '\\' || i + 6 > value.size() || value.at(i + 1) != 'u') return false;
    const QStringView digits = QStringView(value).sliced(i + 2, 4);
    return std::all_of(digits.begin(), digits.end(), IsHexDigit);
}

// The text of an entry as read: "\uXXXX" becomes its character, and with breaks (the short
// description and the briefing) "\n" a line break; other backslashes stay. Both escapes
// only shorten the text, so it is mended in place.
void FromFileValue(QString& value, bool breaks) {
    const qsizetype at = value.indexOf(u'\\');
    if (at < 0) return;
    QChar* out = value.data();
    qsizetype to = at;
    for (qsizetype i = at; i < value.size(); ++i) {
        if (breaks && value.at(i) == u'\\' && i + 1 < value.size() && value.at(i + 1) == u'n') {
            out[to++] = u'\n';
            ++i;
        } else if (IsUnicodeEscape(value, i)) {
            out[to++] = QChar(QStringView(value).sliced(i + 2, 4).toUShort(nullptr, 16));
            i += 5;
        } else {
            out[to++] = value.at(i);
        }
    }
    value.truncate(to);
}

const QByteArrayView kUtf8Mark = "\xEF\xBB\xBF";

// A file that starts with a UTF-8 byte-order mark is UTF-8 text: the mark is taken off
// bytes and true returned.
bool TakeUtf8Mark(QByteArrayView& bytes) {
    if (!bytes.startsWith(kUtf8Mark)) return false;
    bytes = bytes.sliced(kUtf8Mark.size());
    return true;
}

QString Decode(QByteArrayView bytes, bool utf8) {
    return utf8 ? QString::fromUtf8(bytes) : DecodeAnsi(bytes);
}

// A backslash that would read back as the start of "\uXXXX" or "\n".
bool StartsEscape(const QString& value, qsizetype i) {
    return IsUnicodeEscape(value, i) ||
           (value.at(i) == '\\' && i + 1 < value.size() && value.at(i + 1) == 'n');
}

// A text as the file holds it, reading back as it stands. In the short description and
// the briefing, a line break ("\n" in the text) is written as "\n". Every other character
// that would end the file's line (a CR, a break in the name), or that the game's code page
// cannot hold, becomes "\uXXXX", as the game's own localised briefings write it; so does
// a backslash that would read back as an escape.
QString FileValue(const QString& value, bool breaks) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\n' && breaks) {
            out += kEscapedBreak;
        } else if (StartsEscape(value, i)) {
            out += QStringLiteral("\\u005C");
        } else if (c != u'\r' && c != u'\n' && InCodePage(c)) {
            out += c;
        } else {
            out += "\\u" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

// A copy of the briefing's bytes as they stand goes into "ZEV Backup" first.
template <typename Refuse>
bool BackUp(const QString& path, const QByteArray& bytes, const AppPaths& paths,
            const QDateTime& now, const Refuse& refuse) {
    const QString folder = paths.BackupFolder();
    if (!QDir().mkpath(folder)) return refuse("Cannot create " + folder);
    const QString backupPath = BackupFilePath(folder, QFileInfo(path).fileName(), now);
    const WriteOutcome out = WriteFileAtomic(backupPath, bytes, IfExists::Keep);
    return out.ok || refuse(out.error + " (the backup)");
}
}  // namespace

namespace {
struct BriefingKey {
    QLatin1StringView word;
    QString BriefingText::*entry;
};
const std::array<BriefingKey, 3> kBriefingKeys{
    {{QLatin1StringView("Name "), &BriefingText::Name},
     {QLatin1StringView("Short "), &BriefingText::Short},
     {QLatin1StringView("Description "), &BriefingText::Description}}};

bool StartsWithWord(QByteArrayView line, QLatin1StringView word) {
    return line.startsWith(QByteArrayView(word.data(), word.size()));
}

const BriefingKey* BriefingKeyOf(QByteArrayView line) {
    // Most lines of a long briefing start with another letter: one look decides.
    const char first = line.isEmpty() ? 0 : line.front();
    if (first != 'N' && first != 'S' && first != 'D') return nullptr;
    for (const BriefingKey& key : kBriefingKeys)
        if (StartsWithWord(line, key.word)) return &key;
    return nullptr;
}

// The entries of a file's bytes, each decoded once, into its place; keyLine tells whether
// the file holds a key line. An entry of one line is decoded straight from the file's
// bytes, one of many lines from its pieces joined.
BriefingText ParseBriefingBytes(QByteArrayView bytes, bool* keyLine = nullptr) {
    const bool utf8 = TakeUtf8Mark(bytes);
    struct Pieces {
        QByteArrayView first;
        QByteArray joined;  // sized for the rest of the file at the second piece
        qsizetype size = 0;
        int count = 0;
    };
    std::array<Pieces, 3> pieces;
    Pieces* current = nullptr;
    const char* const end = bytes.data() + bytes.size();
    ForEachLine(bytes, [&](QByteArrayView line) {
        QByteArrayView rest = line;
        if (const BriefingKey* key = BriefingKeyOf(line)) {
            current = &pieces[size_t(key - kBriefingKeys.data())];
            rest = line.sliced(key->word.size());
        }
        if (!current) return true;
        if (++current->count == 1) {
            current->first = rest;
            return true;
        }
        if (current->count == 2) {
            current->joined =
                QByteArray(current->first.size() + (end - rest.data()), Qt::Uninitialized);
            std::memcpy(current->joined.data(), current->first.data(), current->first.size());
            current->size = current->first.size();
        }
        CopyPiece(current->joined.data() + current->size, rest.data(), rest.size(), end);
        current->size += rest.size();
        return true;
    });
    if (keyLine)
        *keyLine =
            std::any_of(pieces.begin(), pieces.end(), [](const Pieces& p) { return p.count; });
    BriefingText text;
    for (size_t k = 0; k < kBriefingKeys.size(); ++k) {
        const Pieces& p = pieces[k];
        QByteArrayView entry = p.count > 1 ? QByteArrayView(p.joined.data(), p.size) : p.first;
        // The one "\n" every writer appends to the short description and the briefing is
        // dropped; a backslash is one byte in both encodings, so an entry without another
        // holds no escape, and its text is not looked at again.
        const bool breaks = kBriefingKeys[k].entry != &BriefingText::Name;
        if (breaks && entry.endsWith("\\n")) entry.chop(2);
        QString& value = text.*kBriefingKeys[k].entry;
        value = Decode(entry, utf8);
        if (entry.indexOf('\\') >= 0) FromFileValue(value, breaks);
    }
    return text;
}

// Whether a file holds a key line, or nothing but blanks and line breaks.
bool HoldsBriefing(QByteArrayView bytes) {
    const bool utf8 = TakeUtf8Mark(bytes);
    bool blank = true, key = false;
    ForEachLine(bytes, [&](QByteArrayView line) {
        key = BriefingKeyOf(line) != nullptr;
        blank = blank && Decode(line, utf8).trimmed().isEmpty();
        return !key;
    });
    return key || blank;
}
}  // namespace

BriefingText ParseBriefing(const QByteArray& bytes) { return ParseBriefingBytes(bytes); }

bool IsBriefingText(const QByteArray& bytes) { return HoldsBriefing(bytes); }

bool IsBriefingBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

namespace {
// The first break at or after p, or end. A paragraph may run for megabytes: eight
// characters are looked at at once where the processor can.
const ushort* NextBreak(const ushort* p, const ushort* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16('\r'), lf = _mm_set1_epi16('\n');
    const __m128i one = _mm_set1_epi16(1), separator = _mm_set1_epi16(0x2029);
    for (; end - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Line (U+2028) and paragraph (U+2029) separators differ in the lowest bit only.
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)),
                         _mm_cmpeq_epi16(_mm_or_si128(v, one), separator));
        if (const int mask = _mm_movemask_epi8(hit))
            return p + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    while (p < end && !IsBriefingBreak(QChar(*p))) ++p;
    return p;
}
}  // namespace

qsizetype LongestParagraph(const QString& text) {
    qsizetype longest = 0;
    const ushort* const end = text.utf16() + text.size();
    for (const ushort* start = text.utf16();;) {
        const ushort* stop = NextBreak(start, end);
        longest = std::max(longest, qsizetype(stop - start));
        if (stop == end) return longest;
        start = stop + 1;
    }
}

qsizetype LongestParagraph(const BriefingText& text) {
    return std::max({LongestParagraph(text.Name), LongestParagraph(text.Short),
                     LongestParagraph(text.Description)});
}

QByteArray BriefingBytes(const BriefingText& text) {
    const QString crlf = QStringLiteral("\r\n");
    return EncodeAnsi("Name " + FileValue(text.Name, false) + crlf + "Short " +
                      FileValue(text.Short, true) + kEscapedBreak + crlf + "Description " +
                      FileValue(text.Description, true) + kEscapedBreak + crlf);
}

QString ResolveBriefingPath(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    // A path of this system: a backslash in a name is part of the name, never a folder.
    const QString found = FindHostPathNoCase(path);
    if (!found.isEmpty()) return found;
    const QFileInfo info(path);
    const QString folder = FindHostPathNoCase(info.path());
    const QString joined = folder.isEmpty() ? QString() : JoinName(folder, info.fileName());
    return joined.isEmpty() ? path : joined;
}

BriefingRead ReadBriefingFile(const QString& path, BriefingText& text, const ErrorLog& log,
                              QString* reason) {
    text = {};
    const QString source = QStringLiteral("LoadBriefing");
    // Opened first and checked after: a pipe in the briefing's place is refused at once.
    const FileRead read = ReadRegularFile(path);
    if (read.missing) return BriefingRead::Missing;
    const QByteArray& bytes = read.bytes;
    QString why = read.refusal;
    if (!why.isEmpty()) {
        log.LogError(path + " " + why + " ", source);
        if (reason) *reason = why;
        return BriefingRead::Failed;
    }
    bool keyLine = false;
    text = ParseBriefingBytes(bytes, &keyLine);
    if (!keyLine && !HoldsBriefing(bytes)) {
        text = {};
        why = QStringLiteral("holds no briefing lines (Name, Short, Description)");
        log.LogError(path + " " + why + " ", source);
        if (reason) *reason = why;
        return BriefingRead::NoKeyLines;
    }
    return BriefingRead::Read;
}

bool SaveBriefingFile(const QString& path, const BriefingText& text, bool backups,
                      const AppPaths& paths, const ErrorLog& log, const QDateTime& now,
                      AtLink atLink, QString* reason) {
    const QString source = QStringLiteral("SaveBriefing");
    const auto refuse = [&](const QString& why) {
        log.LogError(why + " ", source);
        if (reason) *reason = why;
        return false;
    };
    if (path.isEmpty()) return refuse(QStringLiteral("No briefing file name"));
    // The file belongs to its mission's folder: a link that leads nowhere or out of it is
    // only ever replaced, when the caller says so, never written through. Resolved once,
    // before the backup, so that nothing is written for a write that cannot happen, and
    // the file read for the backup is the file written.
    const WriteTarget target = CheckWriteTarget(path, atLink);
    if (!target.ok()) return refuse(path + " " + target.refusal);
    if (target.exists && S_ISREG(target.mode)) {
        const FileRead old = ReadRegularFileAt(target.folder->get(), target.entry, false);
        if (!old.ok) return refuse(path + " " + old.refusal);
        if (old.writeProtected) return refuse(path + " is read-only");
        // A file that is no briefing (binary, another format) is never replaced by one.
        if (!IsBriefingText(old.bytes))
            return refuse(path + " holds no briefing lines; it was not replaced");
        if (backups && !BackUp(path, old.bytes, paths, now, refuse)) return false;
    }
    const WriteOutcome out = WriteFileAtomic(target, BriefingBytes(text));
    return out.ok || refuse(out.error);
}
