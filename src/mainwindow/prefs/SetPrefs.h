#pragma once
// The Tools menu's "ZEV Preferences": SetPrefs hands the main window's preferences to a
// fresh frmPrefs, shows it modally and, when it is applied, carries every preference into
// the AppContext and the settings (the colours only into the context: the shut-down
// stores them). The main window's part comes in as hooks. A failure is logged under
// "SetPrefs" and the steps after it are not carried out.
#include <QString>
#include <functional>

struct AppContext;
class DesktopTools;
class QWidget;
class frmPrefs;

struct PrefsHooks {
    // The main window: the dialog's parent; recoloured and locked here.
    QWidget* window = nullptr;
    // Reloads the mission folder and shows the current mission.
    std::function<void()> Start;
    // Asked before applied preferences reload the folder (the save rule); false cancels.
    std::function<bool()> KeepOrDropEdits;
    // Unloads the main window, which ends the program (a game folder without skins).
    std::function<void()> EndProgram;
    // Shows the dialog modally until it closes; exec() when empty.
    std::function<void(frmPrefs&)> ShowModal;
    // Tells the desktop the association changed; the installed tools when null.
    DesktopTools* tools = nullptr;
    // The executable the association opens; this program when empty.
    QString programPath;
    // Where the desktop entry and MIME package go; the user's data folder when empty.
    QString dataHome;
};

void SetPrefs(AppContext& ctx, const PrefsHooks& hooks);

// Enables or disables the weapons list cboWeap, the mission time dtMission, the delayed
// start txtDStart and its up-down udDStart among window's controls.
void EnableWeaponsTime(QWidget* window, bool enabled);
