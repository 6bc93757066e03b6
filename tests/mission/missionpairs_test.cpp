// The file work behind the Tools menu, without a window: finding a mission's briefing
// and putting every file back when a rename fails halfway.
#include "mission/MissionPairs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestKit.h"

namespace {
TEST(MissionPairs, BriefingIsFoundWithoutRegardToLetterCase) {
    TestEnv env;
    const QString upper = env.WriteFile("m/ONE.MIS", "x");
    env.WriteFile("m/one.Properties", "b");
    EXPECT_EQ(BriefingOf(upper), env.Path("m/one.Properties"));
    EXPECT_EQ(BriefingOf(env.Path("m/two.mis")), env.Path("m/two.properties"));
}

TEST(MissionPairs, AFailedFirstStepPutsEveryFileBack) {
    TestEnv env;
    const QString a = env.WriteFile("m/a.mis", "a");
    const QString b = env.WriteFile("m/b.mis", "b");
    const QList<FileMove> plan = {{a, env.Path("m/N01.mis")},
                                  {b, env.Path("m/N02.mis")},
                                  {env.Path("m/gone.mis"), env.Path("m/N03.mis")}};
    EXPECT_FALSE(RunRenames(plan));
    EXPECT_EQ(QDir(env.Path("m")).entryList(QDir::Files), QStringList({"a.mis", "b.mis"}));
}

TEST(MissionPairs, IntermediateNamesAlreadyTakenBlockTheRename) {
    TestEnv env;
    const QString a = env.WriteFile("m/a.mis", "a");
    env.WriteFile("m/N01.mistmp", "left over");
    EXPECT_EQ(BlockedTargets(PlanRenameAll({a}, "N", 1)), QStringList({env.Path("m/N01.mistmp")}));
}
}  // namespace

namespace {
TEST(MissionPairs, ConvertingInPlaceUnderANewNameKeepsEveryMissionsContent) {
    TestEnv env;
    const QString folder = env.MakeFolder("m");
    env.WriteFile("m/a.mis", "[MAIN]\r\n  TIME 1.0\r\n  player r0100\r\n");
    env.WriteFile("m/Op-01.mis", "[MAIN]\r\n  TIME 2.0\r\n");
    const QStringList missions = {env.Path("m/a.mis"), env.Path("m/Op-01.mis")};
    ASSERT_EQ(RunConversion(PlanConversion(missions, folder, "Op")), PairOutcome::Done);
    EXPECT_EQ(ReadBytes(env.Path("m/Op-01.mis")), "[MAIN]\r\n  TIME 1.0\r\n");
    EXPECT_EQ(ReadBytes(env.Path("m/Op-02.mis")), "[MAIN]\r\n  TIME 2.0\r\n");
}
}  // namespace

namespace missionpairs_test {
// The files of folder (relative to the test's root), sorted.
QStringList FilesIn(const TestEnv& env, const QString& folder) {
    return QDir(env.Path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Names holding backslashes are names: the folder-wide commands keep them whole in the
// folder they write to, briefings included.
TEST(MissionPairs, NamesWithBackslashesStayInTheFolderTheyAreWrittenTo) {
    TestEnv env;
    const QString campaign = env.MakeFolder("camp/sub");
    const QString conv = env.WriteFile("camp/sub/..\\conv.mis", "[MAIN]\r\n  player r0100\r\n");
    env.WriteFile("camp/sub/..\\conv.properties", "Name conv");
    const QString dest = env.MakeFolder("dest/sub");
    ASSERT_EQ(RunConversion(PlanConversion({conv}, dest, "")), PairOutcome::Done);
    EXPECT_EQ(FilesIn(env, "dest/sub"), QStringList({"..\\conv.mis", "..\\conv.properties"}));
    EXPECT_EQ(ReadBytes(env.Path("dest/sub/..\\conv.properties")), "Name conv");
    EXPECT_EQ(FilesIn(env, "dest"), QStringList());

    // Rename All: the briefing follows the new name in the mission's folder.
    const QList<FileMove> plan = PlanRenameAll({conv}, "..\\N", 1);
    ASSERT_TRUE(BlockedTargets(plan).isEmpty());
    ASSERT_TRUE(RunRenames(plan));
    EXPECT_EQ(FilesIn(env, "camp/sub"), QStringList({"..\\N01.mis", "..\\N01.properties"}));
    EXPECT_EQ(FilesIn(env, "camp"), QStringList());

    // Copy From keeps the names as well.
    const QString into = env.MakeFolder("into/sub");
    const CopyFromResult copied = CopyMissionPairs({campaign + "/..\\N01.mis"}, into);
    EXPECT_EQ(copied.Outcome, PairOutcome::Done);
    EXPECT_EQ(FilesIn(env, "into/sub"), QStringList({"..\\N01.mis", "..\\N01.properties"}));
    EXPECT_EQ(FilesIn(env, "into"), QStringList());
}

// A link in the destination holds its name, also when it leads nowhere: Convert asks
// before replacing it and replaces the link itself; Copy From leaves it. Nothing is ever
// written where such a link points.
TEST(MissionPairs, LinksInTheDestinationAreNeverWrittenThrough) {
    TestEnv env;
    const QString mission = env.WriteFile("camp/a.mis", "[MAIN]\r\n  player r0100\r\n");
    env.WriteFile("camp/a.properties", "Name a");
    const QString dest = env.MakeFolder("dest");
    const QString outside = env.WriteFile("outside/a.mis", "outside");
    ASSERT_TRUE(QFile::link(outside, dest + "/a.mis"));
    ASSERT_TRUE(QFile::link(env.Path("outside/gone.properties"), dest + "/a.properties"));
    const QList<CopyJob> jobs = PlanConversion({mission}, dest, "");
    EXPECT_EQ(ExistingTargets(jobs), QStringList({dest + "/a.mis", dest + "/a.properties"}));
    ASSERT_EQ(RunConversion(jobs), PairOutcome::Done);
    EXPECT_FALSE(QFileInfo(dest + "/a.mis").isSymLink());
    EXPECT_EQ(ReadBytes(dest + "/a.mis"), "[MAIN]\r\n");
    EXPECT_EQ(ReadBytes(dest + "/a.properties"), "Name a");
    EXPECT_EQ(ReadBytes(outside), "outside");
    EXPECT_FALSE(QFile::exists(env.Path("outside/gone.properties")));

    const QString into = env.MakeFolder("into");
    ASSERT_TRUE(QFile::link(env.Path("outside/new.mis"), into + "/a.mis"));
    const CopyFromResult copied = CopyMissionPairs({mission}, into);
    EXPECT_EQ(copied.Skipped, QStringList{"a.mis"});
    EXPECT_FALSE(QFile::exists(env.Path("outside/new.mis")));
    EXPECT_TRUE(QFileInfo(into + "/a.mis").isSymLink());
}
}  // namespace missionpairs_test
