/*
 * Checks the number helpers that round and print values: RoundHalfEven, the pattern formatter
 * FormatNumber and NumberToText. Each formatting test runs under both the C locale and de_DE
 * through LocaleGuard, so a decimal comma in the user locale must not reach the output. The list
 * helpers SafeUBound and AppendToArray are checked at the end.
 */
#include <gtest/gtest.h>

#include "LocaleKit.h"
#include "services/Lists.h"
#include "services/Numbers.h"

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenDigit) {
    // For example, 0.125 to 2 places is a tie between 0.12 and 0.13 and goes to the even 0.12,
    // while 0.135 goes to 0.14.
    const struct { double value; int decimals; double expected; } cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},     {-2.5, 0, -2},   {0.5, 0, 0},     {1.5, 0, 2},
        {2.51, 0, 3},     {2.49, 0, 2},    {0.125, 2, 0.12}, {0.135, 2, 0.14},
        // As the number reads, not its binary neighbour: 2.675 is a half, 1.005 too.
        {2.675, 2, 2.68}, {1.005, 2, 1.0}, {6.21371192, 2, 6.21}, {9.995, 2, 10.0},
        {0.004, 2, 0},    {0.0004, 2, 0},  {123456.5, 0, 123456},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
}

class FormatUnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    // Constructed with the locale name of the test parameter before each test body runs.
    LocaleGuard guard_{GetParam()};
};

TEST_P(FormatUnderLocale, Patterns) {
    // A "#" digit prints only when needed, so 0 with "###.0" gives ".0"; a "0" digit pads, so 5
    // with "0###" gives "0005". Halves round away from zero here, unlike RoundHalfEven: 0.25 gives
    // ".3" and -3.45 gives "-3.5". A result of zero drops its sign, so -0.01 gives "0.0".
    const struct { double value; const char* pattern; const char* expected; } cases[] = {
        {1500, "###.0", "1500.0"},  {0, "###.0", ".0"},       {0.25, "###.0", ".3"},
        {500, "##0.0", "500.0"},    {0, "##0.0", "0.0"},      {12.34, "##0.0", "12.3"},
        {-3.45, "##0.0", "-3.5"},   {-0.01, "##0.0", "0.0"},
        {7, "0#", "07"},            {12, "0#", "12"},         {100, "0#", "100"},
        {100, "0###", "0100"},      {5, "0###", "0005"},
        {12.5, "#0.00", "12.50"},   {23.999, "#0.00", "24.00"}, {0.125, "#0.00", "0.13"},
        {0.5, "#.######", ".5"},    {0, "#.######", "."},     {0.98334, "#.######", ".98334"},
        {1234.5, "####0", "1235"},  {0, "####0", "0"},        {12.5, "#", "13"},
        {1e15, "0", "1000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with " << c.pattern;
}

TEST_P(FormatUnderLocale, TextsAreReadInTheCLocale) {
    // Text input is parsed with '.' as the decimal point whatever the locale; text that is not a
    // number, empty text included, is returned unchanged.
    EXPECT_EQ(FormatNumber(QString("12.5"), "###.0"), "12.5");
    EXPECT_EQ(FormatNumber(QString("1500"), "###.0"), "1500.0");
    EXPECT_EQ(FormatNumber(QString("abc"), "###.0"), "abc");
    EXPECT_EQ(FormatNumber(QString(""), "###.0"), "");
}

TEST_P(FormatUnderLocale, NumberToText) {
    // Confirms that the de_DE run really has a comma locale, so a result of "6.21" shows that
    // NumberToText ignores the user locale.
    if (QString(GetParam()) == "de_DE") ASSERT_EQ(QLocale().toString(1.5), "1,5");
    // Output is the shortest form and never an exponent: 0.1 + 0.2 prints "0.3" and 1e-7 prints
    // "0.0000001".
    const std::pair<double, const char*> cases[] = {
        {16, "16"},         {6.21, "6.21"},   {-0.5, "-0.5"}, {0, "0"},
        {0.1 + 0.2, "0.3"}, {1e-7, "0.0000001"}, {123456789012.5, "123456789012.5"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberToText(value), expected) << value;
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatUnderLocale, ::testing::Values("C", "de_DE"));

TEST(Lists, UpperBoundAndAppend) {
    QStringList list{"a"};
    list.clear();
    // An empty list has an upper bound of -1, one below the first index; after one append the
    // bound is 0.
    EXPECT_EQ(SafeUBound(list), -1);
    AppendToArray(list, "x");
    EXPECT_EQ(SafeUBound(list), 0);
    EXPECT_EQ(list.value(0), "x");
}
}  // namespace
