#include <gtest/gtest.h>

#include "platform/CodePage.h"

TEST(CodePage, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = DecodeAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeAnsi(text), all);
}

TEST(CodePage, KnownCharacters) {
    EXPECT_EQ(DecodeAnsi("\x80"), QString(QChar(0x20AC)));      // euro sign
    EXPECT_EQ(DecodeAnsi("\x81"), QString(QChar(0x0081)));      // unassigned
    EXPECT_EQ(DecodeAnsi("\xE9"), QString(QChar(0x00E9)));      // e acute
    EXPECT_EQ(EncodeAnsi(QString(QChar(0x0153))), QByteArray("\x9C"));
    EXPECT_EQ(EncodeAnsi(QString(QChar(0x4E2D))), QByteArray("?"));  // not in the page
}
