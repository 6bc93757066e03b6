// SetPrefs: what applying the dialog carries into the program and the settings.
#include "mainwindow/prefs/SetPrefs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimeEdit>
#include <functional>

#include "PrefsKit.h"
#include "services/Associations.h"
#include "services/DesktopEntry.h"
#include "services/gui/Colors.h"
#include "services/reference/PaintSchemes.h"
#include "windows/frmPrefs/frmPrefs.h"

namespace {
// Each test fills user, calls Run to open the dialog through SetPrefs, and then checks ctx, the
// stored settings and the window's named controls.
struct SetPrefsTest : ::testing::Test {
    TestEnv env;
    AppContext ctx{env.Services()};
    // ctx is built before game, so GamePath is set from the constructor body instead.
    QString game = MakeGame(env, "IL2", "old");
    // Holds five bare controls under the main window's names, so SetPrefs can find them by name to
    // lock or recolour them.
    QWidget window;  // stands for the main window's controls
    RecordingTools tools;
    // starts counts calls to the Start hook that reloads the program, and ends counts calls to
    // EndProgram.
    int starts = 0, ends = 0;
    // Left empty, the dialog is shown and closed at once, which is the same as using the close
    // box.
    std::function<void(frmPrefs&)> user;  // what the user does in the dialog

    SetPrefsTest() {
        // The widget type follows the name's prefix: cbo gives a combo, dt a time edit, txt a line
        // edit, and anything else a plain widget (udDStart here).
        for (const char* name : {"cboWeap", "dtMission", "txtDStart", "udDStart", "txtFuel"}) {
            QWidget* control = QString(name).startsWith("cbo") ? new QComboBox(&window)
                               : QString(name).startsWith("dt")
                                   ? static_cast<QWidget*>(new QTimeEdit(&window))
                               : QString(name).startsWith("txt") ? new QLineEdit(&window)
                                                                 : new QWidget(&window);
            control->setObjectName(name);
        }
        ctx.GamePath = game;
        ctx.BackupOn = true;
        // The lists are loaded from the old game first, so a test can tell which of them applying
        // the dialog reloads.
        LoadPilotSkins(ctx.PilotSkinFiles, game);
        LoadNoseArt(ctx.NoseArtFiles, game);
        LoadPlaneSkins(ctx.tables, game, env.log, env.prompts, env.settings);
    }

    // Counters and tools.runs keep growing across Runs, so a test that calls Run more than once
    // checks running totals.
    void Run() {
        PrefsHooks hooks;
        hooks.window = &window;
        hooks.Start = [this] { ++starts; };
        hooks.EndProgram = [this] { ++ends; };
        hooks.ShowModal = [this](frmPrefs& dlg) {
            dlg.show();
            if (user) user(dlg);
            // Only closes the dialog if user left it open, so a cancel or apply inside user is not
            // followed by a second close.
            if (dlg.isVisible()) dlg.close();
        };
        hooks.tools = &tools;
        hooks.programPath = env.Path("app/zev");
        hooks.dataHome = env.Path("data");
        SetPrefs(ctx, hooks);
    }

    static void Click(frmPrefs& dlg, const char* name) { Control(dlg, name)->click(); }
    bool Enabled(const char* name) { return window.findChild<QWidget*>(name)->isEnabled(); }
    // "(none)" marks a key that was never saved.
    QString Stored(const char* name) { return env.settings.Get(name, "(none)"); }
};
}  // namespace

TEST_F(SetPrefsTest, CancelChangesNothingAndWritesNothing) {
    // The dialog's own position is the one thing it stores, here where it already stood.
    env.settings.Save("frmPrefsTop", "0");
    env.settings.Save("frmPrefsLeft", "0");
    // A byte-for-byte snapshot of the settings file, so any write at all would show.
    const QByteArray before = ReadBytes(env.store.FilePath());
    user = [](frmPrefs& dlg) {
        Click(dlg, "chkLock");
        Click(dlg, "chkWA");
        Click(dlg, "optSave_2");
        Click(dlg, "cmd_0");
    };
    Run();

    EXPECT_EQ(ReadBytes(env.store.FilePath()), before);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(ctx.LockWeaponsTime);
    EXPECT_FALSE(ctx.AssociationOn);
    EXPECT_EQ(ctx.SaveWarn, 0);
    EXPECT_TRUE(tools.runs.isEmpty());
    EXPECT_TRUE(Enabled("cboWeap"));
}

TEST_F(SetPrefsTest, ApplyingAlwaysStoresRuleBackupAndGameFolderAndReloads) {
    env.WriteFile("IL2/PaintSchemes/Pilots/added_pilot.bmp", "BM");
    env.WriteFile("IL2/PaintSchemes/Noseart/added_nose.bmp", "BM");
    env.WriteFile("IL2/PaintSchemes/Skins/Bf-109G-2/added.bmp", "BM");
    // The same game folder chosen again, then the close box: nothing else touched.
    env.dialogs.QueuePath(game);
    user = [](frmPrefs& dlg) { Click(dlg, "cmdChg"); };
    Run();

    EXPECT_EQ(Stored("ZEVSaveWarn"), "0");
    EXPECT_EQ(Stored("Backup"), "True");
    EXPECT_EQ(Stored("GamePath"), game + "/");
    EXPECT_EQ(ctx.GamePath, game + "/");
    EXPECT_EQ(Stored("ZEVLockWT"), "(none)");
    EXPECT_EQ(Stored("ZEVSndPlayer"), "(none)");
    EXPECT_EQ(Stored("ZEVForeColor"), "(none)");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ctx.PilotSkinFiles.size(), 2);
    // The added pilot makes 2 pilots, while nose art stays at the one file loaded before it was
    // added.
    EXPECT_EQ(ctx.NoseArtFiles.size(), 1);                     // the nose-art list is not reloaded
    EXPECT_EQ(ctx.tables.SkinTable.value(0).Files.size(), 4);  // "default" and three skins
    EXPECT_TRUE(tools.runs.isEmpty());
}

TEST_F(SetPrefsTest, TheChoicesReachTheProgramAndTheSettings) {
    user = [](frmPrefs& dlg) {
        Click(dlg, "chkLock");
        Click(dlg, "chkSnd");
        Click(dlg, "chkBackup");
        // Backup starts on, so this click turns it off, and optSave_2 sets SaveWarn to 2.
        Click(dlg, "optSave_2");
        Click(dlg, "cmd_1");
    };
    Run();

    EXPECT_TRUE(ctx.LockWeaponsTime);
    EXPECT_TRUE(ctx.ShellSoundPlayer);
    EXPECT_FALSE(ctx.BackupOn);
    EXPECT_EQ(ctx.SaveWarn, 2);
    EXPECT_EQ(Stored("ZEVLockWT"), "True");
    EXPECT_EQ(Stored("ZEVSndPlayer"), "True");
    EXPECT_EQ(Stored("BackUp"), "False");  // one value, whatever the letter case
    EXPECT_EQ(Stored("ZEVSaveWarn"), "2");
    // The lock turns off the four weapon and time controls; txtFuel is not among them.
    for (const char* locked : {"cboWeap", "dtMission", "txtDStart", "udDStart"})
        EXPECT_FALSE(Enabled(locked)) << locked;
    EXPECT_TRUE(Enabled("txtFuel"));

    // And back: the lock released enables the four controls again.
    user = [](frmPrefs& dlg) {
        Click(dlg, "chkLock");
        Click(dlg, "cmd_1");
    };
    Run();
    EXPECT_FALSE(ctx.LockWeaponsTime);
    EXPECT_EQ(Stored("ZEVLockWT"), "False");
    for (const char* name : {"cboWeap", "dtMission", "txtDStart", "udDStart"})
        EXPECT_TRUE(Enabled(name));
}

// Each real change runs the tools twice: turning it on makes 2 runs, an apply without a change
// keeps 2, and turning it off makes 4.
TEST_F(SetPrefsTest, TheAssociationIsWrittenAndRemovedOnlyWhenItChanges) {
    auto toggleAssociation = [](frmPrefs& dlg) {
        Click(dlg, "chkWA");
        Click(dlg, "cmd_1");
    };
    user = toggleAssociation;
    Run();
    EXPECT_TRUE(ctx.AssociationOn);
    EXPECT_TRUE(IsAssociated(env.settings));
    EXPECT_TRUE(QFile::exists(DesktopEntryPath(env.Path("data"))));
    EXPECT_EQ(tools.runs.size(), 2);

    user = [](frmPrefs& dlg) {  // association unchanged: no key, no notice
        Click(dlg, "optSave_1");
        Click(dlg, "cmd_1");
    };
    Run();
    EXPECT_EQ(tools.runs.size(), 2);
    EXPECT_TRUE(IsAssociated(env.settings));

    user = toggleAssociation;
    Run();
    EXPECT_FALSE(ctx.AssociationOn);
    EXPECT_FALSE(IsAssociated(env.settings));
    EXPECT_FALSE(QFile::exists(DesktopEntryPath(env.Path("data"))));
    EXPECT_EQ(tools.runs.size(), 4);
}

// An association that cannot be turned on or off is told, with the reason, and stays as
// it was; the other choices are applied all the same. A file where the applications
// folder belongs, and a folder where the entry stands, stand in for a data folder that
// cannot be written.
TEST_F(SetPrefsTest, AnAssociationThatFailsIsToldAndStaysAsItWas) {
    const QString data = env.Path("data");
    auto toggleAssociation = [](frmPrefs& dlg) {
        Click(dlg, "chkWA");
        Click(dlg, "cmd_1");
    };
    // A file at data/applications keeps the entry from being written, so turning the association
    // on fails.
    env.WriteFile("data/applications", "");
    user = [](frmPrefs& dlg) {
        Click(dlg, "chkWA");
        Click(dlg, "chkLock");
        Click(dlg, "cmd_1");
    };
    Run();
    EXPECT_FALSE(ctx.AssociationOn);
    EXPECT_FALSE(IsAssociated(env.settings));
    EXPECT_FALSE(QFile::exists(MimePackagePath(data)));
    EXPECT_TRUE(ctx.LockWeaponsTime);
    // The lock is still applied and Start still runs once, although the association failed.
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    const PromptRecord told = env.prompts.Records().first();
    EXPECT_TRUE(told.text.startsWith("The mission files could not be associated with ZEV:\n"))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(data + "/applications"));
    EXPECT_TRUE(told.text.endsWith("\n\nThe association stays as it was."));
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);

    QFile::remove(data + "/applications");
    user = toggleAssociation;
    Run();
    ASSERT_TRUE(ctx.AssociationOn);
    QFile::remove(DesktopEntryPath(data));
    // A folder where the desktop entry file should be makes its removal fail; user is still
    // toggleAssociation, so this Run tries to turn the association off.
    env.WriteFile("data/applications/zev-edit.desktop/x", "");
    env.prompts.Clear();
    Run();
    EXPECT_TRUE(ctx.AssociationOn);
    EXPECT_TRUE(IsAssociated(env.settings));
    EXPECT_TRUE(QFile::exists(MimePackagePath(data)));
    const QString text = env.prompts.Texts().value(0);
    EXPECT_TRUE(
        text.startsWith("The association of the mission files with ZEV could not be removed:\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("cannot remove " + DesktopEntryPath(data)));
}

// The two queued answers feed the colour dialogs in order; the values keep red in the low byte, so
// 0x0000FF gives red text.
TEST_F(SetPrefsTest, NewColoursRecolourTheMainWindowButAreNotStoredHere) {
    env.dialogs.QueueColor(0x0000FF);
    env.dialogs.QueueColor(0x00FF00);
    user = [](frmPrefs& dlg) {
        Click(dlg, "cmdColor_0");
        Click(dlg, "cmdColor_1");
        Click(dlg, "cmd_1");
    };
    Run();

    EXPECT_EQ(ctx.UserForeColor, 0x0000FFu);
    EXPECT_EQ(ctx.UserBackColor, 0x00FF00u);
    auto* box = window.findChild<QLineEdit*>("txtFuel");
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::green));
    EXPECT_EQ(Stored("ZEVForeColor"), "(none)");
}

TEST_F(SetPrefsTest, ANewGameFolderReloadsPilotsAndSkinsButNotNoseArt) {
    const QString other = MakeGame(env, "IL2 new", "new");
    // Choosing the new game's PaintSchemes folder still stores the game folder itself, as GamePath
    // shows.
    env.dialogs.QueuePath(other + "/PaintSchemes");
    user = [](frmPrefs& dlg) {
        Click(dlg, "cmdChg");
        Click(dlg, "cmd_1");
    };
    Run();

    EXPECT_EQ(ctx.GamePath, other);
    EXPECT_EQ(Stored("GamePath"), other);
    ASSERT_EQ(ctx.PilotSkinFiles.size(), 1);
    EXPECT_TRUE(ctx.PilotSkinFiles[0].endsWith("new_pilot.bmp"));
    // Entry 0 of the skin files is "default", so the first skin of the new game is at index 1.
    EXPECT_TRUE(ctx.tables.SkinTable.value(0).Files.value(1).endsWith("new_a.bmp"));
    EXPECT_TRUE(ctx.NoseArtFiles.value(0).endsWith("old_nose.bmp"));
    EXPECT_EQ(starts, 1);
}

// With the Skins folder gone, the skin reload cannot run, so the program ends with one prompt and
// Start is never called.
TEST_F(SetPrefsTest, AGameFolderThatLostItsSkinsEndsTheProgramInsteadOfReloading) {
    QDir(game + "/PaintSchemes/Skins").removeRecursively();
    user = [](frmPrefs& dlg) {
        Click(dlg, "chkSnd");
        Click(dlg, "cmd_1");
    };
    Run();

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(env.prompts.Texts(), QStringList{"Check the error log file for errors."});
}
