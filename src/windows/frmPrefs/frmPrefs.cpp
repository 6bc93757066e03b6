/*
 * Handlers of the preferences dialog. Each control's handler stores the user's choice in a member
 * and then calls ChkModify, which counts differences from the stored settings and the context's
 * values to enable or disable Apply (cmd[1]). Form_Load runs once at construction, Form_Activate
 * on every show, and Form_Unload once on closing. Handler bodies run inside Guarded, so a thrown
 * std::exception is logged and the dialog stays open.
 */
#include "windows/frmPrefs/frmPrefs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "app/AppContext.h"
#include "services/Associations.h"
#include "services/FileHelpers.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/Colors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "windows/frmPrefs/PrefsChecks.h"

namespace {
// 7380 twips at 15 twips per pixel gives 492 pixels; Form_Load keeps the hinted width and forces
// this height.
constexpr int kPrefsHeight = 492;  // 7380 twips
const QString kSampleLine = "Test Line ...................................";

// Runs one handler; a failure is logged under the handler's name and the dialog goes on.
template <typename Body>
void Guarded(const AppContext& ctx, const char* handler, Body body) {
    // Only std::exception is caught; anything else thrown leaves the handler.
    try {
        body();
    } catch (const std::exception& e) {
        ctx.services.log.LogError(QString::fromLocal8Bit(e.what()), QString("frmPrefs.") + handler);
    }
}
}  // namespace

// BuildControls must come first, because Form_Load writes to lblPath, lblColor and cmd[1].
frmPrefs::frmPrefs(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    BuildControls();
    Form_Load();
}

// The setters rely on toggled: ticking a box runs its chk*_Click, which records the value.
// SetBackUp(false) on a fresh dialog emits nothing, but backUp_ is already false.
void frmPrefs::SetSndPlayer(bool on) { chkSnd->setChecked(on); }
void frmPrefs::SetWinAss(bool on) { chkWA->setChecked(on); }
void frmPrefs::SetWepLock(bool on) { chkLock->setChecked(on); }
void frmPrefs::SetBackUp(bool on) { chkBackup->setChecked(on); }

// The baseline for the save rule is taken only while hidden; the radio buttons themselves are set
// in Form_Activate.
void frmPrefs::SetWarnSave(int rule) {
    warnSave_ = rule;
    if (!isVisible()) openedWarnSave_ = rule;
}

void frmPrefs::Form_Load() {
    // loading_ stays true until Form_Activate, so ChkModify calls caused by the setters keep Apply
    // off.
    loading_ = true;
    RestoreFormPosition(*this, ctx_.services.settings);
    setWindowTitle(kAppTitleForAssociation);
    gamePath_ = ctx_.GamePath;
    lblPath->setText(gamePath_);
    lblColor->setText(QStringList{kSampleLine, kSampleLine, kSampleLine, kSampleLine}.join('\n'));
    bgColor_ = ctx_.UserBackColor;
    textColor_ = ctx_.UserForeColor;
    ShowSampleColors();
    // Apply starts disabled; only ChkModify turns it on, after the dialog has shown.
    cmd[1]->setEnabled(false);
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    resize(sizeHint().width(), kPrefsHeight);
}

void frmPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPrefs::Form_Activate() {
    // Runs after each show, so a rule set through SetWarnSave before showing is what the buttons
    // reflect.
    Guarded(ctx_, "Form_Activate", [this] {
        // With no rule in range no option may stay selected.
        optSaveGroup->setExclusive(false);
        for (int i = 0; i < 3; ++i) optSave[i]->setChecked(warnSave_ == i);
        optSaveGroup->setExclusive(true);
    });
    // Cleared only after the options are set, so their own toggles cannot enable Apply.
    loading_ = false;
}

// Every close path ends here, since the close box and Escape go through reject, which calls done.
void frmPrefs::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmPrefs::Form_Unload() {
    // The position is saved once, even if done is reached twice.
    if (unloaded_) return;
    unloaded_ = true;
    Guarded(ctx_, "Form_Unload", [this] { SaveFormPosition(*this, ctx_.services.settings); });
}

void frmPrefs::chkBackup_Click() { RecordBox("chkBackup_Click", chkBackup, backUp_); }
void frmPrefs::chkLock_Click() { RecordBox("chkLock_Click", chkLock, wepLock_); }
void frmPrefs::chkSnd_Click() { RecordBox("chkSnd_Click", chkSnd, sndPlayer_); }
void frmPrefs::chkWA_Click() { RecordBox("chkWA_Click", chkWA, winAss_); }

void frmPrefs::RecordBox(const char* handler, const QCheckBox* box, bool& value) {
    Guarded(ctx_, handler, [box, &value] { value = box->isChecked(); });
    ChkModify();
}

// Toggles while hidden are ignored, so warnSave_ changes only through SetWarnSave or a click on
// the shown dialog.
void frmPrefs::optSave_Click(int index) {
    if (!isVisible()) return;
    warnSave_ = index;
    ChkModify();
}

// Index 1 is Apply (changed_ true, Accepted) and index 0 is Cancel (changed_ false, Rejected).
// Cancel therefore also drops a folder accepted earlier.
void frmPrefs::cmd_Click(int index) {
    Guarded(ctx_, "cmd_Click", [this, index] { changed_ = index == 1; });
    done(index == 1 ? Accepted : Rejected);
}

void frmPrefs::cmdColor_Click(int index) {
    Guarded(ctx_, "cmdColor_Click", [this, index] {
        DialogService* dialogs = ctx_.services.dialogs;
        // Without a dialog service the colours stay as they are, but the sample and Apply state
        // are still refreshed below.
        if (!dialogs) return;
        if (index == 0)
            textColor_ = dialogs->ColorDialog(textColor_);
        else
            bgColor_ = dialogs->ColorDialog(bgColor_);
    });
    ShowSampleColors();
    ChkModify();
}

// The sample colours recorded here are what CountDifferences compares with the context's colours.
void frmPrefs::ShowSampleColors() {
    sampleFore_ = textColor_;
    sampleBack_ = bgColor_;
    QPalette palette = lblColor->palette();
    palette.setColor(QPalette::WindowText, ColorFromRef(sampleFore_));
    palette.setColor(QPalette::Window, ColorFromRef(sampleBack_));
    lblColor->setPalette(palette);
}

// A cancelled pick restores the old path and clears changed_. A pick with no skins folder at or
// above it is logged, and the dialog closes rejected with the old path. Otherwise the found folder
// is taken: choosing ".../Game/Missions" when ".../Game" holds PaintSchemes/Skins gives
// ".../Game".
void frmPrefs::cmdChg_Click() {
    bool close = false;
    Guarded(ctx_, "cmdChg_Click", [this, &close] {
        const QString old = gamePath_;
        DialogService* dialogs = ctx_.services.dialogs;
        const QString chosen =
            dialogs ? dialogs->FolderDialog("Please select where IL2 is installed", true, gamePath_)
                    : QString();
        if (chosen.isEmpty()) {
            gamePath_ = old;
            changed_ = false;
            lblPath->setText(gamePath_);
            return;
        }
        const QString found = FindGameFolderUp(chosen);
        if (found.isEmpty()) {
            ctx_.services.log.LogError(JoinGamePath(chosen, "PaintSchemes/Skins"),
                                       "Does not exist! ZEV will not run!");
            gamePath_ = old;
            close = true;
            return;
        }
        gamePath_ = found;
        changed_ = true;
        lblPath->setText(gamePath_);
    });
    // done is called only after Guarded returns, so the dialog closes outside the guarded body.
    if (close)
        done(Rejected);
    else
        ChkModify();
}

// Sums up to eight yes/no differences. For example, opening with rule 2 and picking rule 0 adds 1
// through sel != openedWarnSave_.
int frmPrefs::CountDifferences() const {
    const Settings& settings = ctx_.services.settings;
    const int checked = optSaveGroup->checkedId();
    // No option checked (checkedId -1) counts as rule 0.
    const int sel = checked < 0 ? 0 : checked;
    const bool associated = IsAssociated(settings);
    // A stored value that is no Boolean counts as a difference.
    auto differs = [&](const char* name, const char* defaultText, bool chosen) {
        const std::optional<bool> stored = StoredBool(settings, name, defaultText);
        return !stored || *stored != chosen;
    };
    // A missing "Backup" setting reads as "True"; missing lock and sound settings read as "False".
    return int(differs("Backup", "True", backUp_)) + int(ctx_.GamePath != gamePath_) +
           int(sampleFore_ != ctx_.UserForeColor) + int(sampleBack_ != ctx_.UserBackColor) +
           int(differs("ZEVLockWT", "False", wepLock_)) +
           int(differs("ZEVSndPlayer", "False", sndPlayer_)) + int(winAss_ != associated) +
           int(sel != openedWarnSave_);
}

void frmPrefs::ChkModify() {
    // While loading, Apply is forced off whatever the choices are.
    if (loading_) {
        cmd[1]->setEnabled(false);
        return;
    }
    int count = 1;  // a failed count leaves "Apply" on, so nothing chosen is lost
    Guarded(ctx_, "ChkModify", [this, &count] { count = CountDifferences(); });
    cmd[1]->setEnabled(count != 0);
}
