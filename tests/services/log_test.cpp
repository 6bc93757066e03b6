#include <gtest/gtest.h>

#include "TestEnv.h"

TEST(ErrorLog, ExactBytesAndAppend) {
    TestEnv env;
    env.log.LogError("C:\\Tools", "Start Up");
    env.log.LogError(QString::fromUtf8("caf\u00e9 "), "LoadForm");
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()), "C:\\ToolsStart Up\r\ncaf\xE9 LoadForm\r\n");
    env.log.Delete();
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));
}

TEST(ErrorLog, UnwritableLogIsNotAnError) {
    ErrorLog log("/nonexistent-folder/Error.txt");
    log.LogError("x", "y");  // lost, silently
}
