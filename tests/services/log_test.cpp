#include <gtest/gtest.h>

#include "TestKit.h"

TEST(ErrorLog, ExactBytesAndAppend) {
    TestEnv env;
    env.log.LogError("C:\\Tools", "Start Up");
    // Names of every language survive: the log is UTF-8.
    env.log.LogError(QString::fromUtf8("caf\u00e9 \u041c\u0438\u0441\u0441\u0438\u0438 "), "LoadForm");
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()),
              "C:\\ToolsStart Up\r\ncaf\xC3\xA9 \xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD0\xB8 LoadForm\r\n");
    env.log.Delete();
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));
}

TEST(ErrorLog, UnwritableLogIsNotAnError) {
    ErrorLog log("/nonexistent-folder/Error.txt");
    log.LogError("x", "y");  // lost, silently
}
