/*
 * Checks the unit and clock conversions against fixed tables, running each table under the "C"
 * locale and under "de_DE", where the comma is the decimal separator. The conversion tables cover
 * rounding and input that is not a number. The clock tests go both ways between decimal hours and
 * times. A round-trip test checks that every whole minute written as hours reads back as the same
 * minute. IntPart is tested once, outside the locale fixture.
 */
#include "services/Units.h"

#include <gtest/gtest.h>

#include "LocaleKit.h"
#include "services/Clock.h"

namespace {
// Every conversion table runs under a point and a decimal-comma locale: the results
// must not change.
class UnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    // A member, so the locale is set for the whole body of each test, because every TEST_P builds
    // a fresh fixture.
    LocaleGuard guard_{GetParam()};
};

// A function pointer cannot be printed, so each row also carries the function's name for the
// failure message.
struct Case {
    QString (*convert)(const QString&);
    const char* name;
    const char* input;
    const char* expected;
};

TEST_P(UnderLocale, UnitConversions) {
    // "12,5" gives an empty text under de_DE too, so the conversions never take the locale's
    // decimal comma.
    const Case cases[] = {
        {MilesToKm, "MilesToKm", "10", "16"},
        {KmToMiles, "KmToMiles", "500", "311"},
        {MetersToFeet, "MetersToFeet", "1000", "3281"},
        {FeetToMeters, "FeetToMeters", "1000", "305"},
        {DecametersToMiles, "DecametersToMiles", "1000", "6.21"},
        {DecametersToMiles, "DecametersToMiles", "1609.344", "10"},
        {MetersToFeet, "MetersToFeet", "12.5", "41"},
        {MetersToFeet, "MetersToFeet", " 100 ", "328"},
        {MetersToFeet, "MetersToFeet", "-100", "-328"},
        {KmToMiles, "KmToMiles", "0", "0"},
        // Exactly halfway: to the even neighbour.
        {FeetToMeters, "FeetToMeters", "625", "190"},   // 190.5
        {FeetToMeters, "FeetToMeters", "1875", "572"},  // 571.5
        {MilesToKm, "MilesToKm", "3906.25", "6286"},    // 6286.5
        {MilesToKm, "MilesToKm", "11718.75", "18860"},  // 18859.5
        // No number: an empty text.
        {MetersToFeet, "MetersToFeet", "", ""},
        {MetersToFeet, "MetersToFeet", "abc", ""},
        {MetersToFeet, "MetersToFeet", "12abc", ""},
        {MetersToFeet, "MetersToFeet", "12,5", ""},
        {KmToMiles, "KmToMiles", ".", ""},
    };
    // EXPECT_EQ lets the loop go on after a failing row, and the streamed name and input say which
    // row it was.
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.input), c.expected) << c.name << "(\"" << c.input << "\")";
}

TEST_P(UnderLocale, HoursToClock) {
    // Under "#0.00", 12.125 becomes 12.13, and 0.13 h × 60 = 7.8 min, which rounds to "12:08".
    // Likewise 23.999 becomes 24.00, giving "24:00" rather than "23:59". Empty or unreadable input
    // gives "12:00".
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12:30"},   {"6.25", "6:15"},   {"23.999", "24:00"}, {"7", "7:00"},
        {"0.999", "1:00"},   {"12.75", "12:45"}, {"12.99", "12:59"},  {"0", "0:00"},
        {"12.125", "12:08"},  // "#0.00" rounds half up: 12.13
        {"", "12:00"},       {"abc", "12:00"},   {"12,5", "12:00"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(HoursToClock(input), expected) << "HoursToClock(\"" << input << "\")";
}

// A picker's time as the game writes it, and the time a picker shows for hours.
TEST_P(UnderLocale, ClockTimesAndHours) {
    // Minutes are written as a fraction of an hour, so 8:15 becomes 15/60 = 0.25, written "8.25",
    // and a repeating fraction such as 5/60 is cut to five decimals.
    const std::pair<QTime, const char*> written[] = {
        {QTime(8, 15), "8.25"},      {QTime(0, 0), "0.0"},     {QTime(12, 30), "12.5"},
        {QTime(12, 59), "12.98334"}, {QTime(5, 5), "5.08333"}, {QTime(23, 59), "23.98334"}};
    for (const auto& [time, expected] : written)
        EXPECT_EQ(HoursOfClock(time), expected) << time.toString().toStdString();
    // 23.999 h lands past the last minute and wraps to midnight. Empty input gives noon, the same
    // default HoursToClock uses.
    const std::pair<const char*, QTime> shown[] = {{"6.25", QTime(6, 15)},
                                                   {"+12.5", QTime(12, 30)},
                                                   {"23.999", QTime(0, 0)},
                                                   {"", QTime(12, 0)}};
    for (const auto& [hours, expected] : shown)
        EXPECT_EQ(ClockTimeOfHours(hours), expected) << hours;
}

TEST_P(UnderLocale, ClockRoundTripKeepsWholeMinutes) {
    // h steps 0, 5, 10, 15, 20, so 300 times are checked. Each must survive the five-decimal cut,
    // as 12:59 → "12.98334" → "12:59" does.
    for (int h = 0; h < 24; h += 5)
        for (int m = 0; m < 60; ++m) {
            EXPECT_EQ(HoursToClock(HoursOfClock(QTime(h, m))),
                      QString("%1:%2").arg(h).arg(m, 2, 10, QChar('0')));
        }
}

// Each TEST_P above runs once per locale listed here.
INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, ::testing::Values("C", "de_DE"));

TEST(IntPart, CutsAtPointOrComma) {
    // Cuts at the first '.' or ',', whichever comes first, so "1,234.5" gives "1" and ".5" gives
    // "". Text with neither, such as "abc", comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"12.75", "12"}, {"1,5", "1"}, {"1,234.5", "1"}, {"1500", "1500"},
        {"", ""},        {".5", ""},   {"abc", "abc"},   {"-3.9", "-3"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(IntPart(input), expected) << "IntPart(\"" << input << "\")";
}
}  // namespace
