// The menu bar of the main window: "File" with "Exit", "Tools" with the folder-wide
// commands and the preferences, "Help" with the help pages, the about box and the update
// check. The commands themselves are in ToolsMenu.cpp and HelpMenu.cpp.
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/frmZEV.h"

void frmZEV::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");

    mnuFile = bar->addMenu("File");
    mnuFile->setObjectName("mnuFile");
    mnuExit = mnuFile->addAction("Exit");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, &frmZEV::mnuExit_Click);

    mnuTool = bar->addMenu("Tools");
    mnuTool->setObjectName("mnuTool");
    const char* tools[] = {"Skin Manager", "Rename All", "Convert Mission Folder",
                           "Copy From", "-", "ZEV Preferences"};
    for (int i = 0; i < int(mnuTools.size()); ++i) {
        mnuTools[i] = i == kToolsSeparator ? mnuTool->addSeparator() : mnuTool->addAction(tools[i]);
        mnuTools[i]->setObjectName(QString("mnuTools_%1").arg(i));
    }
    connect(mnuTools[kSkinManager], &QAction::triggered, this, &frmZEV::SkinManager);
    connect(mnuTools[kRenameAll], &QAction::triggered, this, &frmZEV::RenameAll);
    connect(mnuTools[kConvertFolder], &QAction::triggered, this, &frmZEV::ConvertMissionFolder);
    connect(mnuTools[kCopyFrom], &QAction::triggered, this, &frmZEV::CopyFrom);
    connect(mnuTools[kPreferences], &QAction::triggered, this, &frmZEV::Preferences);

    mnuHelp = bar->addMenu("Help");
    mnuHelp->setObjectName("mnuHelp");
    const char* help[] = {"Contents", "About", "Check for Updates"};
    for (int i = 0; i < int(mnuH.size()); ++i) {
        mnuH[i] = mnuHelp->addAction(help[i]);
        mnuH[i]->setObjectName(QString("mnuH_%1").arg(i));
    }
    connect(mnuH[kContents], &QAction::triggered, this, &frmZEV::HelpContents);
    connect(mnuH[kAbout], &QAction::triggered, this, &frmZEV::About);
    connect(mnuH[kCheckForUpdates], &QAction::triggered, this, &frmZEV::CheckForUpdatesCommand);
}

// Ends the program without the save question of the "Exit" button.
// The same question as the "Exit" button: unsaved edits are never dropped unasked.
void frmZEV::mnuExit_Click() { ExitCommand(); }
