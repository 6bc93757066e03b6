// Line splitting and the LF-only repair of mission files.
#include "mission/MissionLines.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "mission/MissionSave.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

QStringList SplitMissionLines(const QString& text) {
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) lines.append(text.sliced(start));
    return lines;
}

namespace {

// Bytes the decoding of a line stops at: CR and LF end it, 0x80-0x9F are the code page's
// own letters (every other byte decodes as in Latin-1).
bool StopsDecoding(uchar c) { return c == '\r' || c == '\n' || (c & 0xE0) == 0x80; }

// The first byte from p on that StopsDecoding, else end.
const char* NextStop(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i top3 = _mm_set1_epi8(char(0xE0)), high = _mm_set1_epi8(char(0x80));
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                         _mm_cmpeq_epi8(_mm_and_si128(v, top3), high));
        if (const int mask = _mm_movemask_epi8(stops)) return p + __builtin_ctz(unsigned(mask));
    }
#endif
    while (p < end && !StopsDecoding(uchar(*p))) ++p;
    return p;
}

// A line of Latin-1 bytes is widened in one go; one with the code page's own letters goes
// through its table.
QString DecodedLine(const char* begin, const char* end, bool codePageLetters) {
    const QByteArrayView bytes(begin, end - begin);
    return codePageLetters ? DecodeAnsi(bytes) : QString::fromLatin1(bytes);
}

}  // namespace

QStringList DecodeMissionLines(QByteArrayView bytes) {
    // One pass finds the line ends and the bytes the code page's table must decode.
    QStringList lines;
    const char* const end = bytes.data() + bytes.size();
    const char* start = bytes.data();
    bool codePageLetters = false;
    for (const char* p = start;;) {
        p = NextStop(p, end);
        if (p == end) break;
        if (*p != '\r' && *p != '\n') {
            codePageLetters = true;
            ++p;
            continue;
        }
        lines.append(DecodedLine(start, p, codePageLetters));
        p += *p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1;
        start = p;
        codePageLetters = false;
    }
    if (start < end) lines.append(DecodedLine(start, end, codePageLetters));
    return lines;
}

namespace {

bool IsBlankPart(const QByteArray& part) {
    for (char c : part)
        if (c != ' ' && c != '\t') return false;
    return true;
}

}  // namespace

bool FixLineBreaks(const QString& path, const QString& backupFolder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    QByteArray bytes = file.readAll();
    file.close();
    return FixLineBreaks(path, bytes, backupFolder);
}

bool FixLineBreaks(const QString& path, QByteArray& bytes, const QString& backupFolder) {
    // Only a file whose first line (up to a CR) is the whole file qualifies: no CR at all,
    // or a single one at its very end.
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0 && cr != bytes.size() - 1 && !(cr == bytes.size() - 2 && bytes.endsWith("\r\n")))
        return true;
    const QByteArrayView text = QByteArrayView(bytes).first(cr >= 0 ? cr : bytes.size());
    if (text.count('\n') < 2) return true;
    const QByteArrayList parts = text.toByteArray().split('\n');
    QByteArray fixed;
    fixed.reserve(text.size() + parts.size());
    for (const QByteArray& part : parts) {
        if (IsBlankPart(part)) continue;
        fixed += part;
        fixed += "\r\n";
    }
    // The repair changes the user's file, so like a save it keeps the old bytes first.
    if (!backupFolder.isEmpty()) {
        const QString backup =
            BackupFilePath(backupFolder, QFileInfo(path).fileName(), QDateTime::currentDateTime());
        if (!QDir().mkpath(backupFolder) || !WriteFileAtomically(backup, bytes)) return false;
    }
    if (!WriteFileAtomically(path, fixed)) return false;
    bytes = fixed;
    return true;
}
