#include <gtest/gtest.h>

#include <QFileInfo>

#include "TestKit.h"

TEST(ErrorLog, ExactBytesAndAppend) {
    TestEnv env;
    env.log.LogError("C:\\Tools", "Start Up");
    // Names of every language survive: the log is UTF-8.
    env.log.LogError(QString::fromUtf8("caf\u00e9 \u041c\u0438\u0441\u0441\u0438\u0438 "),
                     "LoadForm");
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()),
              "C:\\ToolsStart Up\r\ncaf\xC3\xA9 \xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD0\xB8 "
              "LoadForm\r\n");
    env.log.Delete();
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));
}

TEST(ErrorLog, UnwritableLogIsNotAnError) {
    ErrorLog log("/nonexistent-folder/Error.txt");
    log.LogError("x", "y");  // lost, silently
}

// A log kept as a link is the user's own: lines go where it leads, the start of a run
// empties that file and keeps the link.
TEST(ErrorLog, ALogKeptAsALinkIsWrittenWhereItLeads) {
    TestEnv env;
    const QString kept = env.WriteFile("logs/zev.txt", "old run\r\n");
    const QString path = env.paths.ErrorLogPath();
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(kept, path));
    env.log.Delete();
    env.log.LogError("a line", "Test");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadBytes(kept), "a lineTest\r\n");
}
