/*
 * Seeds the preferences dialog from the AppContext and runs it modally. When the user changed
 * something and the edits may be dropped, it copies the dialog's values into the context and the
 * settings. ApplyPrefs takes the steps in a fixed order: colours, file association, weapons lock,
 * sound player, save warning, backup and game path. It then reloads the skins from the new game
 * path and restarts the folder through the hooks. EnableWeaponsTime greys out the weapons and time
 * controls while the lock is on.
 */
#include "mainwindow/prefs/SetPrefs.h"

#include <QCoreApplication>
#include <QWidget>
#include <exception>

#include "app/AppContext.h"
#include "platform/DesktopTools.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/Associations.h"
#include "services/DesktopEntry.h"
#include "services/gui/ApplyColors.h"
#include "services/reference/PaintSchemes.h"
#include "windows/frmPrefs/frmPrefs.h"

namespace {
void ApplyPrefs(AppContext& ctx, const PrefsHooks& hooks, const frmPrefs& dlg) {
    Settings& settings = ctx.services.settings;

    if (ctx.UserForeColor != dlg.TextColor() || ctx.UserBackColor != dlg.BGColor()) {
        ctx.UserForeColor = dlg.TextColor();
        ctx.UserBackColor = dlg.BGColor();
        ApplyColors(hooks.window, ctx.UserForeColor, ctx.UserBackColor);
    }

    // The association is touched only when the choice changed. ctx.AssociationOn follows the
    // dialog only when registering or removing succeeded, so after a failure it still describes
    // the desktop as it was.
    if (dlg.WinAss() != ctx.AssociationOn) {
        // These installed tools are used only when hooks.tools is null; env holds a reference to
        // this local, which lives until the block ends.
        SystemDesktopTools systemTools;
        const AssociationEnv env{
            settings, ctx.services.log, hooks.tools ? *hooks.tools : systemTools,
            hooks.programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                        : hooks.programPath,
            hooks.dataHome.isEmpty() ? UserDataHome() : hooks.dataHome};
        const QString failure = dlg.WinAss() ? RegisterAssociations(env) : RemoveAssociations(env);
        if (failure.isEmpty())
            ctx.AssociationOn = dlg.WinAss();
        else
            ctx.services.prompts.MsgBox(
                (dlg.WinAss()
                     ? "The mission files could not be associated with ZEV:\n"
                     : "The association of the mission files with ZEV could not be removed:\n") +
                    failure + "\n\nThe association stays as it was.",
                MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    }

    if (dlg.WepLock() != ctx.LockWeaponsTime) {
        ctx.LockWeaponsTime = dlg.WepLock();
        settings.Save("ZEVLockWT", BoolToText(ctx.LockWeaponsTime));
        // The controls are enabled when the lock is off and disabled when it is on.
        EnableWeaponsTime(hooks.window, !ctx.LockWeaponsTime);
    }

    if (dlg.SndPlayer() != ctx.ShellSoundPlayer) {
        ctx.ShellSoundPlayer = dlg.SndPlayer();
        settings.Save("ZEVSndPlayer", BoolToText(ctx.ShellSoundPlayer));
    }

    settings.Save("ZEVSaveWarn", QString::number(dlg.WarnSave()));
    ctx.SaveWarn = dlg.WarnSave();

    ctx.BackupOn = dlg.BackUp();
    settings.Save("Backup", BoolToText(ctx.BackupOn));

    ctx.GamePath = dlg.GamePath();
    settings.Save("GamePath", ctx.GamePath);

    // What the listings leave out is told by the folder load that follows.
    LoadPilotSkins(ctx.PilotSkinFiles, ctx.GamePath, &ctx.LeftOut);
    // The skins are read from the game path just saved. When that game folder has no skins the
    // program ends, and Start is not called.
    if (LoadPlaneSkins(ctx.tables, ctx.GamePath, ctx.services.log, ctx.services.prompts, settings,
                       &ctx.LeftOut) == LoadResult::EndProgram) {
        if (hooks.EndProgram) hooks.EndProgram();
        return;
    }
    if (hooks.Start) hooks.Start();
}
}  // namespace

void SetPrefs(AppContext& ctx, const PrefsHooks& hooks) {
    try {
        frmPrefs dlg(ctx, hooks.window);
        dlg.SetSndPlayer(ctx.ShellSoundPlayer);
        dlg.SetWinAss(ctx.AssociationOn);
        dlg.SetWepLock(ctx.LockWeaponsTime);
        dlg.SetBackUp(ctx.BackupOn);
        dlg.SetWarnSave(ctx.SaveWarn);

        if (hooks.ShowModal)
            hooks.ShowModal(dlg);
        else
            dlg.exec();

        // Nothing is applied when the dialog reports no change, or when KeepOrDropEdits is set and
        // answers false.
        if (dlg.Changed() && (!hooks.KeepOrDropEdits || hooks.KeepOrDropEdits()))
            ApplyPrefs(ctx, hooks, dlg);
    } catch (const std::exception& e) {
        ctx.services.log.LogError(QString::fromLocal8Bit(e.what()), "SetPrefs");
    }
}

void EnableWeaponsTime(QWidget* window, bool enabled) {
    // Without a window nothing happens, and a control not found under its name is skipped.
    if (!window) return;
    for (const char* name : {"cboWeap", "dtMission", "txtDStart", "udDStart"})
        if (auto* control = window->findChild<QWidget*>(name)) control->setEnabled(enabled);
}
