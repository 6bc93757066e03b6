#include <gtest/gtest.h>

#include "TestKit.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"

TEST(GetFileList, PatternExclusionsAndAppending) {
    TestEnv env;
    for (const char* name : {"b.mis", "A.MIS", "Mission_test.mis", "TestRun.mis", "c.properties"})
        env.WriteFile(QString("m/") + name, "x");
    struct Case {
        QString exclude;
        QStringList expected;
    } cases[] = {
        {"", {"A.MIS", "b.mis", "Mission_test.mis", "TestRun.mis"}},
        {"TEST", {"A.MIS", "b.mis"}},
        {"test,", {"A.MIS", "b.mis"}},  // an empty item excludes nothing
        {"a.,b", {"Mission_test.mis", "TestRun.mis"}},
    };
    for (const Case& c : cases) {
        QStringList files;
        EXPECT_EQ(GetFileList(files, env.Path("m"), "*.mis", true, c.exclude), c.expected.size() - 1);
        EXPECT_EQ(files, c.expected) << c.exclude.toStdString();
    }
    QStringList files{"kept"};
    EXPECT_EQ(GetFileList(files, env.Path("m"), "*.properties", false, ""), 1);
    EXPECT_EQ(files, QStringList({"kept", env.Path("m/c.properties")}));
    EXPECT_EQ(GetFileList(files, env.Path("nope"), "*.mis", true, ""), 1);
}

TEST(FileHelpers, FolderOfPathAndJoin) {
    EXPECT_EQ(GetFolderOfPath("/missions/Dogfight1.mis"), "/missions/");
    EXPECT_EQ(GetFolderOfPath("/a.mis/a.mis"), "/a.mis/");
    EXPECT_EQ(JoinPath("/game/", "samples\\snd.wav"), "/game/samples/snd.wav");
    EXPECT_EQ(JoinPath("/game", "x"), "/game/x");
}

TEST(FileHelpers, FindPathNoCase) {
    TestEnv env;
    env.WriteFile("game/paintschemes/SKINS/Bf-109_G2/A.BMP", "x");
    EXPECT_EQ(FindPathNoCase(env.Path("game"), "PaintSchemes\\Skins\\bf-109_g2\\a.bmp"),
              env.Path("game/paintschemes/SKINS/Bf-109_G2/A.BMP"));
    EXPECT_EQ(FindPathNoCase(env.Path("game"), "PaintSchemes/Pilots"), "");
    EXPECT_EQ(FindPathNoCase(env.Path("nope"), "x"), "");
}

TEST(FileHelpers, RenameReportsFailureAsText) {
    TestEnv env;
    const QString a = env.WriteFile("a.mis", "1");
    const QString b = env.WriteFile("b.mis", "2");
    EXPECT_FALSE(RenameFile(a, b).isEmpty());
    EXPECT_TRUE(RenameFile(a, env.Path("c.mis")).isEmpty());
    EXPECT_FALSE(RenameFile(a, env.Path("d.mis")).isEmpty());
}

TEST(Numbers, ValAndIsNumeric) {
    struct Case {
        QString text;
        double val;
        bool numeric;
    } cases[] = {{"12.5", 12.5, true}, {" 1000.0 x", 1000, false}, {"abc", 0, false},
                 {"", 0, false},      {"-3", -3, true},           {".5", 0.5, true},
                 {"1e3", 1000, true}, {"7,5", 7, false}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.val) << c.text.toStdString();
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text.toStdString();
    }
}
