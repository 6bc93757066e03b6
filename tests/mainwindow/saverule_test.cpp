// Leaving a modified mission (the save rule ZEVSaveWarn on the keyboard and the mouse
// path), "Update", "Exit", and what lands on disk.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "WindowFixture.h"
#include "mission/MissionReader.h"
#include "services/FileHelpers.h"

namespace {
using Result = frmZEV::StartResult;

// The mission file read back from disk.
MissionRecord ReadBack(TestEnv& env, const QString& path) { return ReadMissionFile(env.log, path); }

class SaveTest : public WindowTest {
protected:
    // Two missions on screen, the first shown and edited (Static Time on).
    void StartEdited(int saveWarn, const QStringList& args = {}) {
        alpha = WriteMission("alpha.mis", SampleMission());
        beta = WriteMission("beta.mis", SampleMission("8.0"));
        alphaBytes = ReadBytes(alpha);
        env.settings.Save("ZEVSaveWarn", QString::number(saveWarn));
        ASSERT_EQ(Launch(args), Result::Run);
        Window().show();
        Find<QCheckBox>("chkST")->click();
        ASSERT_TRUE(Find<QPushButton>("cmd_3")->isEnabled());
    }
    bool UpdateLit() { return Find<QPushButton>("cmd_3")->isEnabled(); }

    QString alpha, beta;
    QByteArray alphaBytes;
};

struct RuleCase {
    const char* name;
    int saveWarn;
    std::optional<MsgAnswer> answer;  // the question's answer, none when not asked
    bool keyboard;
    int shown;       // CurMission afterwards
    bool saved;      // alpha on disk has the edit
    bool updateLit;  // "Update" afterwards
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class SaveRuleTest : public SaveTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SaveRuleTest, LeavingTheEditedMission) {
    const RuleCase& c = GetParam();
    StartEdited(c.saveWarn);
    if (c.answer) env.prompts.QueueAnswer(*c.answer);
    if (c.keyboard)
        KeyToRow(1);
    else
        ClickRow(1);

    const QStringList texts = env.prompts.Texts();
    if (c.answer)
        EXPECT_EQ(texts, QStringList{"Do you wish to save the changes to this mission?"});
    else
        EXPECT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
    EXPECT_EQ(ctx.document.CurMission(), c.shown);
    EXPECT_EQ(ReadBack(env, alpha).TimeConstant, c.saved ? 1 : 0);
    if (!c.saved) EXPECT_EQ(ReadBytes(alpha), alphaBytes);
    EXPECT_EQ(UpdateLit(), c.updateLit);
    // What is on screen is what the record says.
    EXPECT_EQ(Find<QCheckBox>("chkST")->isChecked(),
              ctx.document.State().MissionArray.at(ctx.document.CurMission()).TimeConstant == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SaveRuleTest,
    ::testing::Values(
        // After a save from the keyboard the previous mission stays on screen.
        RuleCase{"ask_yes_keyboard", 0, MsgAnswer::Yes, true, 0, true, false},
        RuleCase{"ask_yes_mouse", 0, MsgAnswer::Yes, false, 1, true, false},
        RuleCase{"ask_no_keyboard", 0, MsgAnswer::No, true, 1, false, false},
        RuleCase{"ask_no_mouse", 0, MsgAnswer::No, false, 1, false, false},
        RuleCase{"ask_cancel_keyboard", 0, MsgAnswer::Cancel, true, 0, false, true},
        RuleCase{"ask_cancel_mouse", 0, MsgAnswer::Cancel, false, 0, false, true},
        RuleCase{"autosave_keyboard", 1, std::nullopt, true, 0, true, false},
        RuleCase{"autosave_mouse", 1, std::nullopt, false, 1, true, false},
        RuleCase{"discard_keyboard", 2, std::nullopt, true, 1, false, false},
        RuleCase{"discard_mouse", 2, std::nullopt, false, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, CancelKeepsTheEditsAndTheHighlight) {
    StartEdited(0);
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    ClickRow(1);
    EXPECT_EQ(Find<QListWidget>("lstMission")->currentRow(), 1);
    EXPECT_EQ(ctx.document.State().MissionArray.at(0).TimeConstant, 1);
    EXPECT_TRUE(ctx.document.State().MissionArray.at(0).IsModified);
}

TEST_F(SaveTest, UpdateWritesTheEditAndKeepsABackup) {
    StartEdited(0);
    Find<QPushButton>("cmd_3")->click();
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(ReadBack(env, alpha).TimeConstant, 1);
    EXPECT_EQ(ReadBytes(env.paths.BackupFolder() + "/alpha.mis.bak"), alphaBytes);
    // The folder was loaded again: the mission is shown as read back.
    EXPECT_EQ(ctx.document.CurMission(), 0);
    EXPECT_TRUE(Find<QCheckBox>("chkST")->isChecked());
    EXPECT_FALSE(ctx.document.State().MissionArray.at(0).IsModified);
}

TEST_F(SaveTest, UpdateShowsTheCommandLineMissionAgain) {
    alpha = WriteMission("alpha.mis", SampleMission());
    WriteMission("beta.mis", SampleMission());
    ASSERT_EQ(Launch({missionFolder + "/beta.mis"}), Result::Run);
    Window().show();
    ASSERT_EQ(ctx.document.CurMission(), 1);
    ClickRow(0);
    ASSERT_EQ(ctx.document.CurMission(), 0);
    Find<QCheckBox>("chkST")->click();
    Find<QPushButton>("cmd_3")->click();
    EXPECT_EQ(ctx.document.CurMission(), 1);
    EXPECT_EQ(Find<QListWidget>("lstMission")->currentRow(), 1);
    EXPECT_EQ(ReadBack(env, alpha).TimeConstant, 1);
}

TEST_F(SaveTest, FailedSaveKeepsTheEditsOnScreen) {
    // A mission the reader could not read completely is never written back.
    QStringList lines = SampleMission();
    lines.replace(lines.indexOf("  LANDING 1000.00 2000.00 0 0 &0"), "  LANDING 1000.00");
    alpha = WriteMission("alpha.mis", lines);
    alphaBytes = ReadBytes(alpha);
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    Find<QCheckBox>("chkST")->click();
    ASSERT_TRUE(UpdateLit());
    Find<QPushButton>("cmd_3")->click();
    EXPECT_FALSE(env.prompts.Records().isEmpty());
    EXPECT_EQ(ReadBytes(alpha), alphaBytes);
    EXPECT_TRUE(UpdateLit());
    EXPECT_EQ(ctx.document.State().MissionArray.at(0).TimeConstant, 1);
    EXPECT_TRUE(Find<QCheckBox>("chkST")->isChecked());

    // "Exit" answered Yes stays open when the save fails.
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Find<QPushButton>("cmd_1")->click();
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(SaveTest, ExitAsksWhileUpdateIsLit) {
    struct Case {
        MsgAnswer answer;
        bool stillOpen;
        bool saved;
    };
    for (const Case c : {Case{MsgAnswer::Cancel, true, false}, Case{MsgAnswer::No, false, false},
                         Case{MsgAnswer::Yes, false, true}}) {
        StartEdited(0);
        env.prompts.Clear();
        env.prompts.QueueAnswer(c.answer);
        Find<QPushButton>("cmd_1")->click();
        EXPECT_EQ(env.prompts.Texts(),
                  QStringList{"Would you like to save your updates before exiting?"});
        EXPECT_EQ(Window().isVisible(), c.stillOpen);
        EXPECT_EQ(ReadBack(env, alpha).TimeConstant, c.saved ? 1 : 0);
        WriteMission("alpha.mis", SampleMission());
    }
}
}  // namespace
