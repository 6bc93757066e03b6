// Start-up and shut-down: the caption, the log, the single instance, the game-folder
// loop, the settings read at start and written at the end.
#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include "WindowFixture.h"
#include "services/FileHelpers.h"

namespace {
using Result = frmZEV::StartResult;

TEST_F(WindowTest, StartShowsCaptionAndLogsTheStart) {
    env.WriteFile("app/Error.txt", "old run\r\n");
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(Window().windowTitle(), "ZEV - 2.0.9");
    const QStringList lines = LogText().split("\r\n");
    ASSERT_GE(lines.size(), 4);
    EXPECT_FALSE(LogText().contains("old run"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(lines[i].endsWith("Start Up")) << i;
    EXPECT_EQ(lines[1], QDir::toNativeSeparators(env.paths.AppFolder) + "Start Up");
    EXPECT_EQ(lines[3], gameFolder + "Start Up");
    EXPECT_EQ(env.settings.Get("WorkDir"), QDir::toNativeSeparators(env.paths.AppFolder));
    EXPECT_EQ(env.settings.Get("GamePath"), gameFolder);
    EXPECT_TRUE(FolderExists(ctx.AircraftImagesPath));
    EXPECT_EQ(ctx.MissionFolder, missionFolder);
    EXPECT_FALSE(Find<QComboBox>("cboWeather")->signalsBlocked());
}

// The start-up's settings go to disk in one write, and none when nothing changed.
TEST_F(WindowTest, StartUpWritesTheSettingsAtMostOnce) {
    // Writes is counted before the start. The first start adds exactly one write. The second start
    // finds WorkDir and GamePath already stored and adds none, so the count stays at before + 1.
    const int before = env.store.Writes();
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(env.store.Writes(), before + 1);  // WorkDir is new
    EXPECT_EQ(env.settings.Get("WorkDir"), QDir::toNativeSeparators(env.paths.AppFolder));
    EXPECT_EQ(env.settings.Get("GamePath"), gameFolder);
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(env.store.Writes(), before + 1);
}

// The first start holds the single instance. A second window on its own AppContext must then end
// quietly after an Information prompt, leaving the log bytes untouched.
TEST_F(WindowTest, SecondStartLeavesTheRunningInstanceAlone) {
    ASSERT_EQ(Launch(), Result::Run);
    const QByteArray log = ReadBytes(env.log.Path());
    // This marker shows that the second start wrote no settings: if it had stored WorkDir, this
    // value would be replaced.
    env.settings.Save("WorkDir", "first");

    AppContext second(env.Services());
    frmZEV other(second);
    EXPECT_EQ(other.LoadForm({}), Result::EndQuietly);
    ASSERT_FALSE(env.prompts.Records().isEmpty());
    const PromptRecord& shown = env.prompts.Records().last();
    EXPECT_EQ(shown.text, "Only one instance may be running at one time.");
    EXPECT_EQ(shown.icon, MsgIcon::Information);
    EXPECT_EQ(shown.title, "ZEV");
    EXPECT_EQ(ReadBytes(env.log.Path()), log);
    EXPECT_EQ(env.settings.Get("WorkDir"), "first");
}

// The stored game folder holds no game file, so the start asks the game-path question. The two
// queued answers are used, and the start ends Unloaded.
TEST_F(WindowTest, RefusedGameFolderEndsAfterTheShutDown) {
    env.settings.Save("GamePath", env.MakeFolder("nogame"));
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    env.prompts.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(Launch(), Result::Unloaded);
    const QStringList texts = env.prompts.Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Game path error.\nDo you want to locate the game path?");
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(env.prompts.Records()[0].title, "ZEV V2");
    // The shut-down ran: position and colours are stored; nothing of the start after it.
    EXPECT_FALSE(env.settings.Get("frmZEVTop").isEmpty());
    // These are the stored colour values after a run that changed neither: 0x800000 for the fore
    // colour and 0xFFFFFF for the back colour.
    EXPECT_EQ(env.settings.Get("ZEVForeColor"), QString::number(0x800000));
    EXPECT_EQ(env.settings.Get("ZEVBackColor"), QString::number(0xFFFFFF));
    EXPECT_FALSE(FolderExists(env.paths.AircraftImagesFolder()));
}

// Without ZEV_Weapons.txt in the app folder, the start stops before any mission is listed.
TEST_F(WindowTest, MissingRequiredTablesEndTheStart) {
    QFile::remove(QDir(env.paths.AppFolder).filePath("ZEV_Weapons.txt"));
    EXPECT_EQ(Launch(), Result::Unloaded);
    EXPECT_FALSE(env.prompts.Records().isEmpty());
    EXPECT_TRUE(Window().findChild<QListWidget*>("lstMission")->count() == 0);
}

// A game folder lacking PaintSchemes ends the start, and the stored GamePath is cleared.
TEST_F(WindowTest, GameFolderWithoutSkinsEndsTheStart) {
    QDir(gameFolder + "/PaintSchemes").removeRecursively();
    EXPECT_EQ(Launch(), Result::Unloaded);
    EXPECT_TRUE(env.settings.Get("GamePath").isEmpty());
}

// The colours are stored as decimal text. The position is stored as top and left, so top 40 and
// left 30 give pos() (30, 40).
TEST_F(WindowTest, SettingsAreReadAtStartAndColoursWrittenAtEnd) {
    env.settings.Save("ZEVSaveWarn", "2");
    env.settings.Save("ZEVForeColor", "255");
    env.settings.Save("ZEVBackColor", "65280");
    env.settings.Save("ZEVSndPlayer", "True");
    env.settings.Save("Backup", "False");  // one value with "BackUp"
    env.settings.Save("frmZEVTop", "40");
    env.settings.Save("frmZEVLeft", "30");
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(ctx.SaveWarn, 2);
    EXPECT_EQ(ctx.UserForeColor, 255u);
    EXPECT_TRUE(ctx.ShellSoundPlayer);
    EXPECT_FALSE(ctx.BackupOn);
    EXPECT_EQ(Window().pos(), QPoint(30, 40));

    // Closing writes the values held in ctx and the window's current place, not the values read at
    // start. Moving to (70, 80) stores top 80 and left 70.
    ctx.UserBackColor = 0x123456;
    Window().move(70, 80);
    Window().close();
    EXPECT_EQ(env.settings.Get("ZEVBackColor"), QString::number(0x123456));
    EXPECT_EQ(env.settings.Get("frmZEVTop"), "80");
    EXPECT_EQ(env.settings.Get("frmZEVLeft"), "70");
}

// Text that is not a number leaves SaveWarn at 0. The log gains a line ending in "LoadForm".
TEST_F(WindowTest, NonNumericSaveRuleIsLoggedAndLeftAtZero) {
    env.settings.Save("ZEVSaveWarn", "often");
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(ctx.SaveWarn, 0);
    EXPECT_TRUE(LogText().contains("LoadForm\r\n"));
}

// A folder given on the command line becomes MissionFolder with a "/" appended. At close the
// position is not stored, but the colours still are.
TEST_F(WindowTest, NoPositionSavedWhenAFolderCameOnTheCommandLine) {
    ASSERT_EQ(Launch({missionFolder}), Result::Run);
    EXPECT_EQ(ctx.MissionFolder, missionFolder + "/");
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    Window().close();
    EXPECT_TRUE(env.settings.Get("frmZEVTop").isEmpty());
    EXPECT_FALSE(env.settings.Get("ZEVForeColor").isEmpty());
}

// A path on the command line that names nothing is told, with the folder opened instead.
TEST_F(WindowTest, AMissingCommandLinePathIsTold) {
    // The ",test" suffix does not reach the message. For ".../gone/one.mis,test" the prompt names
    // ".../gone/one.mis" only, and the usual mission folder opens.
    const QString missing = env.Path("gone/one.mis");
    ASSERT_EQ(Launch({missing + ",test"}), Result::Run);
    EXPECT_EQ(ctx.MissionFolder, missionFolder);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records().first().text,
              missing + " doesn't exist.\n\nZEV opens " + missionFolder + " instead.");
    EXPECT_EQ(env.prompts.Records().first().icon, MsgIcon::Exclamation);
}

// With -Restore the game folder found this run is still used in ctx. MissionFolder falls back to
// the game folder, and at close GamePath stays unset while the position and colours are written.
TEST_F(WindowTest, RestoreKeepsThisRunsValuesAndStartsAFreshKey) {
    ASSERT_EQ(Launch({"-Restore"}), Result::Run);
    EXPECT_EQ(ctx.GamePath, gameFolder);
    EXPECT_EQ(ctx.MissionFolder, gameFolder);  // LastDirPath is gone
    Window().close();
    EXPECT_TRUE(env.settings.Get("GamePath").isEmpty());
    EXPECT_FALSE(env.settings.Get("frmZEVTop").isEmpty());
    EXPECT_FALSE(env.settings.Get("ZEVForeColor").isEmpty());
}

// A value stored under the classes root at start is enough to set AssociationOn.
TEST_F(WindowTest, AssociationStateIsReadFromTheClassesRoot) {
    env.settings.SaveRegSetting("ZEV", "", "ZEV.mis", RootKey::ClassesRoot, 0);
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_TRUE(ctx.AssociationOn);
}

// This struct describes one scripted run of the game-folder search that starts from the stored
// "wrong" folder.
struct LoopCase {
    const char* name;
    bool confIni;                // the stored folder holds "conf.ini" but no game file
    QStringList dialogAnswers;   // "game", "wrong" or "" (cancel), in order
    QList<MsgAnswer> questions;  // answers to "Game path error."
    Result result;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class GameLoopTest : public WindowTest, public ::testing::WithParamInterface<LoopCase> {};

// Dialog answers and question answers are queued in the order the loop uses them. The test checks
// that every dialog was opened with the same title, no new UI and no start folder, and that each
// queued answer was used.
TEST_P(GameLoopTest, LocatesTheGameFolder) {
    const LoopCase& c = GetParam();
    const QString wrong = env.MakeFolder("wrong");
    if (c.confIni) env.WriteFile("wrong/conf.ini", "[window]\r\n");
    env.settings.Save("GamePath", wrong);
    for (const QString& a : c.dialogAnswers) {
        if (a.isEmpty())
            dialogs.QueueCancel();
        else
            dialogs.QueuePath(a == "game" ? gameFolder : wrong);
    }
    for (MsgAnswer a : c.questions) env.prompts.QueueAnswer(a);

    EXPECT_EQ(Launch(), c.result);
    EXPECT_EQ(dialogs.Calls().size(), c.dialogAnswers.size());
    for (const DialogCall& call : dialogs.Calls()) {
        EXPECT_EQ(call.Title, "Please locate the install directory for IL2");
        EXPECT_FALSE(call.AllowNewUI);
        EXPECT_TRUE(call.StartFolder.isEmpty());
    }
    EXPECT_EQ(env.prompts.Records().size(), c.questions.size());
    // The chosen folder is stored with a trailing "/".
    if (c.result == Result::Run) EXPECT_EQ(env.settings.Get("GamePath"), gameFolder + "/");
}

// In "wrong_then_yes", the dialog returns "wrong", and the question is answered Yes. The dialog
// opens again and returns the game folder, so the run ends with two dialogs, one question and Run.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameLoopTest,
    ::testing::Values(
        LoopCase{"chosen_in_the_dialog", false, {"game"}, {}, Result::Run},
        LoopCase{"wrong_then_yes", false, {"wrong", "game"}, {MsgAnswer::Yes}, Result::Run},
        LoopCase{"cancel_then_no", false, {""}, {MsgAnswer::No}, Result::Unloaded},
        LoopCase{"cancel_yes_cancel_no",
                 false,
                 {"", ""},
                 {MsgAnswer::Yes, MsgAnswer::No},
                 Result::Unloaded},
        // "conf.ini" beside no game file empties the path without a dialog; the next
        // round has no path and asks.
        LoopCase{"conf_ini_without_game", true, {"game"}, {MsgAnswer::Yes}, Result::Run}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture's stored game folder is valid, so the start opens no dialog and asks nothing.
TEST_F(WindowTest, StoredGameFolderNeedsNoQuestion) {
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_TRUE(dialogs.Calls().isEmpty());
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}

// A folder counts as a game folder once it holds a file whose name begins with "il2" in either
// case. An empty folder and an empty path never count.
TEST(GamePath, AnyFileStartingWithIl2Counts) {
    TestEnv env;
    for (const char* name : {"IL2FB.exe", "il2setup.log"}) {
        const QString folder = env.MakeFolder(name + QString("_dir"));
        EXPECT_FALSE(frmZEV::IsGamePath(folder));
        env.WriteFile(QString(name) + "_dir/" + name, "x");
        EXPECT_TRUE(frmZEV::IsGamePath(folder)) << name;
    }
    EXPECT_FALSE(frmZEV::IsGamePath(""));
}
}  // namespace

namespace {
// The user learns that the settings were kept aside; the program starts with defaults
// and a new settings file.
TEST_F(WindowTest, UnreadableSettingsAreKeptAndTheUserIsTold) {
    // Replacing each "}" with "}," makes the stored JSON unreadable. The default settings hold no
    // game folder, so one dialog answer is queued.
    const QByteArray broken = ReadBytes(env.store.FilePath()).replace("}", "},");
    env.WriteFile("config/ZEV Edit/registry.json", broken);
    dialogs.QueuePath(gameFolder);  // the stored game folder is gone with the rest
    ASSERT_EQ(Launch(), Result::Run);
    const QString copy = env.store.SetAsideCopy();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(ReadBytes(copy), broken);
    ASSERT_FALSE(env.prompts.Records().isEmpty());
    const PromptRecord& told = env.prompts.Records().first();
    EXPECT_EQ(told.text, "The settings file could not be read:\n" + env.store.FilePath() +
                             "\n\nIt was kept as:\n" + copy +
                             "\n\nZEV starts with its default settings.");
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(env.settings.Get("GamePath"), gameFolder + "/");
    // The set-aside copy is checked again to show that later settings writes did not touch it.
    EXPECT_EQ(ReadBytes(copy), broken);
}
}  // namespace

namespace {
// A settings write that fails is told once in the window, with the reason, and logged.
TEST_F(WindowTest, ASettingsWriteThatFailsIsToldOnceAndLogged) {
    // A folder put where the settings file stood makes every later write fail. Several writes
    // fail, but only one prompt is shown, naming the file and then the reason. The log records the
    // same reason followed by "SaveRegSetting".
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    const QString path = env.store.FilePath();
    ASSERT_TRUE(QFile::remove(path));
    QDir().mkpath(path);  // what stands at the name now takes no settings
    env.settings.Save("LastDirPath", "/elsewhere");
    env.settings.Save("LastMovePath", "/elsewhere");
    Window().close();
    const QStringList told = env.prompts.Texts();
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith("The settings could not be saved to:\n" + path + "\n\n" + path +
                                   " is a folder"))
        << told[0].toStdString();
    EXPECT_TRUE(LogText().contains(path + " is a folder SaveRegSetting"))
        << LogText().toStdString();
}
}  // namespace
