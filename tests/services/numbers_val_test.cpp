/*
 * Checks Val and IsNumeric, which read the leading number of a text, along with the range-checked
 * PlainValueIn and WholePart, which turns a double into an integer type. Val is given edge cases
 * under de_DE and is compared bit for bit with std::from_chars on 200000 random texts. WholePart
 * must clamp NaN, infinities and out-of-range values.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "LocaleKit.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The leading number of a text, read the same under a user locale with a decimal comma.
TEST(Val, LeadingNumberEdgesUnderAnyLocale) {
    // de_DE uses a decimal comma, so these cases show that the point is always '.' and that "1,5"
    // reads only the 1.
    LocaleGuard guard("de_DE");
    const struct {
        QString text;
        double val;
        // numeric tells whether the whole text, surrounding spaces aside, is one number; val is
        // what Val reads from the start even when it is not.
        bool numeric;
    } cases[] = {
        {"  \t143262.34 ", 143262.34, true},
        {"+5", 5, true},
        {"-.5", -0.5, true},
        {"1.", 1, true},
        {"1e", 1, false},
        {"2E+2x", 200, false},
        {"1e+", 1, false},
        {"12.5.3", 12.5, false},
        {"- 5", 0, false},
        {"&1", 0, false},
        {"1,5", 1, false},
        {"0x1A", 0, false},
        // Digits of other scripts are no digits here.
        {QString::fromUtf8("\u0661\u0662"), 0, false},
        {QString::fromUtf8("7\u0663"), 7, false},
        // Longer than any short buffer.
        {QString(70, u'0') + "42.5", 42.5, true},
        {"1" + QString(400, u'0'), kInf, true},
        {"1e999", kInf, true},
        {"-1e999", -kInf, true},
        {"1e-999", 0, true},
        {"0.0001e-400", 0, true},
        {"1.7976931348623157e308", 1.7976931348623157e308, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Val(c.text), c.val) << c.text.toStdString();
        // The QStringView overload must agree with the QString one on every case.
        EXPECT_EQ(Val(QStringView(c.text)), c.val) << c.text.toStdString();
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text.toStdString();
    }
    // Val keeps the sign of negative zero, which a comparison with 0 cannot show.
    EXPECT_TRUE(std::signbit(Val("-0")));
}

// Nearly every number of a mission has at most 15 digits and is read in one pass, not by
// from_chars; its value must be from_chars' to the last bit (the correctly rounded one).
TEST(Val, ShortDecimalsReadAsFromCharsReadsThem) {
    // A fixed seed makes every run test the same texts.
    std::mt19937_64 random(1946);
    const auto fromChars = [](const std::string& text) {
        double value = 0;
        // from_chars does not accept a leading '+', so the sign is skipped before the call.
        const char* first = text.data() + (text[0] == '+' ? 1 : 0);
        std::from_chars(first, text.data() + text.size(), value);
        return value;
    };
    std::vector<std::string> texts = {"0.1",
                                      "0.3",
                                      "-0.0",
                                      "+.5",
                                      "5.",
                                      "0.000000000000001",
                                      "999999999999999",
                                      "99999999999999.9",
                                      "1.23456789012345",
                                      "1234567890123456",
                                      "0.1234567890123456"};
    for (int i = 0; i < 200000; ++i) {
        // Texts have 1 to 17 digits, beyond the 15 of the one-pass reading, so both ways of
        // reading are compared.
        const int digits = 1 + int(random() % 17);
        std::string text = random() % 3 == 0 ? "-" : "";
        // A point of 0 places no '.'; otherwise the '.' goes before that digit, so 4 digits with a
        // point of 2 read like "12.34".
        const int point = int(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += char('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const QString qtext = QString::fromStdString(text);
        const double expected = fromChars(text);
        // Comparing bit patterns tells -0.0 from 0.0, which == cannot do.
        EXPECT_EQ(std::bit_cast<quint64>(Val(qtext)), std::bit_cast<quint64>(expected)) << text;
        // A range of ±1e300 admits every generated text, so each one must yield a value.
        const std::optional<double> plain = PlainValueIn(qtext, FieldRange{-1e300, 1e300});
        ASSERT_TRUE(plain.has_value()) << text;
        EXPECT_EQ(std::bit_cast<quint64>(*plain), std::bit_cast<quint64>(expected)) << text;
    }
}

TEST(Val, WholePartStaysInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        int asInt;
        qint64 asInt64;
        quint32 asUnsigned;
    } cases[] = {
        {2.9, 2, 2, 2},
        {-2.9, -2, -2, 0},
        {nan, 0, 0, 0},
        {kInf, INT_MAX, std::numeric_limits<qint64>::max(), UINT_MAX},
        {-kInf, INT_MIN, std::numeric_limits<qint64>::min(), 0},
        {1e300, INT_MAX, std::numeric_limits<qint64>::max(), UINT_MAX},
        {-1e300, INT_MIN, std::numeric_limits<qint64>::min(), 0},
        {4294967295.5, INT_MAX, 4294967295LL, UINT_MAX},
        {-2147483648.5, INT_MIN, -2147483648LL, 0},
    };
    // Values are truncated toward zero, NaN gives 0, and anything past the type's range stops at
    // its limit. For example, -2.9 as quint32 is 0, and 4294967295.5 is INT_MAX as int but
    // 4294967295 as qint64.
    for (const auto& c : cases) {
        EXPECT_EQ(WholePart<int>(c.value), c.asInt) << c.value;
        EXPECT_EQ(WholePart<qint64>(c.value), c.asInt64) << c.value;
        EXPECT_EQ(WholePart<quint32>(c.value), c.asUnsigned) << c.value;
    }
}

}  // namespace
