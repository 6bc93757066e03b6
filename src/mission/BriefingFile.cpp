#include "mission/BriefingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>

#include "mission/MissionSave.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/RegularFile.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

namespace {
const QString kEscapedBreak = QStringLiteral("\\n");

// Calls each(line) for every line of text until it returns false. Lines end at CR LF, CR
// or LF: a briefing saved by another editor with bare LF still has its three entries.
// The lines are views into text: a file of megabytes is split without a copy.
template <typename Each>
void ForEachLine(QStringView text, Each each) {
    qsizetype start = 0;
    qsizetype cr = text.indexOf(u'\r'), lf = text.indexOf(u'\n');
    while (cr >= 0 || lf >= 0) {
        const qsizetype end = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        if (!each(text.sliced(start, end - start))) return;
        start = end + (end == cr && lf == end + 1 ? 2 : 1);
        if (cr >= 0 && cr < start) cr = text.indexOf(u'\r', start);
        if (lf >= 0 && lf < start) lf = text.indexOf(u'\n', start);
    }
    if (start < text.size()) each(text.sliced(start));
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

// "\uXXXX" becomes its character; other backslashes stay. Text between backslashes is
// copied in one piece.
QString Unescape(const QString& value) {
    qsizetype at = value.indexOf(u'\\');
    if (at < 0) return value;
    QString out;
    out.reserve(value.size());
    qsizetype done = 0;
    for (; at >= 0; at = value.indexOf(u'\\', at + 1)) {
        if (!IsUnicodeEscape(value, at)) continue;
        out += QStringView(value).sliced(done, at - done);
        out += QChar(value.mid(at + 2, 4).toUShort(nullptr, 16));
        done = at + 6;
        at += 5;
    }
    out += QStringView(value).sliced(done);
    return out;
}

QString DecodeFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return DecodeAnsi(bytes);
}

QString FromFileValue(QString value) {
    if (value.endsWith(kEscapedBreak)) value.chop(kEscapedBreak.size());
    return value.replace(kEscapedBreak, QStringLiteral("\n"));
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
    QString word;
    QString BriefingText::*entry;
};
const std::array<BriefingKey, 3> kBriefingKeys{
    {{QStringLiteral("Name "), &BriefingText::Name},
     {QStringLiteral("Short "), &BriefingText::Short},
     {QStringLiteral("Description "), &BriefingText::Description}}};

const BriefingKey* BriefingKeyOf(QStringView line) {
    // Most lines of a long briefing start with another letter: one look decides.
    const QChar first = line.isEmpty() ? QChar() : line.front();
    if (first != u'N' && first != u'S' && first != u'D') return nullptr;
    for (const BriefingKey& key : kBriefingKeys)
        if (line.startsWith(key.word)) return &key;
    return nullptr;
}

// The entries of a decoded file.
BriefingText ParseBriefingText(QStringView file) {
    BriefingText text;
    QString* current = nullptr;
    ForEachLine(file, [&](QStringView line) {
        QStringView rest = line;
        if (const BriefingKey* key = BriefingKeyOf(line)) {
            current = &(text.*key->entry);
            rest = line.sliced(key->word.size());
        }
        if (current) *current += rest;
        return true;
    });
    text.Name = Unescape(text.Name);
    text.Short = Unescape(FromFileValue(std::move(text.Short)));
    text.Description = Unescape(FromFileValue(std::move(text.Description)));
    return text;
}

// Whether a decoded file holds a key line, or nothing but blanks and line breaks.
bool HoldsBriefing(QStringView file) {
    bool blank = true, key = false;
    ForEachLine(file, [&](QStringView line) {
        key = BriefingKeyOf(line) != nullptr;
        blank = blank && line.trimmed().isEmpty();
        return !key;
    });
    return key || blank;
}
}  // namespace

BriefingText ParseBriefing(const QByteArray& bytes) { return ParseBriefingText(DecodeFile(bytes)); }

bool IsBriefingText(const QByteArray& bytes) { return HoldsBriefing(DecodeFile(bytes)); }

bool IsBriefingBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

qsizetype LongestParagraph(const QString& text) {
    qsizetype longest = 0;
    const QChar* begin = text.constData();
    const QChar* end = begin + text.size();
    for (const QChar* start = begin;;) {
        const QChar* stop = std::find_if(start, end, IsBriefingBreak);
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
    const QString file = DecodeFile(bytes);
    if (!HoldsBriefing(file)) {
        why = QStringLiteral("holds no briefing lines (Name, Short, Description)");
        log.LogError(path + " " + why + " ", source);
        if (reason) *reason = why;
        return BriefingRead::NoKeyLines;
    }
    text = ParseBriefingText(file);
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
    // only ever replaced, when the caller says so, never written through. Checked before
    // the backup, so that nothing is written for a write that cannot happen.
    if (const WriteTarget target = CheckWriteTarget(path, atLink); !target.refusal.isEmpty())
        return refuse(path + " " + target.refusal);
    const bool leadsNowhere = QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
    if (EntryExists(path) && !leadsNowhere) {
        const FileRead old = ReadRegularFile(path);
        if (!old.ok) return refuse(path + " " + old.refusal);
        if (old.writeProtected) return refuse(path + " is read-only");
        // A file that is no briefing (binary, another format) is never replaced by one.
        if (!IsBriefingText(old.bytes))
            return refuse(path + " holds no briefing lines; it was not replaced");
        if (backups && !BackUp(path, old.bytes, paths, now, refuse)) return false;
    }
    const WriteOutcome out =
        WriteFileAtomic(path, BriefingBytes(text), IfExists::Replace, nullptr, atLink);
    return out.ok || refuse(out.error);
}
