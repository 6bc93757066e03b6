// Leaving a modified mission (the save rule ZEVSaveWarn on the keyboard and the mouse
// path), "Update", "Exit", and what lands on disk.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "WindowFixture.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionReader.h"
#include "mission/MissionSave.h"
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
    // A mission whose text cannot be built (a route number the file cannot hold) is
    // never written back.
    alpha = WriteMission("alpha.mis", SampleMission());
    alphaBytes = ReadBytes(alpha);
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    QList<WaypointRecord> route = ctx.document.Missions().at(0).Flights.at(0).Waypoints;
    route[0].Altitude = "1e999";
    ctx.document.ReplaceRoute(0, route);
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

// The mission was replaced on disk while an edit was pending. The same bytes under a new
// file (an editor's save by rename) are saved over at once; bytes another program changed
// are written over only after Yes to the question, and kept as a backup. No keeps the
// edits on screen, "Update" lit and, at "Exit", the program open.
TEST_F(SaveTest, AMissionReplacedOnDiskIsSavedOrAskedAbout) {
    const QString changed =
        "alpha.mis was changed on disk after it was read. Replace it with "
        "your edits?";
    const QString exitQuestion = "Would you like to save your updates before exiting?";
    StartEdited(0);
    const QString copy = env.WriteFile("missions/copy", alphaBytes);
    QFile::remove(alpha);
    ASSERT_TRUE(QFile::rename(copy, alpha));
    env.prompts.Clear();
    Find<QPushButton>("cmd_3")->click();
    EXPECT_TRUE(env.prompts.Texts().isEmpty()) << env.prompts.Texts().join('|').toStdString();
    EXPECT_EQ(ReadBack(env, alpha).TimeConstant, 1);
    EXPECT_FALSE(UpdateLit());

    Find<QCheckBox>("chkWL")->click();
    const QByteArray theirs = ReadBytes(alpha) + "  ; edited elsewhere\r\n";
    env.WriteFile("missions/alpha.mis", theirs);
    for (const bool exit : {false, true}) {
        env.prompts.Clear();
        if (exit) env.prompts.QueueAnswer(MsgAnswer::Yes);
        env.prompts.QueueAnswer(MsgAnswer::No);
        Find<QPushButton>(exit ? "cmd_1" : "cmd_3")->click();
        EXPECT_EQ(env.prompts.Texts(),
                  exit ? QStringList({exitQuestion, changed}) : QStringList{changed});
        EXPECT_EQ(ReadBytes(alpha), theirs);
        EXPECT_TRUE(UpdateLit());
        EXPECT_TRUE(Find<QCheckBox>("chkWL")->isChecked());
        EXPECT_TRUE(Window().isVisible());
    }
    env.prompts.Clear();
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Find<QPushButton>("cmd_3")->click();
    EXPECT_EQ(env.prompts.Texts(), QStringList{changed});
    EXPECT_EQ(ReadBack(env, alpha).WeaponsConstant, 1);
    EXPECT_FALSE(UpdateLit());
    // The first save's backup keeps the plain name; this one is dated.
    QStringList backups = QDir(env.paths.BackupFolder()).entryList(QDir::Files, QDir::Name);
    ASSERT_TRUE(backups.removeOne("alpha.mis.bak"));
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(ReadBytes(env.paths.BackupFolder() + "/" + backups[0]), theirs);
}

// A mission deleted on disk while an edit was pending is a question, at "Update" and at
// "Exit" answered Yes: Yes writes the whole mission again, as read plus the edit; No
// keeps the edits on screen, "Update" lit and the program open. A mission whose folder is
// gone is refused with the reason.
TEST_F(SaveTest, AMissionDeletedOnDiskIsSavedAgainWhenTheUserSaysSo) {
    const QString deleted =
        "Kuban_Sweep.mis was deleted on disk after it was read. Save it again with your edits?";
    const QString exitQuestion = "Would you like to save your updates before exiting?";
    const QByteArray demo = ReadBytes(ZEV_SOURCE_DIR "/demo/missions/Kuban_Sweep.mis");
    struct Case {
        const char* what;
        const char* button;
        QList<MsgAnswer> answers;
        bool folderGone;
        bool saved;
    } cases[] = {
        {"Update, Yes", "cmd_3", {MsgAnswer::Yes}, false, true},
        {"Update, No", "cmd_3", {MsgAnswer::No}, false, false},
        {"Exit, Yes, Yes", "cmd_1", {MsgAnswer::Yes, MsgAnswer::Yes}, false, true},
        {"Exit, Yes, No", "cmd_1", {MsgAnswer::Yes, MsgAnswer::No}, false, false},
        {"Update, the folder is gone", "cmd_3", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = env.WriteFile("missions/Kuban_Sweep.mis", demo);
        ASSERT_EQ(Launch(), Result::Run);
        Window().show();
        Find<QCheckBox>("chkST")->click();
        ASSERT_TRUE(UpdateLit());
        QStringList built;
        ASSERT_TRUE(BuildMissionFile(built, ctx.document.State().MissionArray.at(0), env.log));
        ASSERT_TRUE(c.folderGone ? QDir(missionFolder).removeRecursively() : QFile::remove(path));
        env.prompts.Clear();
        for (const MsgAnswer a : c.answers) env.prompts.QueueAnswer(a);
        Find<QPushButton>(c.button)->click();
        QStringList asked =
            c.button == QString("cmd_1") ? QStringList{exitQuestion} : QStringList{};
        if (!c.folderGone) asked << deleted;
        EXPECT_EQ(env.prompts.Texts().mid(0, asked.size()), asked);
        if (c.saved) {
            const QByteArray written = ReadBytes(path);
            EXPECT_EQ(written, MissionFileBytes(built));
            EXPECT_EQ(QByteArray(written).replace("  TIMECONSTANT 1\r\n", ""), demo);
            EXPECT_EQ(Window().isVisible(), c.button == QString("cmd_3"));
            if (Window().isVisible()) EXPECT_FALSE(UpdateLit());
        } else {
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(Window().isVisible());
            EXPECT_TRUE(UpdateLit());
            EXPECT_TRUE(Find<QCheckBox>("chkST")->isChecked());
            EXPECT_TRUE(ctx.document.State().MissionArray.at(0).IsModified);
        }
        if (c.folderGone) {
            EXPECT_EQ(env.prompts.Texts(),
                      QStringList{"Update fail. The folder " + missionFolder +
                                  "/ no longer exists, so Kuban_Sweep.mis cannot be saved "
                                  "again. The mission file was not changed."});
            EXPECT_FALSE(QFileInfo::exists(missionFolder));
            env.MakeFolder("missions");
        }
        env.prompts.Clear();
        env.prompts.QueueAnswer(MsgAnswer::No);  // leaves the edits, when still open
        Window().close();
        QFile::remove(path);
    }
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

namespace {
// Every command that would drop the shown mission's edits (a folder load or the end of
// the program) asks the save question first: Cancel ends the command with the edits and
// every file as they were; Yes saves, then the command runs.
struct Dropper {
    const char* name;
    std::function<void(WindowTest&)> queueInputs;  // the command's own answers, asked first
    std::function<void(frmZEV&)> run;
    QString madeFile;  // relative to the test root: exists once the command ran
};

void Trigger(frmZEV& w, const char* action) { w.findChild<QAction*>(action)->trigger(); }

class DropTest : public SaveTest, public ::testing::WithParamInterface<Dropper> {
public:
    TestEnv& Env() { return env; }
    ScriptedDialogs& Dialogs() { return dialogs; }
};

void PrintTo(const Dropper& d, std::ostream* os) { *os << d.name; }

TEST_P(DropTest, SaveQuestionComesFirstAndCancelCancels) {
    const Dropper& d = GetParam();
    for (const MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Cancel ? "Cancel" : "Yes");
        env.MakeFolder("other");
        env.WriteFile("elsewhere/extra.mis", ReadBytes(FixturePath("missions/Coop_Smolensk.mis")));
        StartEdited(0);
        const QStringList before = QDir(missionFolder).entryList(QDir::Files, QDir::Name);
        env.prompts.Clear();
        d.queueInputs(*this);
        env.prompts.QueueAnswer(answer);
        if (QString(d.name) == "preferences") {
            QTimer::singleShot(0, [] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modal->findChild<QRadioButton*>("optSave_1")->click();
                    modal->findChild<QPushButton*>("cmd_1")->click();
                }
            });
        }
        d.run(Window());
        EXPECT_TRUE(
            env.prompts.Texts().contains("Do you wish to save the changes to this mission?") ||
            env.prompts.Texts().contains("Would you like to save your updates before exiting?"))
            << env.prompts.Texts().join(" | ").toStdString();
        if (answer == MsgAnswer::Cancel) {
            EXPECT_EQ(QDir(missionFolder).entryList(QDir::Files, QDir::Name), before);
            EXPECT_EQ(ReadBytes(alpha), alphaBytes);
            if (!d.madeFile.isEmpty()) EXPECT_FALSE(QFileInfo::exists(env.Path(d.madeFile)));
            EXPECT_TRUE(Window().isVisible());
            EXPECT_TRUE(UpdateLit());
            EXPECT_EQ(ctx.SaveWarn, 0);
            EXPECT_EQ(ctx.MissionFolder, missionFolder);
        } else {
            // Saved before the command: the edit is on disk (under the mission's new
            // name or place when the command moved it).
            const QString file =
                QFileInfo::exists(alpha) || d.madeFile.isEmpty() ? alpha : env.Path(d.madeFile);
            if (QFileInfo::exists(file))
                EXPECT_EQ(ReadBack(env, file).TimeConstant, 1) << file.toStdString();
            if (!d.madeFile.isEmpty()) EXPECT_TRUE(QFileInfo::exists(env.Path(d.madeFile)));
        }
        Window().close();
        for (const QString& name : QDir(missionFolder).entryList(QDir::Files))
            QFile::remove(missionFolder + "/" + name);
        QDir(env.Path("other")).removeRecursively();
        env.settings.Save("LastDirPath", missionFolder);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DropTest,
    ::testing::Values(
        Dropper{"directory",
                [](WindowTest& t) {
                    static_cast<DropTest&>(t).Dialogs().QueuePath(
                        static_cast<DropTest&>(t).Env().Path("other"));
                },
                [](frmZEV& w) { w.DirectoryCommand(); }, ""},
        Dropper{"save_as",
                [](WindowTest& t) {
                    static_cast<DropTest&>(t).Dialogs().QueuePath(
                        static_cast<DropTest&>(t).Env().Path("other/copy.mis"));
                },
                [](frmZEV& w) { Trigger(w, "mnuMissionPop_5"); }, "other/copy.mis"},
        Dropper{"delete",
                [](WindowTest& t) {
                    static_cast<DropTest&>(t).Env().prompts.QueueAnswer(MsgAnswer::Yes);
                },
                [](frmZEV& w) { Trigger(w, "mnuMissionPop_6"); }, ""},
        Dropper{"move",
                [](WindowTest& t) {
                    auto& d = static_cast<DropTest&>(t);
                    d.Dialogs().QueuePath(d.Env().Path("other"));
                    d.Env().prompts.QueueAnswer(MsgAnswer::Yes);
                },
                [](frmZEV& w) { Trigger(w, "mnuMissionPop_7"); }, "other/alpha.mis"},
        Dropper{
            "manual_rename",
            [](WindowTest& t) { static_cast<DropTest&>(t).Env().prompts.QueueInput("renamed"); },
            [](frmZEV& w) { Trigger(w, "mnuCase_0"); }, "missions/renamed.mis"},
        Dropper{"rename_all",
                [](WindowTest& t) {
                    auto& e = static_cast<DropTest&>(t).Env();
                    e.prompts.QueueInput("N");
                    e.prompts.QueueInput("1");
                },
                [](frmZEV& w) { Trigger(w, "mnuTools_1"); }, "missions/N01.mis"},
        Dropper{"convert",
                [](WindowTest& t) {
                    auto& d = static_cast<DropTest&>(t);
                    d.Dialogs().QueuePath(d.Env().Path("elsewhere"));
                    d.Dialogs().QueuePath(d.Env().Path("other"));
                    d.Env().prompts.QueueInput("Op");
                },
                [](frmZEV& w) { Trigger(w, "mnuTools_2"); }, "other/Op-01.mis"},
        Dropper{"copy_from",
                [](WindowTest& t) {
                    auto& d = static_cast<DropTest&>(t);
                    d.Dialogs().QueuePaths({d.Env().Path("elsewhere/extra.mis")});
                },
                [](frmZEV& w) { Trigger(w, "mnuTools_3"); }, "missions/extra.mis"},
        Dropper{"preferences", [](WindowTest&) {}, [](frmZEV& w) { Trigger(w, "mnuTools_5"); }, ""},
        Dropper{"file_exit", [](WindowTest&) {}, [](frmZEV& w) { w.mnuExit_Click(); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// After a Cancel the other row stays highlighted; a right click asks the question again,
// and the pop-up menu opens only once it is answered, for the mission then shown.
TEST_F(SaveTest, RightClickAfterCancelAsksBeforeTheMenu) {
    StartEdited(0);
    auto* menu = Window().findChild<QMenu*>("mnuMisPop");
    ASSERT_NE(menu, nullptr);
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    ClickRow(1);
    ASSERT_EQ(ctx.document.CurMission(), 0);

    env.prompts.Clear();
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    ClickRow(1, Qt::RightButton);
    EXPECT_EQ(env.prompts.Texts(), QStringList{"Do you wish to save the changes to this mission?"});
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(ctx.document.CurMission(), 0);

    env.prompts.Clear();
    env.prompts.QueueAnswer(MsgAnswer::No);
    ClickRow(1, Qt::RightButton);
    EXPECT_EQ(env.prompts.Texts(), QStringList{"Do you wish to save the changes to this mission?"});
    EXPECT_EQ(ctx.document.CurMission(), 1);
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // On the shown row a right click only opens the menu.
    env.prompts.Clear();
    ClickRow(1, Qt::RightButton);
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}
}  // namespace
