// The file work behind the Tools menu, without a window: finding a mission's briefing
// and putting every file back when a rename fails halfway.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestKit.h"
#include "mission/MissionPairs.h"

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
    EXPECT_EQ(BlockedTargets(PlanRenameAll({a}, "N", 1)),
              QStringList({env.Path("m/N01.mistmp")}));
}
}  // namespace

namespace {
TEST(MissionPairs, ConvertingInPlaceUnderANewNameKeepsEveryMissionsContent) {
    TestEnv env;
    const QString folder = env.MakeFolder("m");
    env.WriteFile("m/a.mis", "[MAIN]\r\n  TIME 1.0\r\n  player r0100\r\n");
    env.WriteFile("m/Op-01.mis", "[MAIN]\r\n  TIME 2.0\r\n");
    const QStringList missions = {env.Path("m/a.mis"), env.Path("m/Op-01.mis")};
    ASSERT_TRUE(RunConversion(PlanConversion(missions, folder, "Op")));
    EXPECT_EQ(ReadBytes(env.Path("m/Op-01.mis")), "[MAIN]\r\n  TIME 1.0\r\n");
    EXPECT_EQ(ReadBytes(env.Path("m/Op-02.mis")), "[MAIN]\r\n  TIME 2.0\r\n");
}
}  // namespace
