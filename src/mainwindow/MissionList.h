#pragma once
// The mission list of the main window (missionListArea): the list lstMission, the four
// buttons under it (cmd_0 to cmd_3) and the mission pop-up (mnuMisPop, its "Rename"
// sub-menu mnuRename). It owns these controls and reads the missions through
// AppContext::document. When the user picks another row it asks the leave rule (the
// window's save rule) and makes that mission the document's current one; missionChosen()
// tells the window to show it. The buttons and the pop-up's items are signals: their
// commands belong to the window, which applies the save rule and loads the folder.
#include <QWidget>
#include <array>
#include <functional>

struct AppContext;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;

class MissionList : public QWidget {
    Q_OBJECT
public:
    // The four buttons by their index in cmd (objectNames cmd_0 to cmd_3).
    enum Button { kDirectory, kExit, kMinimize, kUpdate };
    // The pop-up's items by their index in mnuMissionPop (objectNames mnuMissionPop_0 ...),
    // and the "Rename" sub-menu's in mnuCase.
    enum PopupItem {
        kBriefing,
        kTextEditor,
        kSpawnPoints,
        kSoundFile,
        kPopSeparator,
        kSaveAs,
        kDelete,
        kMove,
        kRename
    };
    enum class RenameCase { Manual, Proper, Lower, Upper };

    explicit MissionList(AppContext& ctx, QWidget* parent = nullptr);

    // Asked before the shown mission is left for another row; false keeps the user on it.
    // Leaving is free until a rule is set.
    void SetLeaveRule(std::function<bool()> rule) { leaveRule_ = std::move(rule); }

    // A row for each of the document's missions, the current one selected. A mission
    // named on the command line becomes the current one; without one, no briefing is
    // opened at the first activation.
    void Fill();
    void Clear();
    void SelectRow(int row);
    // The shown mission's row after a change of its name's letter case.
    void RenameRow(int row, const QString& baseName);

    // "Update" on or off, its back colour telling; never on for a mission shown read-only.
    void ShowUpdateState(bool enabled);
    bool UpdateEnabled() const;
    // The pop-up's items that depend on the shown mission: the home-base editor for a
    // mission with home bases (view-only when it is shown read-only); no sound for a
    // mission shown read-only or without a [MAIN] section (noMain).
    void ShowMissionState(bool hasBornPlace, bool readOnly, bool noMain);

signals:
    void directoryRequested();
    void exitRequested();
    void minimizeRequested();
    void updateRequested();
    // The document's current mission is now the row the user picked.
    void missionChosen();
    void popupItemTriggered(MissionList::PopupItem item);
    void renameTriggered(MissionList::RenameCase how);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildPopup();
    bool MayLeave() const { return !leaveRule_ || leaveRule_(); }
    void lstMission_KeyUp();
    void lstMission_MouseUp(Qt::MouseButton button, const QPoint& globalPos);

    AppContext& ctx_;
    std::function<bool()> leaveRule_;
    bool keyDown_ = false;  // a key went down on the list and is not released yet
    QListWidget* lstMission = nullptr;
    std::array<QPushButton*, 4> cmd{};
    QMenu* mnuMisPop = nullptr;
    std::array<QAction*, 9> mnuMissionPop{};
    std::array<QAction*, 4> mnuCase{};
};
