// The Help menu: "Contents" opens the program's help pages, "About" names the program
// and its version, "Check for Updates" asks the update server for the latest version.
#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "mainwindow/menus/UpdateCheck.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/FileHelpers.h"
#include "services/SystemHelpers.h"

// The launcher finds our pages for the help file's name.
void frmZEV::HelpContents() {
    const AppServices& s = ctx_.services;
    ShowHelpFile(JoinPath(s.paths.AppFolder, "ZEV.HLP"), s.launcher, s.prompts);
}

void frmZEV::About() {
    ctx_.services.prompts.MsgBox(QString(kAppTitle) + "\n Version  - " + VersionText(), MsgButtons::OK,
                                 MsgIcon::Information, kAppTitle);
}

void frmZEV::CheckForUpdatesCommand() {
    AppServices& s = ctx_.services;
    CheckForUpdates(s.prompts, s.launcher, s.settings,
                    versionFetch_ ? versionFetch_ : [](const QUrl& url) { return FetchOverNetwork(url); });
}

void frmZEV::SetVersionFetch(VersionFetch fetch) { versionFetch_ = std::move(fetch); }
