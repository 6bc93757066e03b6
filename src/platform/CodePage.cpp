#include "platform/CodePage.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes 0x80-0x9F; the five unassigned ones map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Whether one of the eight bytes of x lies in 0x80-0x9F: such a byte becomes zero
// below, and the usual test for a zero byte finds it.
bool HasHighControl(quint64 x) {
    const quint64 y = (x & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL;
    return ((y - 0x0101010101010101ULL) & ~y & 0x8080808080808080ULL) != 0;
}

int UnicodeToByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace

QString DecodeAnsi(QByteArrayView bytes) {
    // The page equals Latin-1 but for 0x80-0x9F: widen the whole run at once, then patch
    // those few bytes.
    QString text = QString::fromLatin1(bytes);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (quint64 block; i + 8 <= size; i += 8) {
        std::memcpy(&block, in + i, 8);
        if (HasHighControl(block)) break;
    }
    while (i < size && (in[i] & 0xE0) != 0x80) ++i;
    if (i == size) return text;
    QChar* out = text.data();
    for (; i < size; ++i)
        if ((in[i] & 0xE0) == 0x80) out[i] = QChar(kHighControls[in[i] - 0x80]);
    return text;
}

QByteArray EncodeAnsi(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = UnicodeToByte(text[i].unicode());
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool InCodePage(QChar c) { return UnicodeToByte(c.unicode()) >= 0; }

QString OutsideCodePage(QStringView text) {
    // Nearly every text is Latin-1 without 0x80-0x9F, which the page holds letter for letter.
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    };
    if (std::all_of(text.begin(), text.end(), plain)) return {};
    QString outside;
    QSet<QStringView> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A letter beyond the basic plane stands as a pair of halves: it is one letter.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QStringView letter = text.sliced(i, length);
        if (length == 1 && InCodePage(text[i])) continue;
        if (!seen.contains(letter)) {
            seen.insert(letter);
            outside += letter;
        }
        i += length - 1;
    }
    return outside;
}

QString CodePageRefusal(QStringView text) {
    const QString outside = OutsideCodePage(text);
    if (outside.isEmpty()) return {};
    QStringList listed;
    for (qsizetype i = 0; i < outside.size(); ++i) {
        const qsizetype length = outside[i].isHighSurrogate() ? 2 : 1;
        listed << outside.mid(i, length);
        i += length - 1;
    }
    return "holds letters the game's code page cannot hold: " + listed.join(QStringLiteral(", "));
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

// How many lines DecodeAnsiLines makes of bytes: one at each line end (CR LF counted at
// its LF, a lone CR or LF at itself) and one for a last line without a line break.
qsizetype LineCount(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    qsizetype count = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, each with the byte after it; every byte lane counts its
    // line ends up to 255 before they are summed.
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
    while (end - p > 16) {
        __m128i lanes = zero;
        for (int n = 0; n < 255 && end - p > 16; ++n, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
            const __m128i ends =
                _mm_or_si128(_mm_cmpeq_epi8(v, lf),
                             _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(v, cr)));
            lanes = _mm_sub_epi8(lanes, ends);
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; p < end; ++p)
        if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) ++count;
    if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n') ++count;
    return count;
}

}  // namespace

QStringList DecodeAnsiLines(QByteArrayView bytes) {
    // One pass finds the line ends and the bytes the code page's table must decode; the
    // list is made in its full size first.
    QStringList lines;
    lines.reserve(LineCount(bytes));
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
