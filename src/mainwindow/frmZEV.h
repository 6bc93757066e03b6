#pragma once
// The main window frmZEV assembles its parts, each owning its controls: the mission list
// with its four buttons and the mission pop-up (MissionList), the mission panel
// (MissionPanel), the flights pane (FlightsPane) and the menu bar (MainMenus); the
// pop-up's commands are MissionPopupCommands. It keeps the start-up and shut-down, the
// folder load, the save rule, the commands of the buttons, "File" and "Tools", and the
// status bar. It lives from the start to
// the end of the program and works on the AppContext it is given; it owns nothing but its
// parts and the single-instance lock.
//
// Its files: frmZEV.cpp (assembly), StartUp.cpp (start-up and shut-down), FolderLoad.cpp
// (folder load, shown mission and save rule), Buttons.cpp (the buttons' commands and
// "Exit"), CoreCalls.cpp (the calls into the mission documents and the reference tables),
// ToolsMenu.cpp (the Tools menu's commands).
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

#include "mainwindow/menus/UpdateCheck.h"

struct AppContext;
struct MissionRecord;
class FlightsPane;
class MainMenus;
class MissionList;
class MissionPanel;
class MissionPopupCommands;
class QLabel;
class QSessionManager;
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

    // Loads the mission folder and shows its current mission; ShowMission brings the
    // document's current mission on screen.
    void Start();
    void ShowMission();

    // "Directory" and "Exit" under the mission list. "Exit" closes the window, which asks
    // the save question first (EndAllowed), as every way out does.
    void DirectoryCommand();
    void ExitCommand();

    FlightsPane* Flights() const { return flights_; }

    // "File" > "Exit" and "Tools" > "ZEV Preferences". The update check of the Help menu
    // fetches through fetch; over the network when none was set.
    void mnuExit_Click();
    void Preferences();
    void SetVersionFetch(VersionFetch fetch);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;  // the first activation

private:
    // frmZEV.cpp
    void BuildControls();
    void CommitSession(QSessionManager& manager);
    void ConnectParts();
    void BuildStatusBar();

    // StartUp.cpp
    void ReadStartSettings();
    void TellSettingsSetAside();
    void TellSettingsNotSaved(const QString& reason);
    bool FindGameFolder();
    void ShutDown();

    // FolderLoad.cpp
    void EmptyFolder();
    // Empties the window and fills its fixed lists.
    void InitForm();
    bool ApplySaveRule(bool* saveFailed = nullptr);
    bool KeepOrDropEdits(bool* saveFailed = nullptr);
    void RestoreFromSnapshot();
    bool HasCurrentMission() const;
    // The shown mission; only while HasCurrentMission().
    const MissionRecord& CurrentMission() const;

    // CoreCalls.cpp: the mission documents and reference tables the window uses.
    bool LoadTables();
    bool ListMissionFiles();
    void TellUnlistedFiles();
    void MakeMissionRecords();
    void ReadCurrentMission();
    static QString ReadOnlyText(const MissionRecord& mission);
    void ShowReadOnlyState();
    bool SaveChanges();

    // Buttons.cpp
    bool UpdateCommand();
    bool EndAllowed();
    // A number typed into a box of the window and not yet entered (no Enter, focus still
    // there). Every way out takes it first, as if the user had finished typing: false
    // when it was refused, its message shown; the way out then stops.
    bool HasTypedValue() const;
    bool TakeTypedValue();
    QString AskFolder(const QString& title, bool allowNewUI, const QString& start);

    // ToolsMenu.cpp
    void SkinManager();
    void RenameAll();
    void ConvertMissionFolder();
    void CopyFrom();

    AppContext& ctx_;
    std::unique_ptr<SingleInstance> instance_;
    bool shutDown_ = false;

    MissionList* list_ = nullptr;
    MissionPanel* panel_ = nullptr;
    MissionPopupCommands* commands_ = nullptr;
    FlightsPane* flights_ = nullptr;
    std::array<QLabel*, 2> staPanel{};
    MainMenus* menus_ = nullptr;
};
