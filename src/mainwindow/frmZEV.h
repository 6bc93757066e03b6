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
// into the mission documents and the reference tables).
#include <QMainWindow>
#include <array>
#include <memory>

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

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout.cpp
    void BuildControls();
    QWidget* BuildMissionListArea();
    QWidget* BuildMissionPanel();
    void BuildStatusBar();
    void BuildMissionPopup();
    void ConnectPanel();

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
    MissionRecord& CurrentMission();

    // CoreCalls.cpp: the mission documents and reference tables the window uses.
    bool LoadTables();
    bool ListMissionFiles();
    void MakeMissionRecords();
    void ReadCurrentMission();
    int StaticPlaneCount() const;
    QString AircraftSummary() const;
    bool SaveChanges();
    void SetModify();

    // Buttons.cpp
    bool UpdateCommand();
    void ShowUpdateState(bool enabled);
    QString AskFolder(const QString& title, bool allowNewUI, const QString& start);

    // PanelHandlers.cpp
    void cboWeather_Click();
    void txtWeather_Change();
    void txtWeather_Validate();
    void chkST_Click();
    void chkWL_Click();
    void dtMission_Change();
    void imgSnd_MouseUp(Qt::MouseButton button);
    void cmdCount_Click();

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
};
