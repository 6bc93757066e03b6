#pragma once
// The main window's menu bar: "File" with "Exit", "Tools" with the folder-wide commands and
// the preferences, "Help" with the help pages, the about box and the update check. It owns
// the menus and their items (objectNames mnuFile, mnuExit, mnuTool, mnuTools_0 ...,
// mnuHelp, mnuH_0 ... by the positions below) and runs the Help commands itself. The File
// and Tools commands belong to the window, which applies the save rule and loads the
// folder: those items are signals.
#include <QObject>
#include <array>

#include "mainwindow/menus/UpdateCheck.h"

struct AppContext;
class QAction;
class QMenu;
class QMenuBar;

class MainMenus : public QObject {
    Q_OBJECT
public:
    enum ToolsItem {
        kSkinManager,
        kRenameAll,
        kConvertFolder,
        kCopyFrom,
        kToolsSeparator,
        kPreferences
    };
    enum HelpItem { kContents, kAbout, kCheckForUpdates };

    // Fills bar, which stays the window's.
    MainMenus(AppContext& ctx, QMenuBar* bar, QObject* parent = nullptr);

    // The update check fetches through fetch; over the network when none was set.
    void SetVersionFetch(VersionFetch fetch) { versionFetch_ = std::move(fetch); }
    void HelpContents();
    void About();
    void CheckForUpdatesCommand();

signals:
    void exitRequested();
    void skinManagerRequested();
    void renameAllRequested();
    void convertFolderRequested();
    void copyFromRequested();
    void preferencesRequested();

private:
    AppContext& ctx_;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuTool = nullptr;
    std::array<QAction*, 6> mnuTools{};
    QMenu* mnuHelp = nullptr;
    std::array<QAction*, 3> mnuH{};
    VersionFetch versionFetch_;
};
