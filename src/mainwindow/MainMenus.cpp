// The menu bar of the main window, and the Help menu's commands: "Contents" opens the
// program's help pages, "About" names the program and its version, "Check for Updates"
// asks the update server for the latest version.
#include "mainwindow/MainMenus.h"

#include <QMenu>
#include <QMenuBar>

#include "app/AppContext.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/FileHelpers.h"
#include "services/SystemHelpers.h"
#include "services/gui/ControlNames.h"

// Builds the File, Tools and Help menus. File and Tools entries only emit signals for the owner to
// handle, while the three Help entries are handled by this object itself.
MainMenus::MainMenus(AppContext& ctx, QMenuBar* bar, QObject* parent) : QObject(parent), ctx_(ctx) {
    bar->setObjectName("menuBar");

    mnuFile = bar->addMenu("File");
    mnuFile->setObjectName("mnuFile");
    mnuExit = mnuFile->addAction("Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &MainMenus::exitRequested);

    mnuTool = bar->addMenu("Tools");
    mnuTool->setObjectName("mnuTool");
    const char* tools[] = {"Skin Manager", "Rename All", "Convert Mission Folder",
                           "Copy From",    "-",          "ZEV Preferences"};
    // The loop runs to mnuTools.size(), so tools must hold at least that many captions; the slot
    // at kToolsSeparator becomes a separator whatever its caption is.
    for (int i = 0; i < int(mnuTools.size()); ++i) {
        mnuTools[i] = i == kToolsSeparator ? mnuTool->addSeparator() : mnuTool->addAction(tools[i]);
        mnuTools[i]->setObjectName(Indexed("mnuTools", i));
    }
    connect(mnuTools[kSkinManager], &QAction::triggered, this, &MainMenus::skinManagerRequested);
    connect(mnuTools[kRenameAll], &QAction::triggered, this, &MainMenus::renameAllRequested);
    connect(mnuTools[kConvertFolder], &QAction::triggered, this,
            &MainMenus::convertFolderRequested);
    connect(mnuTools[kCopyFrom], &QAction::triggered, this, &MainMenus::copyFromRequested);
    connect(mnuTools[kPreferences], &QAction::triggered, this, &MainMenus::preferencesRequested);

    mnuHelp = bar->addMenu("Help");
    mnuHelp->setObjectName("mnuHelp");
    const char* help[] = {"Contents", "About", "Check for Updates"};
    // The loop runs to mnuH.size(), so help must have a caption for each slot, in the order of
    // kContents, kAbout and kCheckForUpdates.
    for (int i = 0; i < int(mnuH.size()); ++i) {
        mnuH[i] = mnuHelp->addAction(help[i]);
        mnuH[i]->setObjectName(Indexed("mnuH", i));
    }
    connect(mnuH[kContents], &QAction::triggered, this, &MainMenus::HelpContents);
    connect(mnuH[kAbout], &QAction::triggered, this, &MainMenus::About);
    connect(mnuH[kCheckForUpdates], &QAction::triggered, this, &MainMenus::CheckForUpdatesCommand);
}

// The launcher finds our pages for the help file's name.
void MainMenus::HelpContents() {
    const AppServices& s = ctx_.services;
    // The help file's name is joined to the application folder, not to the mission or game folder.
    ShowHelpFile(JoinName(s.paths.AppFolder, "ZEV.HLP"), s.launcher, s.prompts);
}

void MainMenus::About() {
    ctx_.services.prompts.MsgBox(QString(kAppTitle) + "\n Version  - " + VersionText(),
                                 MsgButtons::OK, MsgIcon::Information, kAppTitle);
}

void MainMenus::CheckForUpdatesCommand() {
    AppServices& s = ctx_.services;
    // When versionFetch_ is empty, the version is fetched over the network; a fetch set in
    // versionFetch_ takes its place, so the check can run without a network.
    CheckForUpdates(
        s.prompts, s.launcher, s.settings,
        versionFetch_ ? versionFetch_ : [](const QUrl& url) { return FetchOverNetwork(url); });
}
