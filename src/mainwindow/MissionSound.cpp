// The briefing sound of the shown mission. The sound must lie inside the game folder (the
// mission names it relative to it); a ".wav" plays in-process unless the user asked for
// the desktop's player, other sound files always open with the desktop's handler.
#include <QDir>
#include <QFileInfo>

#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "platform/Launcher.h"
#include "platform/PathGuard.h"
#include "services/SystemHelpers.h"

void frmZEV::PlayMissionSound(const QString& path, bool stop) {
    Launcher& launcher = ctx_.services.launcher;
    if (stop) {
        launcher.StopSound();
        return;
    }
    if (!PathInsideFolder(path, ctx_.GamePath) || !QFileInfo(path).isFile()) return;
    const bool wav = QFileInfo(path).suffix().compare("wav", Qt::CaseInsensitive) == 0;
    if (ctx_.ShellSoundPlayer || !wav)
        PlayWithDesktop(path, launcher, ctx_.services.prompts);
    else
        launcher.PlaySound(path);
}
