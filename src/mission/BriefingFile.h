#pragma once
// The briefing file beside a mission: "<mission>.properties", Windows-1252, CR LF, three
// entries "Name ", "Short " and "Description ", each a key word, one blank and the value;
// a line break inside a value is written as the two characters "\n". Lines without a
// key word continue the entry above them; lines before the first key line are dropped.
// Texts in BriefingText use Qt's "\n" for line breaks. A "\uXXXX" escape in the file (as
// localised briefings "<mission>_<lang>.properties" hold their letters) stands for its
// character; characters outside the code page, and those that would end the file's line,
// are written back as such escapes, so a text reads back as it was written. A file that
// starts with a UTF-8 byte-order mark is UTF-8 text. Owned by the briefing editor;
// tests call these without a window.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/AtomicFile.h"

class ErrorLog;
struct AppPaths;

struct BriefingText {
    QString Name;
    QString Short;
    QString Description;
};

// The entries of a file's bytes. The one "\n" that every writer appends to the short
// description and the briefing is dropped, so reading and writing again changes nothing.
BriefingText ParseBriefing(const QByteArray& bytes);

// The bytes of the three lines the editor writes.
QByteArray BriefingBytes(const BriefingText& text);

// The path to use for a briefing named path: path itself when a file is there, else the
// file or its folder found without regard to letter case (callers pass mission paths in
// lower case, as Windows allows), else path unchanged.
QString ResolveBriefingPath(const QString& path);

// A character that breaks a briefing's text into paragraphs, as the editor's boxes take
// it: CR, LF and the Unicode line and paragraph separators.
bool IsBriefingBreak(QChar c);

// The length of the longest paragraph (text between IsBriefingBreak characters) of a
// text, or of the three entries: the editor's boxes lay out a whole paragraph at once, in
// time that grows faster than its length.
qsizetype LongestParagraph(const QString& text);
qsizetype LongestParagraph(const BriefingText& text);

// True when bytes hold at least one key line, or nothing but blanks and line breaks (a
// file that may become a briefing). Binary data or another format is no briefing.
bool IsBriefingText(const QByteArray& bytes);

enum class BriefingRead {
    Read,
    Missing,     // no file at path: no error, the boxes start empty
    Failed,      // there but cannot be read, or no regular file (a pipe would hang)
    NoKeyLines,  // holds text but no key line: no briefing, never to be replaced
};

// Reads the briefing at path into text (left empty unless Read). Failed and NoKeyLines
// are logged under "LoadBriefing"; reason (when given) then says why, fit to follow the
// file's name in a message.
BriefingRead ReadBriefingFile(const QString& path, BriefingText& text, const ErrorLog& log,
                              QString* reason = nullptr);

// Writes text to path all at once (a new file renamed over the old one, never a partial
// file). With backups on, a copy of the existing file goes first into "ZEV Backup"
// under BackupFilePath's name; when that copy cannot be made nothing is written. A
// read-only briefing, and a file that holds no key line (IsBriefingText), is never
// replaced. A link at path is written through only while it leads to a file in path's
// folder; one that leads nowhere or out of that folder (CheckWriteTarget) is refused, unless
// atLink is Replace: then the link itself gives way to the briefing and what it led to
// is left alone. Returns false, logged under "SaveBriefing", when the file on disk was
// left as it was; reason (when given) then says why ("<path> is read-only").
bool SaveBriefingFile(const QString& path, const BriefingText& text, bool backups,
                      const AppPaths& paths, const ErrorLog& log,
                      const QDateTime& now = QDateTime::currentDateTime(),
                      AtLink atLink = AtLink::Follow, QString* reason = nullptr);
