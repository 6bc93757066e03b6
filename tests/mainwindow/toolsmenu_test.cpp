// The Tools menu on a running main window: "Rename All", "Convert Mission Folder",
// "Copy From", the skin manager and the preferences.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "FileSizeLimit.h"
#include "PrintKit.h"
#include "WindowFixture.h"
#include "platform/CodePage.h"
#include "windows/frmSkins/frmSkins.h"

namespace {
using Result = frmZEV::StartResult;

// Lists only regular files, sorted by name with letter case ignored, so "b.properties" comes
// before "Camp02.properties"; every expected list below is written in that order.
QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Reads a file through the same code page that EncodeAnsi writes, so mission text and briefings
// compare directly against plain strings.
QString Text(const QString& path) { return DecodeAnsi(ReadBytes(path)); }

// Runs action once the next modal window is open.
void OnModal(std::function<void(QWidget*)> action) {
    // The action is captured by value, so the queued lambda keeps its own copy after OnModal
    // returns; if no modal window is active when it fires, the action is dropped and the test sees
    // whatever value it set beforehand.
    QTimer::singleShot(0, [action] {
        if (QWidget* modal = QApplication::activeModalWidget()) action(modal);
    });
}

class ToolsTest : public WindowTest {
protected:
    // Queued answers are taken in order, so the name must come before the starting number; the
    // caller queues nothing else, so a command that stops early leaves the number unread for the
    // next prompt.
    void RenameAllWith(const QString& name, const QString& start) {
        env.prompts.QueueInput(name);
        env.prompts.QueueInput(start);
        Find<QAction>("mnuTools_1")->trigger();
    }
};

TEST_F(ToolsTest, MenusCarryTheirCaptionsAndNames) {
    ASSERT_EQ(Launch(), Result::Run);
    // The index is the suffix of each action's object name: Rename All is mnuTools_1, Convert
    // mnuTools_2, Copy From mnuTools_3, and the empty caption at index 4 belongs to a separator.
    const QStringList captions = {"Skin Manager", "Rename All", "Convert Mission Folder",
                                  "Copy From",    "",           "ZEV Preferences"};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(Find<QAction>(QString("mnuTools_%1").arg(i))->text(), captions[i]);
    EXPECT_TRUE(Find<QAction>("mnuTools_4")->isSeparator());
    EXPECT_EQ(Find<QAction>("mnuExit")->text(), "Exit");
    EXPECT_EQ(Find<QAction>("mnuH_2")->text(), "Check for Updates");
}

TEST_F(ToolsTest, RenameAllNumbersTheMissionsInListOrderWithTheirBriefings) {
    // Three missions in list order, and only alpha and gamma get a briefing, so the check shows
    // that a briefing follows its own mission and a mission without one gets none.
    for (const char* name : {"alpha.mis", "beta.mis", "gamma.mis"})
        WriteMission(name, SampleMission());
    env.WriteFile("missions/alpha.properties", "Name alpha\r\n");
    env.WriteFile("missions/gamma.properties", "Name gamma\r\n");
    ASSERT_EQ(Launch(), Result::Run);

    // Starting at 9 with two digits gives Camp09, Camp10 and Camp11; gamma is third, so its
    // briefing must end up as Camp11.properties.
    RenameAllWith("Camp", "9");

    EXPECT_EQ(Files(missionFolder), QStringList({"Camp09.mis", "Camp09.properties", "Camp10.mis",
                                                 "Camp11.mis", "Camp11.properties"}));
    EXPECT_EQ(Text(missionFolder + "/Camp11.properties"), "Name gamma\r\n");
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"Camp09", "Camp10", "Camp11"}));
    // Record 0 is the name prompt and record 1 the number prompt, whose default answer is "1".
    const PromptRecord& first = env.prompts.Records().at(0);
    EXPECT_EQ(first.text,
              "Enter the new mission name.\nThe format will be - NewNameXX.\nWhere XX is an "
              "incremented number.");
    EXPECT_EQ(env.prompts.Records().at(1).defaultText, "1");
}

TEST_F(ToolsTest, RenameAllTakesANameThatALaterMissionStillHolds) {
    // The list holds a, b and Camp01 in that order, so a must become Camp01 while the third
    // mission still holds that name; the TIME values show which content each file ends up with.
    WriteMission("a.mis", SampleMission("1.0"));
    WriteMission("b.mis", SampleMission("2.0"));
    WriteMission("Camp01.mis", SampleMission("3.0"));
    ASSERT_EQ(Launch(), Result::Run);

    RenameAllWith("Camp", "1");

    EXPECT_EQ(Files(missionFolder), QStringList({"Camp01.mis", "Camp02.mis", "Camp03.mis"}));
    // Camp01.mis holds a's content (TIME 1.0) and Camp03.mis holds the old Camp01 (TIME 3.0), so
    // no file was overwritten along the way.
    EXPECT_TRUE(Text(missionFolder + "/Camp01.mis").contains("TIME 1.0"));
    EXPECT_TRUE(Text(missionFolder + "/Camp03.mis").contains("TIME 3.0"));
}

TEST_F(ToolsTest, RenameAllAnswersThatChangeNothing) {
    struct Case {
        const char* name;
        const char* start;
    };
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // A name that would lead out of the folder is refused with the reason, before the
    // starting number is asked.
    for (const QString name : {"../out", "sub/Camp", ".."}) {
        // Only the name is queued, because a refused name ends the command before the number is
        // asked.
        env.prompts.QueueInput(name);
        Find<QAction>("mnuTools_1")->trigger();
        // Only the opening of the reason is checked here; the full sentence is checked in
        // RenameAllAndConvertSayWhyTheyRefuseAName.
        EXPECT_TRUE(env.prompts.Records().last().text.startsWith("\"" + name +
                                                                 "\" is not a valid file name"))
            << env.prompts.Records().last().text.toStdString();
        EXPECT_EQ(Files(missionFolder), QStringList({"alpha.mis"})) << name.toStdString();
    }
    // An empty name ends the command before the number is asked: last, so the number it
    // leaves unread answers no other case.
    const Case cases[] = {{"Camp", ""}, {"Camp", "x1"}, {"Camp", "40000"}, {"", "1"}};
    // The cases are an empty number, a non-number, 40000 (above the allowed range of -32768 to
    // 32767) and an empty name; each one must leave alpha.mis in place.
    for (const Case& c : cases) {
        RenameAllWith(c.name, c.start);
        EXPECT_EQ(Files(missionFolder), QStringList({"alpha.mis"})) << c.name << " " << c.start;
    }
    // "../out" with a start of 1 would have produced out01.mis one level above the mission folder.
    EXPECT_FALSE(QFileInfo::exists(env.Path("out01.mis"))) << "nothing left the mission folder";
}

TEST_F(ToolsTest, RenameAllStopsBeforeAnyRenameWhenANameIsTakenOutsideTheList) {
    WriteMission("a.mis", SampleMission());
    WriteMission("b.mis", SampleMission());
    env.WriteFile("missions/b.properties", "Name b\r\n");
    // Renaming b to Camp02 would move b.properties onto the stray Camp02.properties, which belongs
    // to no listed mission.
    env.WriteFile("missions/Camp02.properties", "Name stray\r\n");
    ASSERT_EQ(Launch(), Result::Run);

    RenameAllWith("Camp", "1");

    // a.mis is not renamed either: the whole command is refused before its first rename.
    EXPECT_EQ(Files(missionFolder),
              QStringList({"a.mis", "b.mis", "b.properties", "Camp02.properties"}));
    EXPECT_EQ(Text(missionFolder + "/Camp02.properties"), "Name stray\r\n");
    // The refusal names the file that blocks it.
    EXPECT_TRUE(env.prompts.Texts().last().contains("Camp02.properties"));
}

// A rename the system refuses (a name over its length limit) changes nothing and says why.
TEST_F(ToolsTest, RenameAllThatTheSystemRefusesSaysWhy) {
    WriteMission("a.mis", SampleMission());
    env.WriteFile("missions/a.properties", "Name a\r\n");
    ASSERT_EQ(Launch(), Result::Run);

    // A name of 260 letters plus the number is more than the file system accepts; the report names
    // the first file the system refused, together with its reason.
    RenameAllWith(QString(260, 'x'), "1");
    EXPECT_EQ(env.prompts.Texts().last(),
              "Rename All changed no file.\n\na.mis: File name too long");
    // The briefing is untouched too, so the mission and its briefing are never split by a failed
    // rename.
    EXPECT_EQ(Files(missionFolder), QStringList({"a.mis", "a.properties"}));
}

TEST_F(ToolsTest, ConvertWithANameWritesNumberedCopiesWithoutPlayerLinesAndShowsThem) {
    const QString campaign = env.MakeFolder("campaign");
    const QString dest = env.MakeFolder("converted");
    env.WriteFile("campaign/one.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    env.WriteFile("campaign/two.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    env.WriteFile("campaign/one.properties", "Name one\r\n");
    ASSERT_EQ(Launch(), Result::Run);

    // The first queued path answers the campaign folder dialog and the second answers the
    // destination dialog; "Op" gives names like Op-01, with a dash, unlike Rename All.
    dialogs.QueuePath(campaign);
    dialogs.QueuePath(dest);
    env.prompts.QueueInput("Op");
    Find<QAction>("mnuTools_2")->trigger();

    EXPECT_EQ(Files(dest), QStringList({"Op-01.mis", "Op-01.properties", "Op-02.mis"}));
    for (const char* name : {"Op-01.mis", "Op-02.mis"}) {
        const QString text = Text(dest + "/" + name);
        // The player lines are removed from each copy while the flight's "  army 1" line stays.
        EXPECT_FALSE(text.contains("player")) << name;
        EXPECT_FALSE(text.contains("playerNum")) << name;
        EXPECT_TRUE(text.contains("  army 1")) << name;
    }
    // The campaign folder is left as it was, and the window switches to the destination, saving
    // both folders in the settings.
    EXPECT_EQ(Files(campaign), QStringList({"one.mis", "one.properties", "two.mis"}));
    EXPECT_EQ(QDir(ctx.MissionFolder), QDir(dest));
    EXPECT_EQ(QDir(env.settings.Get("LastDirPath")), QDir(dest));
    EXPECT_EQ(QDir(env.settings.Get("CampaignPath")), QDir(campaign));
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"Op-01", "Op-02"}));
    EXPECT_EQ(Find<QLabel>("staBar_1")->text(), ctx.MissionFolder);
    // The destination dialog starts beside the campaign folder.
    EXPECT_EQ(QDir(dialogs.Calls().at(1).StartFolder), QDir(env.Root()));
    // Dialog call 0 asks for the campaign folder and call 1 for the destination.
    EXPECT_EQ(dialogs.Calls().at(0).Title, "Please select the campaign directory");
}

// A mission of the campaign folder that is no regular file (a pipe) or whose name holds
// a line break is not converted, and the user is told which; the others are.
TEST_F(ToolsTest, ConvertNamesTheMissionsItLeavesOut) {
    const QString campaign = env.MakeFolder("campaign");
    const QString dest = env.MakeFolder("converted");
    env.WriteFile("campaign/one.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    env.WriteFile("campaign/two\n.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    // mkfifo creates a named pipe that has a .mis name but is no regular file; the assert stops
    // the test if it cannot be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(campaign + "/pipe.mis").constData(), 0600), 0);
    ASSERT_EQ(Launch(), Result::Run);

    dialogs.QueuePath(campaign);
    dialogs.QueuePath(dest);
    // An empty name keeps the original names, so one.mis is copied as one.mis.
    env.prompts.QueueInput("");
    Find<QAction>("mnuTools_2")->trigger();
    // The line break inside the name is shown as the two characters "\n", so the message stays one
    // line per file.
    EXPECT_EQ(env.prompts.Texts().last(), "These files of the folder " + campaign +
                                              " are not listed:\n\npipe.mis (not a regular "
                                              "file)\ntwo\\n.mis (name holds a line break)");
    EXPECT_EQ(Files(dest), QStringList{"one.mis"});
    // The log entry ends with CR LF and names the command that left the file out.
    EXPECT_TRUE(LogText().contains("Not listed: " + campaign +
                                   "/pipe.mis (not a regular file) ConvertMissionFolder\r\n"));
}

// "Op-01.mis" beside "op-01.mis" would be one file where the game runs: Convert refuses
// such names before it writes anything, as the renames and copies do.
TEST_F(ToolsTest, ConvertRefusesNamesThatDifferOnlyInLetterCase) {
    const QString campaign = env.MakeFolder("campaign");
    env.WriteFile("campaign/one.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    env.WriteFile("campaign/two.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    env.WriteFile("campaign/two.properties", "Name two\r\n");
    const QString dest = env.MakeFolder("converted");
    // These files in the destination differ from Op-01.mis and Op-02.properties only in letter
    // case.
    env.WriteFile("converted/op-01.mis", "theirs");
    env.WriteFile("converted/OP-02.PROPERTIES", "theirs");
    ASSERT_EQ(Launch(), Result::Run);
    // Kept so the check at the end can show the window did not switch to the destination.
    const QString shownFolder = ctx.MissionFolder;

    dialogs.QueuePath(campaign);
    dialogs.QueuePath(dest);
    env.prompts.QueueInput("Op");
    Find<QAction>("mnuTools_2")->trigger();
    // two.properties goes with two.mis, the second mission, so its new name is Op-02.properties;
    // both clashes are listed together.
    EXPECT_EQ(env.prompts.Texts().last(),
              "These names differ only in letter case from files already in the destination "
              "folder; the game would take each two for one file:\nOp-01.mis\nOp-02.properties\n\n"
              "No mission was converted.");
    EXPECT_EQ(Files(dest), QStringList({"op-01.mis", "OP-02.PROPERTIES"}));
    EXPECT_EQ(ctx.MissionFolder, shownFolder);
}

TEST_F(ToolsTest, ConvertInPlaceAsksBeforeRewritingTheMissions) {
    const QString campaign = env.MakeFolder("campaign");
    const QString mission =
        env.WriteFile("campaign/one.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    env.WriteFile("campaign/one.properties", "Name one\r\n");
    ASSERT_EQ(Launch(), Result::Run);
    const QString shownFolder = ctx.MissionFolder;

    // No comes first, so the mission still holds its player lines when Yes rewrites it.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        dialogs.QueuePath(campaign);
        // Source and destination are the same folder, and the empty name keeps one.mis, so the
        // copy would replace its own source.
        dialogs.QueuePath(campaign);
        env.prompts.QueueInput("");
        env.prompts.QueueAnswer(answer);
        Find<QAction>("mnuTools_2")->trigger();
        const bool replaced = answer == MsgAnswer::Yes;
        EXPECT_EQ(Text(mission).contains("player"), !replaced);
        EXPECT_EQ(QDir(ctx.MissionFolder) == QDir(campaign), replaced);
        // Only the mission is replaced; its briefing would be copied onto itself.
        EXPECT_TRUE(env.prompts.Texts().last().contains("one.mis"));
        EXPECT_FALSE(env.prompts.Texts().last().contains("one.properties"));
    }
    EXPECT_EQ(Text(campaign + "/one.properties"), "Name one\r\n");
    // The window did not start on the campaign folder, so its switch after Yes comes from the
    // conversion.
    EXPECT_NE(QDir(shownFolder), QDir(campaign));
}

// A mission replaced is replaced whole: the question names its briefings that no copy
// replaces, and Yes deletes them. A folder at a target's name, or a target that is another
// mission's briefing, refuses the conversion before anything is written.
TEST_F(ToolsTest, ConvertReplacesAMissionWholeAndRefusesWhatIsNoFileOfItsOwn) {
    const QString campaign = env.MakeFolder("campaign");
    env.WriteFile("campaign/x.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    const QString dest = env.MakeFolder("converted");
    env.WriteFile("converted/Op-01.mis", "theirs");
    env.WriteFile("converted/Op-01.properties", "Name theirs");
    env.WriteFile("converted/Op-01_ru.properties", "Name theirs ru");
    ASSERT_EQ(Launch(), Result::Run);
    // Each run queues the full set of answers and says Yes, then returns the last message shown.
    const auto convert = [&] {
        dialogs.QueuePath(campaign);
        dialogs.QueuePath(dest);
        env.prompts.QueueInput("Op");
        env.prompts.QueueAnswer(MsgAnswer::Yes);
        Find<QAction>("mnuTools_2")->trigger();
        return env.prompts.Texts().last();
    };
    // x.mis has no briefing yet, so the briefings of the replaced Op-01.mis are listed and then
    // deleted.
    EXPECT_EQ(convert(),
              "These files already exist in the destination folder:\nOp-01.mis\n\nThese "
              "briefings of the missions replaced are deleted, as the copies have none in their "
              "place:\nOp-01.properties\nOp-01_ru.properties\n\nDo you want to replace them?");
    EXPECT_EQ(Files(dest), QStringList{"Op-01.mis"});
    const QByteArray converted = ReadBytes(dest + "/Op-01.mis");
    EXPECT_TRUE(converted.contains("  army 1"));

    env.WriteFile("campaign/x.properties", "Name x");
    // Now x has a briefing whose target name, Op-01.properties, is taken by a folder.
    env.MakeFolder("converted/Op-01.properties");
    EXPECT_EQ(convert(), "Op-01.properties is a folder.\n\nNo mission was converted.");
    QDir(dest).rmdir("Op-01.properties");
    env.WriteFile("campaign/x_ru.properties", "Name x ru");
    // With x_ru.properties, the target Op-01_ru.properties would count as the briefing of the
    // unrelated Op-01_ru.mis.
    env.WriteFile("converted/Op-01_ru.mis", "[MAIN]");
    EXPECT_EQ(convert(),
              "The new name would mix the mission's files with other missions' briefings:\n"
              "Op-01_ru.properties belongs to Op-01_ru.mis\n\nNo mission was converted.");
    EXPECT_EQ(Files(dest), QStringList({"Op-01.mis", "Op-01_ru.mis"}));
    // The bytes still match the first conversion, so neither refusal wrote anything.
    EXPECT_EQ(ReadBytes(dest + "/Op-01.mis"), converted);
}

TEST_F(ToolsTest, ConvertCancelledOrWithAFolderInTheNameChangesNothing) {
    const QString campaign = env.MakeFolder("campaign");
    const QString dest = env.MakeFolder("converted");
    env.WriteFile("campaign/one.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    ASSERT_EQ(Launch(), Result::Run);
    const QString shown = ctx.MissionFolder;

    // Four runs that must change nothing: cancel at the campaign dialog, cancel at the destination
    // dialog, a name that leaves the folder, and cancel in the name box.
    dialogs.QueueCancel();
    Find<QAction>("mnuTools_2")->trigger();
    dialogs.QueuePath(campaign);
    dialogs.QueueCancel();
    Find<QAction>("mnuTools_2")->trigger();
    dialogs.QueuePath(campaign);
    dialogs.QueuePath(dest);
    env.prompts.QueueInput("../escape");
    Find<QAction>("mnuTools_2")->trigger();
    EXPECT_TRUE(
        env.prompts.Records().last().text.startsWith("\"../escape\" is not a valid file name"));
    // Cancel in the name box (an empty answer would keep the names and convert).
    dialogs.QueuePath(campaign);
    dialogs.QueuePath(dest);
    env.prompts.QueueInputCancel();
    Find<QAction>("mnuTools_2")->trigger();

    EXPECT_TRUE(Files(dest).isEmpty());
    // "../escape" would have written escape-01.mis beside the destination folder.
    EXPECT_FALSE(QFileInfo::exists(env.Path("escape-01.mis")));
    EXPECT_EQ(ctx.MissionFolder, shown);
}

TEST_F(ToolsTest, CopyFromCopiesPairsAndNeverReplacesAFileOfTheFolder) {
    WriteMission("alpha.mis", SampleMission("5.0"));
    // This alpha.mis has TIME 9.0 and clashes with the folder's TIME 5.0 one; its briefing must
    // not be copied alone.
    env.WriteFile("elsewhere/alpha.mis", EncodeAnsi(SampleMission("9.0").join("\r\n")));
    env.WriteFile("elsewhere/alpha.properties", "Name other alpha\r\n");
    const QString beta =
        env.WriteFile("elsewhere/Beta.mis", EncodeAnsi(SampleMission().join("\r\n")));
    env.WriteFile("elsewhere/Beta.PROPERTIES", "Name beta\r\n");
    ASSERT_EQ(Launch(), Result::Run);

    dialogs.QueuePaths({env.Path("elsewhere/alpha.mis"), beta});
    Find<QAction>("mnuTools_3")->trigger();

    // Only the Beta pair arrives, with its letter case kept, and alpha keeps the folder's own
    // content.
    EXPECT_EQ(Files(missionFolder), QStringList({"alpha.mis", "Beta.mis", "Beta.PROPERTIES"}));
    EXPECT_TRUE(Text(missionFolder + "/alpha.mis").contains("TIME 5.0"));
    EXPECT_TRUE(env.prompts.Texts().last().contains("alpha.mis"));
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"alpha", "Beta"}));
    const DialogCall& call = dialogs.Calls().last();
    EXPECT_EQ(call.Title, "Select files to copy");
    // The filter uses the "description|pattern" form.
    EXPECT_EQ(call.Filter, "Mission Files(*.mis)|*.mis");
    EXPECT_EQ(call.SettingName, "CopyToDir");
}

// Cancel cancels: the folder is not loaded again (which would drop unsaved edits).
TEST_F(ToolsTest, CopyFromCancelledChangesNothing) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // beta.mis is written after launch, so it only appears in the list if the folder is loaded
    // again.
    WriteMission("beta.mis", SampleMission());

    dialogs.QueueCancel();
    Find<QAction>("mnuTools_3")->trigger();

    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"alpha"}));
    // No prompt at all is shown after a cancel.
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}

TEST_F(ToolsTest, SkinManagerOpensOnTheCurrentFlightsAircraft) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    QString plane = "unset";
    // The callback is set up before trigger, which blocks while the dialog runs; reject closes it
    // so trigger can return.
    OnModal([&plane](QWidget* modal) {
        if (auto* skins = qobject_cast<QDialog*>(modal)) {
            plane = static_cast<frmSkins*>(skins)->Plane();
            skins->reject();
        }
    });
    Find<QAction>("mnuTools_0")->trigger();
    // The expected plane is the aircraft of the current flight of the sample mission.
    EXPECT_EQ(plane, "I_16TYPE24");
}

TEST_F(ToolsTest, PreferencesAppliedReachTheWindowAndReloadTheFolder) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // Written after launch, so it is listed only if applying the preferences reloads the folder.
    WriteMission("beta.mis", SampleMission());
    OnModal([](QWidget* modal) {
        // Picks the second save-warning option, then presses cmd_1 to apply and close.
        modal->findChild<QRadioButton*>("optSave_2")->click();
        modal->findChild<QPushButton*>("cmd_1")->click();
    });

    Find<QAction>("mnuTools_5")->trigger();

    EXPECT_EQ(ctx.SaveWarn, 2);
    // The setting is stored as the text "2".
    EXPECT_EQ(env.settings.Get("ZEVSaveWarn"), "2");
    EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), QStringList({"alpha", "beta"}));
}
}  // namespace

namespace {
// A name Rename All (or the conversion) cannot use is refused with the reason; it used
// to end without a word.
TEST_F(ToolsTest, RenameAllAndConvertSayWhyTheyRefuseAName) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    // Prompt texts in order: 0 name prompt, 1 its refusal, 2 and 3 the name and number prompts of
    // RenameAllWith, 4 the refusal of "x1".
    env.prompts.QueueInput("sub/Camp");
    Find<QAction>("mnuTools_1")->trigger();
    RenameAllWith("Camp", "x1");
    const QString campaign = env.MakeFolder("campaign");
    env.WriteFile("campaign/one.mis", EncodeAnsi(SampleMission().join("\r\n") + "\r\n"));
    dialogs.QueuePath(campaign);
    // The destination folder is created here only as the dialog's answer; it must stay empty.
    dialogs.QueuePath(env.MakeFolder("converted"));
    env.prompts.QueueInput("../escape");
    Find<QAction>("mnuTools_2")->trigger();

    const QStringList told = env.prompts.Texts();
    ASSERT_GE(told.size(), 5);
    EXPECT_EQ(told[1],
              "\"sub/Camp\" is not a valid file name: it holds \"/\", which leads into another "
              "folder.");
    EXPECT_EQ(told[4], "\"x1\" is no whole number from -32768 to 32767.");
    EXPECT_EQ(told.last(),
              "\"../escape\" is not a valid file name: it holds \"/\", which leads into "
              "another folder.");
    EXPECT_EQ(Files(missionFolder), QStringList({"alpha.mis"}));
    EXPECT_TRUE(Files(env.Path("converted")).isEmpty());
}

// The game's file system ignores letter case: a copy named like a mission of the folder
// in other letters would be the same file there, so it is not copied, and the user is told.
TEST_F(ToolsTest, CopyFromSkipsANameThatDiffersOnlyInLetterCase) {
    WriteMission("alpha.mis", SampleMission("5.0"));
    const QString upper =
        env.WriteFile("elsewhere/ALPHA.mis", EncodeAnsi(SampleMission("9.0").join("\r\n")));
    ASSERT_EQ(Launch(), Result::Run);
    dialogs.QueuePaths({upper});
    Find<QAction>("mnuTools_3")->trigger();
    // The folder's alpha.mis keeps its TIME 5.0 content, and no second file appears.
    EXPECT_EQ(Files(missionFolder), QStringList({"alpha.mis"}));
    ASSERT_FALSE(env.prompts.Texts().isEmpty());
    EXPECT_EQ(env.prompts.Texts().last(),
              "These files, or files whose names differ from them only in letter case, already "
              "exist in the mission folder and were not copied:\nALPHA.mis");
}

// A copy that stops short (a full folder) says which files it wrote, which not, and why,
// and the window shows what is on disk; one that wrote nothing says why and leaves the
// window as it was.
TEST_F(ToolsTest, ConvertAndCopyFromSayWhatTheyDidWhenACopyFails) {
    WriteMission("alpha.mis", SampleMission());
    const QByteArray mission = EncodeAnsi(SampleMission().join("\r\n") + "\r\n");
    const QString a = env.WriteFile("elsewhere/a.mis", mission);
    env.WriteFile("elsewhere/a.properties", "Name a\r\n");
    const QString b =
        env.WriteFile("elsewhere/b.mis", mission + QByteArray("[Buildings]\r\n").repeated(100));
    const QString converted = env.MakeFolder("converted");
    ASSERT_EQ(Launch(), Result::Run);

    struct Case {
        QString command;
        QString folder;
        std::function<void()> run;
        // In Copy From, alpha.mis was already in the mission folder; Convert writes a fresh
        // folder, so only the a pair appears there.
        QStringList files;  // in the folder after a part was done
        QStringList rows;   // shown then
    };
    const Case cases[] = {
        {"Copy From",
         missionFolder,
         [&] {
             dialogs.QueuePaths({a, b});
             Find<QAction>("mnuTools_3")->trigger();
         },
         {"a.mis", "a.properties", "alpha.mis"},
         {"a", "alpha"}},
        {"Convert Mission Folder",
         converted,
         [&] {
             dialogs.QueuePath(env.Path("elsewhere"));
             dialogs.QueuePath(converted);
             env.prompts.QueueInput("");
             Find<QAction>("mnuTools_2")->trigger();
         },
         {"a.mis", "a.properties"},
         {"a"}},
    };
    // Returns an empty string when nothing was shown, so the comparison fails instead of reading
    // past an empty list.
    const auto told = [this] {
        const QStringList texts = env.prompts.Texts();
        return texts.isEmpty() ? QString() : texts.last();
    };
    for (const Case& c : cases) {
        // Each case runs on its own folder: the mission folder for Copy From and the converted
        // folder for Convert.
        const QStringList before = Files(c.folder);
        const QString shownFolder = ctx.MissionFolder;
        {
            // With a 16-byte limit even a.mis cannot be written; the object lives only in this
            // block, during the run.
            FileSizeLimit full(16);
            c.run();
        }
        // The first failure comes before any file is written, so the report says nothing changed
        // and names the path it could not write.
        EXPECT_EQ(told(), c.command + " changed no file.\n\nFile too large: cannot write " +
                              c.folder + "/a.mis");
        EXPECT_EQ(Files(c.folder), before);
        EXPECT_EQ(ctx.MissionFolder, shownFolder);

        {
            // With 1024 bytes, a.mis and a.properties fit but the padded b.mis does not, so the
            // command is done only in part.
            FileSizeLimit full(1024);
            c.run();
        }
        EXPECT_EQ(told(), c.command +
                              " was done only in part.\n\nDone:\na.mis\na.properties\n\nNot done:\n"
                              "b.mis\n\nFile too large: cannot write " +
                              c.folder + "/b.mis");
        EXPECT_EQ(Files(c.folder), c.files);
        // After a partial run the window shows the folder that was written to, with the files that
        // are now on disk.
        EXPECT_EQ(QDir(ctx.MissionFolder), QDir(c.folder));
        EXPECT_EQ(Rows(Find<QListWidget>("lstMission")), c.rows);
    }
}
}  // namespace
