#pragma once
// The flight list, the flight panel and the four plane frames of the main window.
// The main window embeds it, calls InitLists from InitForm, PlaneChg after showing a
// mission and ClearAll for a folder without missions. The pane reads the missions
// through AppContext::document and changes them only through its operations (the
// window's "Update" follows the document); it fills its controls with their signals
// blocked. playerStatusChanged() carries the text of the status bar's second panel. The pop-up
// commands and the plane image labels open the secondary windows through FlightWindows (the
// program's own unless a test replaces them) and copy imported skins into the game's skin folder.
// Nothing here throws: failures are logged through ErrorLog::LogError under the procedure's name
// and the procedure returns.
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "mainwindow/flights/FlightWidgets.h"
#include "mainwindow/flights/FlightWindows.h"
#include "mission/DuplicateGroups.h"
#include "mission/MissionDocument.h"
#include "widgets/FileValueItems.h"

struct AppContext;
struct FlightRecord;
struct MissionRecord;
struct PlaneSlot;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeWidgetItem;

// The picture a plane frame's label shows: its path, or why the file that is there may
// not be opened (refusal, fit to follow its name). Both empty: there is no such file.
struct PlaneFileLookup {
    QString path;
    QString refusal;
    QString name;  // the file looked for
};

class FlightsPane : public QWidget {
    Q_OBJECT
public:
    explicit FlightsPane(AppContext& ctx, QWidget* parent = nullptr);

    // The fixed lists and the empty frames (the flight part of InitForm).
    void InitLists();
    // Shows the document's current mission: list, panel and frames, or "None" without
    // flights.
    void PlaneChg();
    // Empties list, panel captions and frames (a folder without missions).
    void ClearAll();
    // A mission shown read-only: the flight panel, the plane frames and the pop-up's
    // editing items are off; "Edit Waypoints" shows the route without Apply, and "Copy
    // Selected to Clipboard" works.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }

    // Flight list and selection.
    void PlaneChg(bool rebuild, int index, bool message);
    void LoadPlaneList(int index);
    static QString GetSqFltText(const QString& wing);
    void SetWaypointMenuCaption();
    void MultiSelectMode();
    void SingleSelectMode();
    bool SelectedSameAircraft() const;
    bool AllSelectedFlyable() const;
    // None while the list is empty or just filled.
    enum class SelectionMode { None, Single, Multiple };
    SelectionMode FlightSelectionMode() const { return selectionMode_; }
    // Flight indexes of the selected rows, in list order.
    QList<int> SelectedFlights() const;

    // Flight panel.
    void LoadFlight(int index);
    void LoadWepsCombo(const QString& aircraftClass);
    QString DisplayWeps(const QString& code);
    void EnableFlightControls(bool enabled, bool parachuteAllowed);
    // A number typed into the fuel or delay box and not yet entered.
    bool HasTypedValue() const;
    // Enters such a number now, as a way out of the mission asks; false when it was
    // refused (the user has been told and the box shows the flight's value again).
    bool TakeTypedValue();
    QString WeaponsTag() const { return weapTag_; }

    // Plane frames.
    void LoadPlanes();
    void ClearFrames(bool noPlayerMark);
    void SetupPlaneSlot(bool enabled, int index, bool noPlayerMark);
    void ChkLabels(int index);
    void LoadSkinList(const QString& key, int index);
    // Shows plane frame's file of row (0 plane skin, 1 pilot skin, 2 nose art) in its list:
    // the item naming it (letter case ignored), "default" for none; a file the list does not
    // name, and the file the mission holds there when it is another, get items of their own,
    // shown as the mission writes them. False when the plane's file is not listed.
    bool ShowSlotFile(int frame, int row);
    QString PlayerStatusText() const { return playerStatus_; }

    // The secondary windows the commands open (the program's own unless replaced).
    void SetFlightWindows(FlightWindows windows) { windows_ = std::move(windows); }

    // Flight pop-up commands, on the selected rows or the focus row.
    void ChangeAirCraft(int index);
    void ToggleMarkings();
    void DuplicateFlight();
    void RemoveSelectedFlights();
    void EditWaypoints();
    void CopySelectedToClipboard();
    // The step values last accepted in the duplicate-flight dialog.
    const DuplicateSteps& DupSteps() const { return dupSteps_; }

    // Plane image labels and the "Change Flight Skin" items. row: 0 plane skin,
    // 1 pilot skin, 2 nose art.
    void ViewPlaneImage(int frame, int row);
    void ImportSkin(int frame);
    void ApplySkinItem(int index);

    const FlightListWidgets& ListWidgets() const { return list_; }
    const FlightPanelWidgets& PanelWidgets() const { return panel_; }
    const PlaneFrameWidgets& Frame(int i) const { return frames_[i]; }

signals:
    void playerStatusChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Records, bounds-checked: null when the index points nowhere.
    const MissionRecord* CurMissionRecord() const;
    const FlightRecord* Flight(int index) const;
    const FlightRecord* CurFlightRecord() const { return Flight(curFlight()); }
    int curFlight() const;
    MissionDocument& Document() const;
    // The pane's editing controls, whose signals are blocked while code fills them.
    QList<QObject*> PanelControls() const;
    QList<QObject*> FrameControls(int frame) const;
    QList<QObject*> AllControls() const;
    int RowFlight(const QTreeWidgetItem* item) const;
    int FocusRowFlight() const;
    void SetPlayerStatus(const QString& text);
    void ClearPlayer();
    bool PlayerBeyondPlanes(const FlightRecord& f) const;
    void ShowPlayerClearedMessage();
    void LogError(const QString& text, const QString& source) const;
    void SetMenuItemAllowed(int item, bool allowed);
    void EmptyList();

    // Flight list events.
    void OnSelectionChanged();
    void OnHeaderClicked(int column);
    void OnContextMenu(const QPoint& pos);
    void ShowFlight(int flight);

    // Flight panel edits.
    void WireFlightPanel();
    void OnPlanesChosen();
    void OnSkillChosen();
    void OnWeaponChosen();
    static std::optional<QString> ArrowNumber(const QLineEdit* box, const flights::UpDown* arrows);
    void OnFuelChanged();
    // The commits of a typed number: false when the box held none to take.
    bool CommitFuel();
    void OnDStartChanged();
    bool CommitDStart();
    void StoreDStart(const QString& minutes);
    std::optional<QString> TypedNumber(QLineEdit* box, const flights::UpDown* arrows, bool whole,
                                       const QString& what, const QString& unit);
    void OnAIClicked();
    void OnParaToggled();
    static void ShowInUpDown(flights::UpDown* upDown, const QString& stored);
    static void SetTextQuietly(QLineEdit* box, const QString& text);
    // The delayed start as its box shows it: "5" for "05", "0" for none.
    static QString DelayText(const QString& stored);
    bool IsMultiple() const;
    // The flights a panel edit goes to: the selected ones in multiple selection, else
    // the current one.
    QList<int> EditTargets() const;
    void SetOnTargets(MissionDocument::FlightField field, const QString& value);
    bool ClearPlayerBeyondPlanes(const QList<int>& flights);
    void UpdateDelayLabel();
    // The plane count and the skill of flight index in their lists, each with the file's
    // value as an item when no item of the list names it.
    void ShowPlaneCount(int index);
    void ShowFlightSkill(int index);
    static fileitems::ListValue SkillValue(const FlightRecord& f);
    QString FlightCaption(const FlightRecord& f);

    // Pop-up and image labels.
    void WirePopup();
    void WirePlaneImages();
    bool OnImageLabelEvent(QObject* watched, QEvent* event);
    PlaneFileLookup PlaneImagePath(int frame, int row, const QString& file) const;
    bool CopySkinInto(const QString& from, const QString& to);
    bool FileNameWritable(const QString& fileName);

    // Plane frame edits.
    // The slot's file of a frame's list row: 0 the plane skin, 1 the pilot, 2 the nose art.
    static QString PlaneSlot::*SlotFileField(int row);
    void WirePlaneFrames();
    void OnFileListChosen(int frame, int row, bool typed);
    void OnSlotSkillChosen(int frame);
    // The skill list of a shown plane: its own skill under "Custom", else the flight's.
    void ShowSlotSkill(int frame);
    void OnMarkToggled(int frame);
    void OnPlayerToggled(int frame);

    AppContext& ctx_;
    FlightListWidgets list_;
    FlightPanelWidgets panel_;
    std::array<PlaneFrameWidgets, 4> frames_;
    QGroupBox* fraFlight_ = nullptr;
    FlightWindows windows_;
    DuplicateSteps dupSteps_;
    SelectionMode selectionMode_ = SelectionMode::None;
    QString weapTag_;
    // Load-out codes DisplayWeps gave an aircraft, as "<aircraft index>\n<code>".
    QSet<QString> addedLoadOuts_;
    QString playerStatus_;
    bool filling_ = false;  // the list is being filled by code
    bool readOnly_ = false;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int sortColumn_ = 3;
};
