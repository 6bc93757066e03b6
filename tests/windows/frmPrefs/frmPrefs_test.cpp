// The preferences dialog driven by its controls: what it shows, when "Apply" is on, the
// colour and game-folder choices, and how it closes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <memory>
#include <stdexcept>

#include "PrefsKit.h"
#include "services/gui/Colors.h"
#include "windows/frmPrefs/frmPrefs.h"

namespace {
// The main window's values handed to the dialog before it shows; backup starts on and the rest
// off, with save warning 0.
struct Opening {
    bool snd = false, wa = false, lock = false, backup = true;
    int warn = 0;
};

struct PrefsWindow : ::testing::Test {
    TestEnv env;
    AppContext ctx{env.Services()};
    QString game = MakeGame(env, "IL2", "old");
    std::unique_ptr<frmPrefs> dlg;

    // The game folder is put into the context before the dialog is built, and the setters run
    // before show, so the opening state includes them.
    void Open(Opening o = {}) {
        ctx.GamePath = game;
        dlg = std::make_unique<frmPrefs>(ctx);
        dlg->SetSndPlayer(o.snd);
        dlg->SetWinAss(o.wa);
        dlg->SetWepLock(o.lock);
        dlg->SetBackUp(o.backup);
        dlg->SetWarnSave(o.warn);
        dlg->show();
    }
    QAbstractButton* Button(const char* name) { return Control(*dlg, name); }
    void Click(const char* name) { Button(name)->click(); }
    // cmd_1 is Apply; cmd_0 closes without setting Changed.
    bool ApplyOn() { return Button("cmd_1")->isEnabled(); }
    QString Log() { return QString::fromLatin1(ReadBytes(env.log.Path())); }
};
}  // namespace

// The stored settings match the values passed in, so the dialog opens with no difference and Apply
// off.
TEST_F(PrefsWindow, OpensWithTheMainWindowsStateAndApplyOff) {
    env.settings.Save("ZEVSndPlayer", "True");
    env.settings.Save("ZEVLockWT", "True");
    Open({.snd = true, .lock = true, .warn = 2});

    EXPECT_EQ(dlg->objectName(), "frmPrefs");
    EXPECT_EQ(dlg->windowTitle(), "ZEV");
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(Button("chkSnd")->isChecked());
    EXPECT_FALSE(Button("chkWA")->isChecked());
    EXPECT_TRUE(Button("chkLock")->isChecked());
    EXPECT_TRUE(Button("chkBackup")->isChecked());
    EXPECT_EQ(Button("chkLock")->text(), "Lock Weapons && Time controls");  // shown with one "&"
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Button(qPrintable(QString("optSave_%1").arg(i)))->isChecked(), i == 2);
    EXPECT_EQ(Control<QLabel>(*dlg, "lblPath")->text(), game);

    auto* sample = Control<QLabel>(*dlg, "lblColor");
    // The sample is four "Test Line ..." lines joined by three newlines, painted in the current
    // text and background colours.
    EXPECT_EQ(sample->text().count("Test Line ..."), 4);
    EXPECT_EQ(sample->text().count('\n'), 3);
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), ColorFromRef(0x800000));
    EXPECT_EQ(sample->palette().color(QPalette::Window), ColorFromRef(0xFFFFFF));

    EXPECT_FALSE(dlg->Changed());
    EXPECT_TRUE(dlg->SndPlayer());
    EXPECT_TRUE(dlg->WepLock());
    EXPECT_TRUE(dlg->BackUp());
    EXPECT_FALSE(dlg->WinAss());
    EXPECT_EQ(dlg->WarnSave(), 2);
    EXPECT_EQ(dlg->TextColor(), 0x800000u);
    EXPECT_EQ(dlg->BGColor(), 0xFFFFFFu);
    EXPECT_EQ(dlg->GamePath(), game);
}

// Apply compares each box with the opening state and does not count clicks, so a box ticked and
// unticked again leaves it off.
TEST_F(PrefsWindow, ABoxTickedAndUntickedAgainLeavesApplyOff) {
    Open();
    for (const char* box : {"chkSnd", "chkWA", "chkLock", "chkBackup"}) {
        Click(box);
        EXPECT_TRUE(ApplyOn()) << box;
        Click(box);
        EXPECT_FALSE(ApplyOn()) << box;
    }
    Click("chkBackup");
    EXPECT_FALSE(dlg->BackUp());
}

TEST_F(PrefsWindow, AnotherSaveOptionTurnsApplyOnAndTheFirstOneOffAgain) {
    Open({.warn = 1});
    Click("optSave_2");
    EXPECT_TRUE(ApplyOn());
    EXPECT_EQ(dlg->WarnSave(), 2);
    Click("optSave_1");
    EXPECT_FALSE(ApplyOn());
    EXPECT_EQ(dlg->WarnSave(), 1);
}

// The "ZEV.mis" class key with value "ZEV" counts as an existing association, so opening with the
// box ticked makes no difference; only unticking it turns Apply on.
TEST_F(PrefsWindow, ExistingAssociationIsNoDifference) {
    env.store.WriteText(RootKey::ClassesRoot, "ZEV.mis", "", "ZEV");
    Open({.wa = true});
    EXPECT_TRUE(Button("chkWA")->isChecked());
    Click("chkSnd");
    Click("chkSnd");
    EXPECT_FALSE(ApplyOn());
    Click("chkWA");
    EXPECT_TRUE(ApplyOn());
    EXPECT_FALSE(dlg->WinAss());
}

// A stored value that is neither true nor false never matches a box, so Apply stays on even after
// the box is set back.
TEST_F(PrefsWindow, StoredSettingThatIsNoBooleanCountsAsADifference) {
    env.settings.Save("ZEVLockWT", "sometimes");
    Open();
    Click("chkSnd");
    Click("chkSnd");
    EXPECT_TRUE(ApplyOn());
}

// Picking the colour already in effect changes nothing. A ColorRef keeps red in its low byte, so
// 0x0000FF shows as pure red, and the dialog opens on the current background 0xFFFFFF; a cancelled
// pick keeps the last choice.
TEST_F(PrefsWindow, ColourChoicesShowInTheSampleLine) {
    Open();
    env.dialogs.QueueColor(0x800000);  // the colour in effect
    Click("cmdColor_0");
    EXPECT_FALSE(ApplyOn());

    env.dialogs.QueueColor(0x0000FF);
    Click("cmdColor_1");
    EXPECT_TRUE(ApplyOn());
    EXPECT_EQ(dlg->BGColor(), 0x0000FFu);
    EXPECT_EQ(dlg->TextColor(), 0x800000u);
    auto* sample = Control<QLabel>(*dlg, "lblColor");
    EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), ColorFromRef(0x800000));
    ASSERT_EQ(env.dialogs.Calls().size(), 2);
    EXPECT_EQ(env.dialogs.Calls()[1].InitialColor, 0xFFFFFFu);

    env.dialogs.QueueCancel();
    Click("cmdColor_1");
    EXPECT_EQ(dlg->BGColor(), 0x0000FFu);
}

// A folder picked inside another game's PaintSchemes/Skins is taken back to that game's own
// folder, which becomes the game path and turns Apply on without closing the dialog.
TEST_F(PrefsWindow, AFolderInsideAnotherGameBecomesTheGameFolder) {
    const QString other = MakeGame(env, "Games/IL2 new", "new");
    Open();
    env.dialogs.QueuePath(other + "/PaintSchemes/Skins");
    Click("cmdChg");

    EXPECT_EQ(dlg->GamePath(), other);
    EXPECT_EQ(Control<QLabel>(*dlg, "lblPath")->text(), other);
    EXPECT_TRUE(dlg->Changed());
    EXPECT_TRUE(ApplyOn());
    EXPECT_TRUE(dlg->isVisible());
    const DialogCall& call = env.dialogs.Calls().at(0);
    EXPECT_EQ(call.Title, "Please select where IL2 is installed");
    EXPECT_TRUE(call.AllowNewUI);
    EXPECT_EQ(call.StartFolder, game);

    env.dialogs.QueueCancel();  // a second look, cancelled, keeps the shown folder
    Click("cmdChg");
    EXPECT_EQ(dlg->GamePath(), other);
    EXPECT_EQ(Control<QLabel>(*dlg, "lblPath")->text(), other);
    // The cancelled look leaves the folder shown but Changed false.
    EXPECT_FALSE(dlg->Changed());
}

// A folder holding no game is logged as its PaintSchemes/Skins path followed by the message, and
// the dialog closes.
TEST_F(PrefsWindow, AFolderWithoutAGameIsLoggedAndClosesTheDialog) {
    const QString other = MakeGame(env, "IL2 new", "new");
    const QString nowhere = env.MakeFolder("nowhere");
    Open();
    env.dialogs.QueuePath(other);
    Click("cmdChg");
    env.dialogs.QueuePath(nowhere);
    Click("cmdChg");

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Log(), nowhere + "/PaintSchemes/SkinsDoes not exist! ZEV will not run!\r\n");
    // The folder accepted before still stands and is still to be applied.
    EXPECT_EQ(dlg->GamePath(), other + "/");
    EXPECT_TRUE(dlg->Changed());
}

// cmd_0 discards the ticked box and cmd_1 keeps it; the close box counts as applying once a game
// folder has been accepted.
TEST_F(PrefsWindow, HowTheDialogClosesDecidesChanged) {
    Open();
    Click("chkSnd");
    Click("cmd_0");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->Changed());

    Open();
    Click("chkSnd");
    Click("cmd_1");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(dlg->Changed());

    Open();  // the close box after a game folder was accepted applies
    env.dialogs.QueuePath(MakeGame(env, "IL2 new", "new"));
    Click("cmdChg");
    dlg->close();
    EXPECT_TRUE(dlg->Changed());
}

// The position is read from frmPrefsTop and frmPrefsLeft on opening and written back when the
// dialog closes.
TEST_F(PrefsWindow, RestoresAndSavesItsPosition) {
    env.settings.Save("frmPrefsTop", "40");
    env.settings.Save("frmPrefsLeft", "30");
    Open();
    EXPECT_EQ(dlg->pos(), QPoint(30, 40));
    dlg->move(70, 90);
    Click("cmd_0");
    EXPECT_EQ(env.settings.Get("frmPrefsTop"), "90");
    EXPECT_EQ(env.settings.Get("frmPrefsLeft"), "70");
}

namespace {
// Both the colour and the folder dialog throw; the file dialogs return empty and go unused here.
class BrokenDialogs : public DialogService {
public:
    QString OpenFileDialog(const QString&, const QString&, const QString&) override { return {}; }
    void OpenFilesDialog(QStringList&, const QString&, const QString&, const QString&) override {}
    QString SaveFileDialog(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    ColorRef ColorDialog(ColorRef) override { throw std::runtime_error("no colour dialog"); }
    QString FolderDialog(const QString&, bool, const QString&) override {
        throw std::runtime_error("no folder dialog");
    }
};
}  // namespace

// Each thrown message is logged followed by the handler's name, and the dialog stays open with its
// colour, folder and Apply state unchanged.
TEST_F(PrefsWindow, AFailingHandlerIsLoggedAndTheDialogGoesOn) {
    BrokenDialogs broken;
    ctx.services.dialogs = &broken;
    Open();
    Click("cmdColor_0");
    Click("cmdChg");

    EXPECT_EQ(Log(), "no colour dialogfrmPrefs.cmdColor_Click\r\n"
                     "no folder dialogfrmPrefs.cmdChg_Click\r\n");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->TextColor(), 0x800000u);
    EXPECT_EQ(dlg->GamePath(), game);
    EXPECT_FALSE(ApplyOn());
}
