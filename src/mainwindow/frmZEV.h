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
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimeEdit;
class SingleInstance;
namespace flights {
class UpDown;
}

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
    // The four buttons: 0 "Directory", 1 "Exit", 2 "Minimize", 3 "Update".
    void cmd_Click(int index);

    // Mission panel.
    void ShowMission();
    void InitForm();
    void PlayMissionSound(const QString& path, bool stop);

    FlightsPane* Flights() const { return flights_; }

    // Menus.cpp, ToolsMenu.cpp, HelpMenu.cpp: "File" > "Exit", the Tools menu (0 "Skin
    // Manager" ... 5 "ZEV Preferences") and the Help menu (0 "Contents", 1 "About",
    // 2 "Check for Updates"). The update check fetches through fetch; over the network
    // when none was set.
    void mnuExit_Click();
    void mnuTools_Click(int index);
    void mnuH_Click(int index);
    void SetVersionFetch(VersionFetch fetch);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;  // MissionPopup.cpp: first activation

private:
    // Layout.cpp
    void BuildControls();
    QWidget* BuildMissionListArea();
    QWidget* BuildMissionPanel();
    void BuildStatusBar();
    void BuildMissionPopup();
    void ConnectPanel();
    void BuildMenus();  // Menus.cpp

    // StartUp.cpp
    void ReadStartSettings();
    bool FindGameFolder();
    void ShutDown();

    // MissionList.cpp
    bool ApplySaveRule();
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
    int StaticPlaneCount() const;
    QString AircraftSummary() const;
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

    // PanelHandlers.cpp
    void cboWeather_Click();
    void txtWeather_Change();
    bool ClampCloudHeight();
    void txtWeather_Validate();
    void chkST_Click();
    void chkWL_Click();
    void dtMission_Change();
    void imgSnd_MouseUp(Qt::MouseButton button);
    void cmdCount_Click();

    // MissionPopup.cpp, MissionPopupSound.cpp, MissionPopupFiles.cpp: the mission pop-up
    // (mnuMissionPop 0-8, mnuCase 0-3) and the stationary-aircraft button.
    enum class PopupEnd { Done, Reload, Abort };
    void mnuMissionPop_Click(int index);
    void mnuCase_Click(int index);
    void cmdModSA_Click();
    QString CurrentMissionPath() const;
    PopupEnd EditMissionBrief();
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
    QGroupBox* fraMission = nullptr;
    QComboBox* cboWeather = nullptr;
    QLineEdit* txtWeather = nullptr;
    flights::UpDown* udClouds = nullptr;
    QTimeEdit* dtMission = nullptr;
    QCheckBox* chkST = nullptr;
    QCheckBox* chkWL = nullptr;
    QPushButton* cmdModSA = nullptr;
    QPushButton* cmdCount = nullptr;
    QLabel* imgSnd = nullptr;
    std::array<QLabel*, 15> lbl{};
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
