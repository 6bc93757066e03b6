#pragma once
// The main window frmZEV: the mission list with its four buttons, the mission panel, the
// flights pane (flight list, flight panel, plane frames) and the status bar. It lives
// from the start to the end of the program and works on the AppContext it is given; it
// owns nothing but its controls and the single-instance lock.
//
// The window is split by concern: Layout.cpp (controls), StartUp.cpp (start-up and
// shut-down), MissionList.cpp (folder load, list and save rule), Buttons.cpp (the four
// buttons), MissionPanel.cpp (ShowMission, InitForm), PanelHandlers.cpp (the panel's
// editing handlers), MissionSound.cpp (the briefing sound), CoreCalls.cpp (the calls
// into the mission documents and the reference tables), MissionPopup*.cpp (the mission
// pop-up's commands and the secondary windows they and the panel open).
#include <QMainWindow>
#include <array>
#include <memory>

#include "mainwindow/menus/UpdateCheck.h"

struct AppContext;
struct MissionRecord;
class FlightsPane;
class QAction;
class MissionPanel;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class SingleInstance;

class frmZEV : public QMainWindow {
    Q_OBJECT
public:
    // How the start-up ended: Run shows the window; EndQuietly ends the program at once
    // (another instance runs); Unloaded ends it after the shut-down has run.
    enum class StartResult { Run, EndQuietly, Unloaded };

    explicit frmZEV(AppContext& ctx, QWidget* parent = nullptr);
    ~frmZEV() override;

    // The start-up sequence; args are the command-line arguments after the program name.
    StartResult LoadForm(const QStringList& args);

    // Game folder: true when folder holds a file matching "il2*.*".
    static bool IsGamePath(const QString& folder);
    // Accepts path when "conf.ini" stands beside the game's files, else asks for the game
    // folder; path becomes the accepted folder or "".
    void LocateGamePath(QString& path);

    // Folder load and mission list.
    void Start();
    void LoadMissionList();
    // The four buttons under the mission list, by their index in cmd (objectNames cmd_0
    // to cmd_3); "Minimize" minimizes the window.
    enum MissionButton { kDirectory, kExit, kMinimize, kUpdate };
    void DirectoryCommand();
    void ExitCommand();

    // The shown mission on screen; the window emptied.
    void ShowMission();
    void InitForm();

    FlightsPane* Flights() const { return flights_; }

    // Menus.cpp, ToolsMenu.cpp, HelpMenu.cpp: "File" > "Exit", the Tools menu and the
    // Help menu, each item connected to its command (objectNames mnuTools_0 ... and
    // mnuH_0 ... by the positions below). The update check fetches through fetch; over
    // the network when none was set.
    enum ToolsItem { kSkinManager, kRenameAll, kConvertFolder, kCopyFrom, kToolsSeparator, kPreferences };
    enum HelpItem { kContents, kAbout, kCheckForUpdates };
    void mnuExit_Click();
    void Preferences();
    void HelpContents();
    void About();
    void CheckForUpdatesCommand();
    void SetVersionFetch(VersionFetch fetch);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;  // MissionPopup.cpp: first activation

private:
    // Layout.cpp
    void BuildControls();
    QWidget* BuildMissionListArea();
    void BuildStatusBar();
    void BuildMissionPopup();
    void BuildMenus();  // Menus.cpp

    // StartUp.cpp
    void ReadStartSettings();
    void TellSettingsSetAside();
    bool FindGameFolder();
    void ShutDown();

    // MissionList.cpp
    bool ApplySaveRule();
    bool KeepOrDropEdits();
    void lstMission_KeyUp();
    void lstMission_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void EmptyFolder();
    void RestoreFromSnapshot();
    bool HasCurrentMission() const;
    // The shown mission; only while HasCurrentMission().
    const MissionRecord& CurrentMission() const;

    // CoreCalls.cpp: the mission documents and reference tables the window uses.
    bool LoadTables();
    bool ListMissionFiles();
    void MakeMissionRecords();
    void ReadCurrentMission();
    static QString ReadOnlyText(const MissionRecord& mission);
    void ShowReadOnlyState();
    bool SaveChanges();

    // Buttons.cpp
    bool UpdateCommand();
    void ShowUpdateState(bool enabled);
    QString AskFolder(const QString& title, bool allowNewUI, const QString& start);

    // ToolsMenu.cpp
    void SkinManager();
    void RenameAll();
    void ConvertMissionFolder();
    void CopyFrom();
public:
    // The mission pop-up's items by their index in mnuMissionPop (objectNames
    // mnuMissionPop_0 ...), and the "Rename" sub-menu's in mnuCase.
    enum MissionPopItem { kBriefing, kTextEditor, kSpawnPoints, kSoundFile, kPopSeparator, kSaveAs, kDelete, kMove, kRename };
    enum class RenameCase { Manual, Proper, Lower, Upper };
private:

    // MissionPopup.cpp, MissionPopupSound.cpp, MissionPopupFiles.cpp: the mission pop-up's
    // commands and the stationary-aircraft button. Each command works on the shown mission
    // and does nothing when the folder holds none; a folder load follows those that
    // changed files (Reload).
    enum class PopupEnd { Done, Reload, Abort };
    void RunMissionCommand(PopupEnd (frmZEV::*command)());
    void RenameMission(RenameCase how);
    QString CurrentMissionPath() const;
    PopupEnd EditMissionBrief();
    PopupEnd OpenInTextEditor();
    PopupEnd EditSpawnPoints();
    PopupEnd AddSoundFile();
    PopupEnd SaveMissionAs();
    PopupEnd DeleteMission();
    PopupEnd MoveMission();
    void ShowRenamedMission(const QString& newBaseName);

    AppContext& ctx_;
    std::unique_ptr<SingleInstance> instance_;
    bool shutDown_ = false;

    QListWidget* lstMission = nullptr;
    std::array<QPushButton*, 4> cmd{};
    MissionPanel* panel_ = nullptr;
    std::array<QLabel*, 2> staPanel{};
    QMenu* mnuMisPop = nullptr;
    std::array<QAction*, 9> mnuMissionPop{};
    std::array<QAction*, 4> mnuCase{};
    FlightsPane* flights_ = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuTool = nullptr;
    std::array<QAction*, 6> mnuTools{};
    QMenu* mnuHelp = nullptr;
    std::array<QAction*, 3> mnuH{};
    VersionFetch versionFetch_;
};
