#include "platform/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = DecodeAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeAnsi(text), all);
}

TEST(CodePage, KnownCharacters) {
    EXPECT_EQ(DecodeAnsi("\x80"), QString(QChar(0x20AC)));  // euro sign
    EXPECT_EQ(DecodeAnsi("\x81"), QString(QChar(0x0081)));  // unassigned
    EXPECT_EQ(DecodeAnsi("\xE9"), QString(QChar(0x00E9)));  // e acute
    EXPECT_EQ(EncodeAnsi(QString(QChar(0x0153))), QByteArray("\x9C"));
    EXPECT_EQ(EncodeAnsi(QString(QChar(0x4E2D))), QByteArray("?"));  // not in the page
}

// Each of 0x80-0x9F at every place of a run longer than one block, among plain and
// Latin-1 letters, decodes to its own character and encodes back.
TEST(CodePage, HighControlsAnywhereInALine) {
    const QByteArray plain = "  Class air.Bf-109G-6 \xE9\xA0\xFF\x7F";
    for (int b = 0x80; b <= 0x9F; ++b) {
        for (qsizetype at = 0; at <= plain.size(); ++at) {
            QByteArray line = plain;
            line.insert(at, char(b));
            const QString text = DecodeAnsi(line);
            ASSERT_EQ(text.size(), line.size());
            EXPECT_EQ(text.mid(0, at), QString::fromLatin1(plain.left(at)));
            const bool unassigned = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            EXPECT_EQ(text[at].unicode() == b, unassigned) << b << " at " << at;
            EXPECT_EQ(EncodeAnsi(text), line) << b << " at " << at;
        }
    }
}

// Splitting and decoding in one pass gives what decoding the whole text and splitting it
// gives: line ends of every kind, a last line without one, and the code page's own
// letters before, after and far from a line end (inside and beyond a 16-byte block).
TEST(CodePage, LinesDecodedInOnePass) {
    const auto reference = [](const QByteArray& bytes) {
        const QString text = DecodeAnsi(bytes);
        QStringList lines;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\r' && text[i] != u'\n') continue;
            lines << text.sliced(start, i - start);
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
        if (start < text.size()) lines << text.sliced(start);
        return lines;
    };
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\r\n"), QByteArray("a"), QByteArray("a\r\n\r\nb"),
          QByteArray("a\n\rb\r"), QByteArray("\x80\r\x9F\n\xE9\r\n")})
        EXPECT_EQ(DecodeAnsiLines(bytes), reference(bytes)) << bytes.toHex().constData();
    // Random mixes of the bytes that matter, with a fixed seed.
    const char alphabet[] = {'a', ' ', '\r', '\n', '\x80', '\x9F', '\xA0', '\xE9', '\x7F'};
    quint32 state = 12345;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int size = round % 70;
        for (int i = 0; i < size; ++i) {
            state = state * 1664525u + 1013904223u;
            // Mostly plain letters, so that lines run across whole blocks.
            const quint32 pick = (state >> 16) % 40;
            bytes += pick < sizeof alphabet ? alphabet[pick] : 'x';
        }
        ASSERT_EQ(DecodeAnsiLines(bytes), reference(bytes)) << bytes.toHex().constData();
    }
}

// A name the game's code page cannot hold would be written as "?": the letters that
// cannot be written are found, each once, and named.
TEST(CodePage, LettersOutsideThePageAreNamedOnce) {
    const struct {
        QString text;
        QString outside;
    } cases[] = {
        {"zima.bmp", ""},
        {QString::fromUtf8("€ café œ"), ""},
        {QString::fromUtf8("зима.bmp"), QString::fromUtf8("зима")},
        {QString::fromUtf8("a中 b中"), QString::fromUtf8("中")},
        {QString::fromUtf8("😀x😀"), QString::fromUtf8("😀")},  // one letter of two halves
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutsideCodePage(c.text), c.outside) << c.text.toStdString();
        EXPECT_EQ(CodePageRefusal(c.text).isEmpty(), c.outside.isEmpty());
    }
    EXPECT_EQ(CodePageRefusal(QString::fromUtf8("зима.bmp")),
              QString::fromUtf8("holds letters the game's code page cannot hold: з, и, м, а"));
}
