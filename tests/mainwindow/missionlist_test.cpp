// The mission list and the folder load: an empty folder, the command-line mission, the
// right click, the "Directory" and "Exit" buttons.
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "WindowFixture.h"
#include "platform/CodePage.h"

namespace {
using Result = frmZEV::StartResult;

// Nothing is written to the mission folder before Launch, so the list, the document's array and
// its snapshot all start empty, and the mission frame and cmd_3 start disabled.
TEST_F(WindowTest, EmptyFolderShowsNothingAndDisablesEditing) {
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(Find<QListWidget>("lstMission")->count(), 0);
    EXPECT_TRUE(ctx.document.State().MissionArray.isEmpty());
    EXPECT_TRUE(ctx.document.State().MissionSnapshot.isEmpty());
    EXPECT_FALSE(Find<QGroupBox>("fraMission")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmd_3")->isEnabled());
    // No handler reads a mission that is not there.
    Find<QComboBox>("cboWeather")->activated(2);
    // Row 0 does not exist in an empty list; the click must neither add a record nor read one, so
    // the array stays empty.
    ClickRow(0);
    EXPECT_TRUE(ctx.document.State().MissionArray.isEmpty());
}

// Files the list leaves out are named in the window once per folder, with why; they used
// to appear only in Error.txt.
TEST_F(WindowTest, FilesLeftOutOfTheListAreNamedOnceWithTheirReason) {
    WriteMission("alpha.mis", SampleMission());
    // mkfifo makes a named pipe with mode 0600; it carries the .mis extension but is not a regular
    // file. ASSERT_EQ stops the test if the call fails.
    ASSERT_EQ(::mkfifo(QFile::encodeName(missionFolder + "/pipe.mis").constData(), 0600), 0);
    // The link points at env.Path("gone.mis"), which this test never creates, so the link leads
    // nowhere.
    ASSERT_TRUE(QFile::link(env.Path("gone.mis"), missionFolder + "/gone.mis"));
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList{"alpha"});
    // Both skipped files come in a single prompt, gone before pipe, each followed by its reason in
    // parentheses.
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"These files of the mission folder are not listed:\n\n"
                          "gone.mis (a link that leads nowhere)\npipe.mis (not a regular file)"});
    // The folder loaded again ("Update") tells nothing new.
    Find<QPushButton>("cmd_3")->setEnabled(true);
    // A disabled button ignores click(), so cmd_3 is enabled by hand first; the click loads the
    // same folder again.
    Find<QPushButton>("cmd_3")->click();
    // The count stays at one because the reload finds the same two files and adds no prompt.
    EXPECT_EQ(env.prompts.Texts().size(), 1);
}

// The game's skin, pilot and nose-art folders and "Aircraft Images" are listed too: what
// they leave out is named at start-up, one message per folder, and logged; a mission
// whose name holds a line break is left out of the mission list with that reason.
TEST_F(WindowTest, FilesLeftOutOfTheGameFoldersAreNamedOncePerFolder) {
    WriteMission("alpha.mis", SampleMission());
    // The name holds a real newline character; the expected prompt shows it written as the two
    // characters \n.
    WriteMission("aa\n[MAIN].mis", SampleMission());
    const QString skins = gameFolder + "/PaintSchemes/Skins/I-16type24";
    const QString pilots = env.MakeFolder("game/PaintSchemes/Pilots");
    const QString noseArt = env.MakeFolder("game/PaintSchemes/Noseart");
    // The Aircraft Images path comes from the paths object and is created on the next line,
    // because mkfifo needs an existing parent folder.
    const QString images = env.paths.AircraftImagesFolder();
    QDir().mkpath(images);
    // A pipe goes into the skins, nose-art and Aircraft Images folders; the pilots folder instead
    // gets a dangling link below.
    for (const QString& pipe : {skins + "/Pipe.bmp", noseArt + "/Pipe.bmp", images + "/Spit.jpg"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(env.Path("gone.bmp"), pilots + "/gone.bmp"));
    ASSERT_EQ(Launch(), Result::Run);
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList{"alpha"});
    const QString list = " are not listed:\n\n";
    // Five prompts arrive in this order: Aircraft Images, pilots, nose art, skins, and last the
    // mission folder, which is named only as "mission folder".
    EXPECT_EQ(
        env.prompts.Texts(),
        (QStringList{
            "These files of the folder " + images + list + "Spit.jpg (not a regular file)",
            "These files of the folder " + pilots + list + "gone.bmp (a link that leads nowhere)",
            "These files of the folder " + noseArt + list + "Pipe.bmp (not a regular file)",
            "These files of the folder " + skins + list + "Pipe.bmp (not a regular file)",
            "These files of the mission folder" + list +
                "aa\\n[MAIN].mis (name holds a line break)"}));
    // Each log line ends with the name of the loading routine and a CRLF; the mission-folder entry
    // is not among the lines checked.
    for (const QString& line :
         {"Not listed: " + images + "/Spit.jpg (not a regular file) LoadForm",
          "Not listed: " + pilots + "/gone.bmp (a link that leads nowhere) LoadPilotSkins",
          "Not listed: " + noseArt + "/Pipe.bmp (not a regular file) LoadNoseArt",
          "Not listed: " + skins + "/Pipe.bmp (not a regular file) LoadPlaneSkins"})
        EXPECT_TRUE(LogText().contains(line + "\r\n")) << line.toStdString();
    // The folder loaded again ("Update") tells nothing new.
    Find<QPushButton>("cmd_3")->setEnabled(true);
    Find<QPushButton>("cmd_3")->click();
    // Still five prompts: the reload repeats none of the earlier messages.
    EXPECT_EQ(env.prompts.Texts().size(), 5);
}

// beta is second in the alphabetical list, so index 1 must be current in both the document and the
// widget.
TEST_F(WindowTest, ListShowsTheFolderAndSelectsTheCommandLineMission) {
    for (const char* name : {"alpha.mis", "beta.mis", "gamma.mis"})
        WriteMission(name, SampleMission());
    ASSERT_EQ(Launch({missionFolder + "/beta.mis"}), Result::Run);
    auto* list = Find<QListWidget>("lstMission");
    EXPECT_EQ(Rows(list), QStringList({"alpha", "beta", "gamma"}));
    EXPECT_EQ(ctx.document.CurMission(), 1);
    EXPECT_EQ(list->currentRow(), 1);
}

// A .properties argument selects the mission with the same base name and sets OpenBriefing;
// orphan.properties, with no mission beside it, does not disturb that match.
TEST_F(WindowTest, BriefingOnTheCommandLineWantsItsMission) {
    WriteMission("alpha.mis", SampleMission());
    WriteMission("beta.mis", SampleMission());
    env.WriteFile("missions/beta.properties", "Name beta\r\n");
    env.WriteFile("missions/orphan.properties", "Name orphan\r\n");
    ASSERT_EQ(Launch({missionFolder + "/beta.properties"}), Result::Run);
    EXPECT_TRUE(ctx.OpenBriefing);
    EXPECT_EQ(ctx.document.CurMission(), 1);
}

// A briefing with no mission leaves OpenBriefing false and the selection on row 0.
TEST_F(WindowTest, BriefingWithoutItsMissionIsNotOpened) {
    WriteMission("alpha.mis", SampleMission());
    env.WriteFile("missions/orphan.properties", "Name orphan\r\n");
    ASSERT_EQ(Launch({missionFolder + "/orphan.properties"}), Result::Run);
    EXPECT_FALSE(ctx.OpenBriefing);
    EXPECT_EQ(ctx.document.CurMission(), 0);
}

TEST_F(WindowTest, ExclusionListLeavesMissionsOut) {
    for (const char* name : {"alpha.mis", "TestRun.mis", "mission_test.mis"})
        WriteMission(name, SampleMission());
    // The argument is the folder followed by ",test". Both TestRun and mission_test are dropped,
    // so the match ignores letter case and can fall anywhere in the name.
    ASSERT_EQ(Launch({missionFolder + ",test"}), Result::Run);
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"alpha"}));
}

TEST_F(WindowTest, RightClickOpensThePopupWithoutMovingTheSelection) {
    WriteMission("alpha.mis", SampleMission());
    WriteMission("beta.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // The right click on row 1 shows the popup but leaves row 0 current, in the widget and in the
    // document alike.
    ClickRow(1, Qt::RightButton);
    auto* popup = Find<QMenu>("mnuMisPop");
    EXPECT_TRUE(popup->isVisible());
    popup->close();
    EXPECT_EQ(Find<QListWidget>("lstMission")->currentRow(), 0);
    EXPECT_EQ(ctx.document.CurMission(), 0);
}

TEST_F(WindowTest, ClickAndKeyShowTheChosenMission) {
    WriteMission("alpha.mis", SampleMission());
    WriteMission("beta.mis", SampleMission());
    WriteMission("gamma.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // ClickRow and KeyToRow go through mouse and keyboard respectively; each route must update
    // CurMission.
    ClickRow(2);
    EXPECT_EQ(ctx.document.CurMission(), 2);
    KeyToRow(1);
    EXPECT_EQ(ctx.document.CurMission(), 1);
}

TEST_F(WindowTest, VanishedMissionKeepsTheStoredGamePath) {
    WriteMission("alpha.mis", SampleMission());
    const QString beta = WriteMission("beta.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // GamePath is read after the launch; it must not be empty for the later comparison to show
    // anything.
    const QString stored = env.settings.Get("GamePath");
    ASSERT_FALSE(stored.isEmpty());
    // beta.mis is removed after the list was built, so its row remains but its file can no longer
    // be read.
    QFile::remove(beta);
    ClickRow(1);
    EXPECT_TRUE(env.prompts.Texts().contains("Check error log for errors. ZEV will now close."));
    // The failed read ends in the closing prompt, yet the stored GamePath is not overwritten.
    EXPECT_EQ(env.settings.Get("GamePath"), stored);
}

TEST_F(WindowTest, DirectoryLoadsTheChosenFolder) {
    WriteMission("alpha.mis", SampleMission());
    env.WriteFile("other/one.mis", EncodeAnsi(SampleMission().join("\r\n")));
    env.WriteFile("other/two.mis", EncodeAnsi(SampleMission().join("\r\n")));
    ASSERT_EQ(Launch(), Result::Run);
    // The stored folder is gone: the dialog starts in its nearest existing ancestor.
    env.settings.Save("LastDirPath", env.Root() + "/gone/deeper/");
    // The next folder dialog answers with no choice, so the list stays as loaded.
    dialogs.QueueCancel();
    Find<QPushButton>("cmd_0")->click();
    ASSERT_EQ(dialogs.Calls().size(), 1);
    EXPECT_EQ(dialogs.Calls()[0].Title, "Select a mission directory");
    EXPECT_TRUE(dialogs.Calls()[0].AllowNewUI);
    EXPECT_EQ(dialogs.Calls()[0].StartFolder, env.Root() + "/");
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"alpha"}));

    // The queued path has no trailing slash; MissionFolder, the setting and the status label all
    // get one added.
    dialogs.QueuePath(env.Root() + "/other");
    Find<QPushButton>("cmd_0")->click();
    EXPECT_EQ(ctx.MissionFolder, env.Root() + "/other/");
    EXPECT_EQ(env.settings.Get("LastDirPath"), env.Root() + "/other/");
    EXPECT_EQ(Find<QLabel>("staBar_1")->text(), env.Root() + "/other/");
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"one", "two"}));
    // Loading the new folder makes its first mission, "one", current.
    EXPECT_EQ(ctx.document.CurMission(), 0);
}

TEST_F(WindowTest, DirectoryToAnEmptyFolderEmptiesTheWindow) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    dialogs.QueuePath(env.MakeFolder("empty"));
    Find<QPushButton>("cmd_0")->click();
    // Loading an empty folder leaves the same state as an empty folder at start: no rows, no
    // records, and the frame and cmd_3 disabled.
    EXPECT_EQ(Find<QListWidget>("lstMission")->count(), 0);
    EXPECT_TRUE(ctx.document.State().MissionArray.isEmpty());
    EXPECT_FALSE(Find<QGroupBox>("fraMission")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmd_3")->isEnabled());
}

TEST_F(WindowTest, ExitWithoutChangesClosesWithoutAsking) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // The window is shown first, so isVisible afterwards reflects the close done by cmd_1.
    Window().show();
    Find<QPushButton>("cmd_1")->click();
    EXPECT_FALSE(Window().isVisible());
    // With no edits made, no prompt of any kind comes before the window closes.
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}
}  // namespace
