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
#include "platform/PathGuard.h"
#include "platform/RegularFile.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

namespace {
const QString kEscapedBreak = QStringLiteral("\\n");

// Lines end at CR LF, CR or LF: a briefing saved by another editor with bare LF
// still has its three entries.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines << line;
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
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

// "\uXXXX" becomes its character; other backslashes stay.
QString Unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (IsUnicodeEscape(value, i)) {
            out += QChar(value.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 5;
            continue;
        }
        out += value.at(i);
    }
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

bool IsBreak(QChar c) {
    return c == '\r' || c == '\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A backslash that would read back as the start of "\uXXXX" or "\n".
bool StartsEscape(const QString& value, qsizetype i) {
    return IsUnicodeEscape(value, i) ||
           (value.at(i) == '\\' && i + 1 < value.size() && value.at(i + 1) == 'n');
}

// A text as the file holds it, reading back as it stands. Every line break (CR LF counts
// once) becomes "\n"; in the name, where a break would split the line and lose the
// entries after it, a blank. Every character the game's code page cannot hold becomes
// "\uXXXX", as the game's own localised briefings write it, and so does a backslash that
// would read back as an escape.
QString FileValue(const QString& value, bool breaks) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (IsBreak(c)) {
            out += breaks ? kEscapedBreak : QStringLiteral(" ");
            if (c == '\r' && i + 1 < value.size() && value.at(i + 1) == '\n') ++i;
        } else if (StartsEscape(value, i)) {
            out += QStringLiteral("\\u005C");
        } else if (InCodePage(c)) {
            out += c;
        } else {
            out += "\\u" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

bool IsReadOnly(const QFileInfo& info) {
    constexpr auto kWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & kWrite);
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

const BriefingKey* BriefingKeyOf(const QString& line) {
    for (const BriefingKey& key : kBriefingKeys)
        if (line.startsWith(key.word)) return &key;
    return nullptr;
}
}  // namespace

BriefingText ParseBriefing(const QByteArray& bytes) {
    BriefingText text;
    QString* current = nullptr;
    for (const QString& line : SplitLines(DecodeFile(bytes))) {
        QString rest = line;
        if (const BriefingKey* key = BriefingKeyOf(line)) {
            current = &(text.*key->entry);
            rest = line.mid(key->word.size());
        }
        if (current) *current += rest;
    }
    text.Name = Unescape(text.Name);
    text.Short = Unescape(FromFileValue(text.Short));
    text.Description = Unescape(FromFileValue(text.Description));
    return text;
}

qsizetype LongestParagraph(const BriefingText& text) {
    qsizetype longest = 0;
    for (const QString* entry : {&text.Name, &text.Short, &text.Description}) {
        qsizetype run = 0;
        for (const QChar c : *entry) {
            run = IsBreak(c) ? 0 : run + 1;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

bool IsBriefingText(const QByteArray& bytes) {
    const QStringList lines = SplitLines(DecodeFile(bytes));
    bool blank = true;
    for (const QString& line : lines) {
        if (BriefingKeyOf(line)) return true;
        blank = blank && line.trimmed().isEmpty();
    }
    return blank;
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
    if (!IsBriefingText(bytes)) {
        why = QStringLiteral("holds no briefing lines (Name, Short, Description)");
        log.LogError(path + " " + why + " ", source);
        if (reason) *reason = why;
        return BriefingRead::NoKeyLines;
    }
    text = ParseBriefing(bytes);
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
    // only ever replaced, when the caller says so, never written through.
    const QString link = LinkRefusal(path, QFileInfo(path).absolutePath());
    if (!link.isEmpty() && atLink != AtLink::Replace) return refuse(path + " " + link);
    const bool leadsNowhere = !link.isEmpty() && !QFileInfo::exists(path);
    if (EntryExists(path) && !leadsNowhere) {
        const FileRead old = ReadRegularFile(path);
        if (!old.ok) return refuse(path + " " + old.refusal);
        if (IsReadOnly(QFileInfo(path))) return refuse(path + " is read-only");
        // A file that is no briefing (binary, another format) is never replaced by one.
        if (!IsBriefingText(old.bytes))
            return refuse(path + " holds no briefing lines; it was not replaced");
        if (backups && !BackUp(path, old.bytes, paths, now, refuse)) return false;
    }
    const WriteOutcome out =
        WriteFileAtomic(path, BriefingBytes(text), IfExists::Replace, nullptr, atLink);
    return out.ok || refuse(out.error);
}
