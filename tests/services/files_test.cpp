#include <gtest/gtest.h>

#include <QFile>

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
        EXPECT_EQ(GetFileList(files, env.Path("m"), "*.mis", true, c.exclude),
                  c.expected.size() - 1);
        EXPECT_EQ(files, c.expected) << c.exclude.toStdString();
    }
    QStringList files{"kept"};
    EXPECT_EQ(GetFileList(files, env.Path("m"), "*.properties", false, ""), 1);
    EXPECT_EQ(files, QStringList({"kept", env.Path("m/c.properties")}));
    EXPECT_EQ(GetFileList(files, env.Path("nope"), "*.mis", true, ""), 1);
}

// A name is one word of one line: a file whose name holds a line break, a tab or another
// control character is not listed; it is named among the left-out files, on one line.
TEST(GetFileList, NamesWithControlCharactersAreLeftOutAndNamed) {
    TestEnv env;
    const struct {
        QString name;
        QString unlisted;  // "" when listed
    } cases[] = {
        {"plain name.bmp", ""},
        {QString::fromUtf8("Überflug.bmp"), ""},
        {"aa\n[MAIN].bmp", "aa\\n[MAIN].bmp (name holds a line break)"},
        {"cr\r.bmp", "cr\\r.bmp (name holds a line break)"},
        {"tab\there.bmp", "tab\\there.bmp (name holds a tab)"},
        {QString("bell") + QChar(7) + ".bmp",
         "bell\\u0007.bmp (name holds a control character (U+0007))"},
        {QString("nel") + QChar(0x85) + ".bmp", "nel\\u0085.bmp (name holds a line break)"},
        {QString("del") + QChar(0x7F) + ".bmp",
         "del\\u007F.bmp (name holds a control character (U+007F))"},
    };
    QStringList listed, unlisted;
    for (const auto& c : cases) {
        env.WriteFile("f/" + c.name, "BM");
        (c.unlisted.isEmpty() ? listed : unlisted) << (c.unlisted.isEmpty() ? c.name : c.unlisted);
    }
    QStringList files, left;
    GetFileList(files, env.Path("f"), "*.bmp", true, "", &left);
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(files, listed);
    std::sort(unlisted.begin(), unlisted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(left, unlisted);
    // An excluded name is the user's choice, not a file left out.
    left.clear();
    GetFileList(files, env.Path("f"), "*.bmp", true, "tab", &left);
    EXPECT_FALSE(left.join('|').contains("tab")) << left.join('|').toStdString();
}

TEST(FileHelpers, FolderOfPathAndJoin) {
    EXPECT_EQ(GetFolderOfPath("/missions/Dogfight1.mis"), "/missions/");
    EXPECT_EQ(GetFolderOfPath("/a.mis/a.mis"), "/a.mis/");
    // A path in the game's form: "\\" separates its folders.
    EXPECT_EQ(JoinGamePath("/game/", "samples\\snd.wav"), "/game/samples/snd.wav");
    EXPECT_EQ(JoinGamePath("/game", "x"), "/game/x");
}

// A name is one entry of its folder: every character kept, a backslash included; a text
// that cannot be one entry joins to nothing.
TEST(FileHelpers, JoinNameKeepsTheNameWhole) {
    const struct {
        const char* name;
        const char* joined;
    } cases[] = {
        {"a.mis", "/m/a.mis"},
        {"..\\..\\escaped.mis", "/m/..\\..\\escaped.mis"},
        {"\\etc\\x", "/m/\\etc\\x"},
        {"..x", "/m/..x"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"../up.mis", ""},
        {"/etc/passwd", ""},
        {"a/b", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinName("/m/", c.name), c.joined) << c.name;
        EXPECT_EQ(JoinName("/m", c.name), c.joined) << c.name;
        EXPECT_EQ(IsEntryName(c.name), *c.joined != 0) << c.name;
    }
}

// Found without regard to letter case, the name kept whole; any entry holds its name, a
// dangling link too.
TEST(FileHelpers, FindNameNoCaseAndEntryExists) {
    TestEnv env;
    const QString folder = env.MakeFolder("m");
    env.WriteFile("x.bmp", "parent");
    env.WriteFile("m/Winter.BMP", "w");
    env.WriteFile("m/..\\Back.bmp", "b");
    ASSERT_TRUE(QFile::link(env.Path("nowhere.bmp"), env.Path("m/gone.bmp")));
    EXPECT_EQ(FindNameNoCase(folder, "winter.bmp"), env.Path("m/Winter.BMP"));
    EXPECT_EQ(FindNameNoCase(folder, "..\\back.BMP"), env.Path("m/..\\Back.bmp"));
    EXPECT_EQ(FindNameNoCase(folder, "GONE.bmp"), env.Path("m/gone.bmp"));
    EXPECT_EQ(FindNameNoCase(folder, "..\\x.bmp"), "");
    EXPECT_EQ(FindNameNoCase(folder, "../x.bmp"), "");
    EXPECT_EQ(FindNameNoCase(env.Path("nope"), "x.bmp"), "");
    EXPECT_TRUE(EntryExists(env.Path("m/gone.bmp")));
    EXPECT_TRUE(EntryExists(folder));
    EXPECT_FALSE(EntryExists(env.Path("m/none.bmp")));
    EXPECT_FALSE(EntryExists(""));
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
    // A dangling link holds its name: the file is not moved onto it.
    ASSERT_TRUE(QFile::link(env.Path("outside/e.mis"), env.Path("e.mis")));
    EXPECT_FALSE(RenameFile(b, env.Path("e.mis")).isEmpty());
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_FALSE(QFile::exists(env.Path("outside/e.mis")));
}

TEST(Numbers, ValAndIsNumeric) {
    struct Case {
        QString text;
        double val;
        bool numeric;
    } cases[] = {{"12.5", 12.5, true}, {" 1000.0 x", 1000, false}, {"abc", 0, false},
                 {"", 0, false},       {"-3", -3, true},           {".5", 0.5, true},
                 {"1e3", 1000, true},  {"7,5", 7, false}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.val) << c.text.toStdString();
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text.toStdString();
    }
}
