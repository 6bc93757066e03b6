/*
 * These tests cover reading and writing INI values. Section and key names are matched in any
 * letter case. Quotes around a value are dropped. A missing file, section or key gives the
 * default, and long values are cut to 255 characters. A write replaces a key in place, adds a
 * missing key to its section, or adds a missing section at the end.
 */
#include <gtest/gtest.h>

#include "TestKit.h"
#include "platform/ProfileFile.h"
#include "services/IniFiles.h"

TEST(ProfileFile, ReadIgnoresLetterCaseAndCutsLongValues) {
    TestEnv env;
    const QString file = env.WriteFile(
        "a.ini", "; note\r\n[Default]\r\nSkinner = Jo\r\nComments=\"quoted\"\r\n[Other]\r\nLong=" +
                     QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(ReadIni(file, "default", "SKINNER", "d"), "Jo");
    EXPECT_EQ(ReadIni(file, "Default", "Comments", "d"), "quoted");
    EXPECT_EQ(ReadIni(file, "Default", "Country", "d"), "d");
    EXPECT_EQ(ReadIni(file, "Missing", "Skinner", "d"), "d");
    EXPECT_EQ(ReadIni(env.Path("none.ini"), "Default", "Skinner", "d"), "d");
    // The value holds 300 'x' characters, and 255 come back.
    EXPECT_EQ(ReadIni(file, "Other", "Long", "d").size(), 255);
}

TEST(ProfileFile, WriteKeepsEveryOtherLine) {
    TestEnv env;
    const QString file =
        env.WriteFile("a.ini", "; note\r\n[One]\r\nSkinner=Jo\r\n\r\n[Two]\r\nCountry=DE\r\n");
    // The key is written back in the caller's letter case, as "skinner".
    WriteIni(file, "one", "skinner", "Al");
    // A value of only blanks is stored as "Empty".
    WriteIni(file, "One", "Country", "   ");
    // A new section goes after the last line of the file.
    WriteIni(file, "Three", "Comments", "New");
    EXPECT_EQ(ReadBytes(file),
              "; note\r\n[One]\r\nskinner=Al\r\nCountry=Empty\r\n\r\n[Two]\r\nCountry=DE\r\n"
              "[Three]\r\nComments=New\r\n");
}
