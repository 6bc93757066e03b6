// The command line: a folder, a mission file, a briefing file, an exclusion list, and
// "-restore" in any letter case.
#include "mainwindow/CommandLine.h"

#include <gtest/gtest.h>

#include "TestKit.h"
#include "app/AppContext.h"

namespace {
// One row of the parameterised table: the raw argument and the folder, file, briefing flag and
// exclusion list expected in the context afterwards.
struct Case {
    const char* name;
    QString arg;  // "%M" stands for the mission folder
    QString folder;
    QString file;
    bool briefing;
    QString exclude;
};

// Lets the test framework print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, FillsTheFields) {
    TestEnv env;
    AppContext ctx(env.Services());
    // The trailing "/" matters: rows expect "%M" in the folder column, so the folder compared must
    // end in a slash.
    const QString missions = env.MakeFolder("M") + "/";
    env.WriteFile("M/one.mis", "[MAIN]\r\n");
    env.WriteFile("M/one.properties", "Name one\r\n");
    const Case& c = GetParam();

    QString arg = c.arg;
    arg.replace("%M", missions);
    // Splitting on blanks mimics separate command-line items; the "empty" row gives a list of one
    // empty string, which must leave every field unset.
    ChkComLine(ctx, arg.split(' '));

    QString folder = c.folder;
    folder.replace("%M", missions);
    EXPECT_EQ(ctx.CmdLineFolder, folder);
    EXPECT_EQ(ctx.CmdLineFile, c.file);
    EXPECT_EQ(ctx.OpenBriefing, c.briefing);
    EXPECT_EQ(ctx.ExcludeList, c.exclude);
}

// Row "extra_items_ignored" keeps only the first item after the folder as the exclusion list;
// "missing_path" still expects the briefing flag although folder and file stay empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(Case{"folder", "%M", "%M", "", false, ""},
                      Case{"folder_and_exclusions", "%M,test", "%M", "", false, "test"},
                      Case{"extra_items_ignored", "%M,a,b,c", "%M", "", false, "a"},
                      Case{"mission_file", "%Mone.mis", "%M", "one.mis", false, ""},
                      Case{"briefing_file", "%Mone.properties", "%M", "one.properties", true, ""},
                      Case{"missing_path", "%Mnothing.properties", "", "", true, ""},
                      Case{"empty", "", "", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, PathWithBlanksIsOneItem) {
    TestEnv env;
    AppContext ctx(env.Services());
    const QString folder = env.MakeFolder("My Missions") + "/";
    // The folder "My Missions" arrives as two items; the expected folder shows they are joined
    // back with a blank.
    ChkComLine(ctx, {env.Root() + "/My", "Missions/"});
    EXPECT_EQ(ctx.CmdLineFolder, folder);
}

TEST(CommandLine, RestoreInAnyCaseDeletesTheSettings) {
    // With "-Restore,ignored" the text after the comma must not become an exclusion list.
    for (const QString arg : {"-restore", "-RESTORE", "-Restore,ignored"}) {
        TestEnv env;
        AppContext ctx(env.Services());
        // Saving settings first makes the program key exist, so its absence afterwards shows the
        // restore deleted it.
        env.settings.Save("GamePath", "/games/il2");
        env.settings.Save("LastDirPath", "/missions");
        ChkComLine(ctx, {arg});
        EXPECT_FALSE(env.store.KeyExists(RootKey::CurrentUser, kProgramKey)) << arg.toStdString();
        EXPECT_TRUE(ctx.CmdLineFolder.isEmpty());
        EXPECT_TRUE(ctx.ExcludeList.isEmpty());
    }
}
}  // namespace

namespace {
// A path with "," in it, as the desktop entry passes it: taken whole while it exists;
// the list form goes on for everything else.
TEST(CommandLine, ExistingPathWithCommaIsTakenWhole) {
    TestEnv env;
    const QString folder = env.MakeFolder("Ops, 1943") + "/";
    env.WriteFile("Ops, 1943/Smolensk_Intercept.mis", "[MAIN]\r\n");
    env.WriteFile("Ops, 1943/Smolensk_Intercept.properties", "Name x\r\n");
    const QString plain = env.MakeFolder("Plain") + "/";
    struct Row {
        QStringList args;
        QString folder, file, exclude;
        bool briefing;
    };
    // The fourth row joins a comma path split across two items; in the fifth the exclusion keeps
    // its leading blank, taken as is after the first comma.
    const QList<Row> rows = {
        {{folder + "Smolensk_Intercept.mis"}, folder, "Smolensk_Intercept.mis", "", false},
        {{folder + "Smolensk_Intercept.properties"}, folder, "Smolensk_Intercept.properties", "", true},
        {{folder}, folder, "", "", false},
        {{env.Root() + "/Ops,", "1943/Smolensk_Intercept.mis"}, folder, "Smolensk_Intercept.mis", "", false},
        // Not a path: the first item is "<root>/Ops", which does not exist.
        {{env.Root() + "/Ops, 1943/none.mis"}, "", "", " 1943/none.mis", false},
        {{plain + ",intercept"}, plain, "", "intercept", false},
    };
    for (const Row& row : rows) {
        // A fresh context per row keeps one row's fields from leaking into the next row's checks.
        AppContext ctx(env.Services());
        ChkComLine(ctx, row.args);
        SCOPED_TRACE(row.args.join('|').toStdString());
        EXPECT_EQ(ctx.CmdLineFolder, row.folder);
        EXPECT_EQ(ctx.CmdLineFile, row.file);
        EXPECT_EQ(ctx.ExcludeList, row.exclude);
        EXPECT_EQ(ctx.OpenBriefing, row.briefing);
    }
}
}  // namespace
