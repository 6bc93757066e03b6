// The Help menu: "Contents" opens the program's help pages, "About" names the program
// and its version, "Check for Updates" asks the update server for the latest version.
#include "mainwindow/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "mainwindow/menus/UpdateCheck.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/FileHelpers.h"
#include "services/SystemHelpers.h"

void frmZEV::mnuH_Click(int index) {
    AppServices& s = ctx_.services;
    switch (index) {
        case 0:  // Contents: the launcher finds our pages for the help file's name
            ShowHelpFile(JoinPath(s.paths.AppFolder, "ZEV.HLP"), s.launcher, s.prompts);
            break;
        case 1:  // About
            s.prompts.MsgBox(QString(kAppTitle) + "\n Version  - " + VersionText(), MsgButtons::OK,
                             MsgIcon::Information, kAppTitle);
            break;
        case 2:  // Check for Updates
            CheckForUpdates(s.prompts, s.launcher, s.settings,
                            versionFetch_ ? versionFetch_
                                          : [](const QUrl& url) { return FetchOverNetwork(url); });
            break;
        default:
            break;
    }
}

void frmZEV::SetVersionFetch(VersionFetch fetch) { versionFetch_ = std::move(fetch); }
