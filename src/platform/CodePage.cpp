#include "platform/CodePage.h"

#include <QSet>
#include <QStringList>
#include <array>
#include <cstring>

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
