#pragma once
// frmPrefs, the modal preferences dialog. The caller (SetPrefs) ticks the four boxes and
// sets the save rule through the setters, shows the dialog and, after it closed, reads
// the choices through the getters and applies them. The dialog changes no setting and no
// program state: it records choices, keeps "Apply" enabled exactly while a choice
// differs from what is in effect, lets the user pick the colours and a new game folder
// (accepted only when it, or a folder above it, holds "PaintSchemes/Skins").
// A handler that fails logs under "frmPrefs.<handler>" and the dialog goes on.
#include <QDialog>
#include <array>

#include "services/DialogService.h"

struct AppContext;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPrefs : public QDialog {
    Q_OBJECT
public:
    explicit frmPrefs(AppContext& ctx, QWidget* parent = nullptr);

    // Inputs, before the dialog is shown. Ticking a box records its value as a click
    // would; the save rule set here is also the one the dialog compares against.
    void SetSndPlayer(bool on);  // chkSnd
    void SetWinAss(bool on);     // chkWA
    void SetWepLock(bool on);    // chkLock
    void SetBackUp(bool on);     // chkBackup
    void SetWarnSave(int rule);  // 0 ask, 1 save, 2 discard

    // Results, after the dialog closed. Changed: "Apply" was clicked, or a game folder
    // was accepted and the dialog then closed without "Cancel".
    bool Changed() const { return changed_; }
    bool WinAss() const { return winAss_; }
    ColorRef BGColor() const { return bgColor_; }
    ColorRef TextColor() const { return textColor_; }
    bool WepLock() const { return wepLock_; }
    bool BackUp() const { return backUp_; }
    QString GamePath() const { return gamePath_; }
    int WarnSave() const { return warnSave_; }
    bool SndPlayer() const { return sndPlayer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // frmPrefsLayout.cpp
    void BuildControls();

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void chkBackup_Click();
    void chkLock_Click();
    void chkSnd_Click();
    void chkWA_Click();
    // A box's click: records whether it is ticked, then ChkModify.
    void RecordBox(const char* handler, const QCheckBox* box, bool& value);
    void optSave_Click(int index);
    void cmd_Click(int index);
    void cmdColor_Click(int index);
    void cmdChg_Click();
    void ChkModify();
    int CountDifferences() const;
    void ShowSampleColors();

    AppContext& ctx_;

    bool loading_ = false;
    bool unloaded_ = false;
    int openedWarnSave_ = 0;

    bool changed_ = false;
    bool winAss_ = false;
    ColorRef bgColor_ = 0;
    ColorRef textColor_ = 0;
    bool wepLock_ = false;
    bool backUp_ = false;
    QString gamePath_;
    int warnSave_ = 0;
    bool sndPlayer_ = false;
    // The sample line's colours, as last shown.
    ColorRef sampleFore_ = 0;
    ColorRef sampleBack_ = 0;

    std::array<QRadioButton*, 3> optSave{};
    QButtonGroup* optSaveGroup = nullptr;
    QCheckBox* chkSnd = nullptr;
    QCheckBox* chkWA = nullptr;
    QCheckBox* chkLock = nullptr;
    QCheckBox* chkBackup = nullptr;
    std::array<QPushButton*, 2> cmd{};
    QPushButton* cmdChg = nullptr;
    QLabel* lblPath = nullptr;
    std::array<QPushButton*, 2> cmdColor{};
    QLabel* lblColor = nullptr;
    QLabel* stBarPanel = nullptr;
};
