/*
 * Builds the pane from the flight list, the flight panel and four plane frames, wires their
 * signals and installs the program's secondary windows. InitLists fills the fixed lists once.
 * ClearAll and PlaneChg then switch between showing no flight and showing the current mission.
 * Both reset with every editing control's signals blocked, so filling never runs an edit handler
 * that would write the document. Records are read only through ctx_.document. The player helpers
 * compare the mission's Player and PlayerNum with a flight's wing name and plane count.
 */
#include "mainwindow/flights/FlightsPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
#include "services/gui/DropDownWidth.h"
#include "widgets/FocusWheel.h"
#include "widgets/UpDown.h"

FlightsPane::FlightsPane(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("flightsPane");
    list_ = BuildFlightList(this);
    // The panel is parented to the list's group box and appended to that box's layout, so
    // BuildFlightList must have given the group a layout.
    panel_ = BuildFlightPanel(list_.fraGroup);
    list_.fraGroup->layout()->addWidget(panel_.container);

    fraFlight_ = new QGroupBox("None", this);
    fraFlight_->setObjectName("fraFlight");
    auto* grid = new QGridLayout(fraFlight_);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setSpacing(4);
    for (int i = 0; i < 4; ++i) {
        frames_[i] = BuildPlaneFrame(i, fraFlight_);
        // Two frames per row: frame 0 at row 0 column 0, frame 1 at 0,1, frame 2 at 1,0 and frame
        // 3 at 1,1.
        grid->addWidget(frames_[i].fraPlane, i / 2, i % 2);
    }

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    box->addWidget(list_.fraGroup, 1);
    box->addWidget(fraFlight_, 0);

    connect(list_.lstPlanes, &QTreeWidget::itemSelectionChanged, this,
            &FlightsPane::OnSelectionChanged);
    connect(list_.lstPlanes->header(), &QHeaderView::sectionClicked, this,
            &FlightsPane::OnHeaderClicked);
    connect(list_.lstPlanes, &QTreeWidget::customContextMenuRequested, this,
            &FlightsPane::OnContextMenu);
    WireFlightPanel();
    WirePlaneFrames();
    WirePopup();
    WirePlaneImages();
    windows_ = RealFlightWindows(ctx_, this);
    // Every pop-up item starts allowed; SetReadOnly later re-applies each item's stored "allowed"
    // property.
    for (int i = 0; i < list_.mnuAC.size(); ++i) SetMenuItemAllowed(i, true);
    WidenDropDownsOnOpen(this);
    WheelOnlyWithFocus(this);
}

// No rows, no selection mode, "None" over the list and the frames.
void FlightsPane::EmptyList() {
    // filling_ is raised around clear() so that the selection change it causes can be told apart
    // from the user's.
    filling_ = true;
    list_.lstPlanes->clear();
    filling_ = false;
    selectionMode_ = SelectionMode::None;
    fraFlight_->setTitle("None");
    list_.fraGroup->setTitle("None");
}

void FlightsPane::InitLists() {
    // The blocker spans the whole fill, so no list change here reaches the edit handlers that
    // write to the document.
    const BlockedSignals quiet(AllControls());
    EmptyList();

    const QStringList skills = {"Rookie (0)", "Average (1)", "Veteran (2)", "Ace (3)"};
    panel_.cboSkill->clear();
    panel_.cboSkill->addItems(skills);
    // The panel's skill list gets a fifth item, "Custom" at index 4; the frame lists further down
    // get only the four levels.
    panel_.cboSkill->addItem("Custom");
    panel_.cboPlanes->clear();
    panel_.cboPlanes->addItems({"1", "2", "3", "4"});
    panel_.cboPlanes->setCurrentIndex(0);
    panel_.cboSkill->setCurrentIndex(0);

    // "default" stays at index 0 ahead of the file names; completeBaseName keeps the text before
    // the last dot, so "Ace.bmp" is listed as "Ace".
    QStringList pilots = {"default"}, noseArt = {"default"};
    for (const QString& path : ctx_.PilotSkinFiles) pilots << QFileInfo(path).completeBaseName();
    for (const QString& path : ctx_.NoseArtFiles) noseArt << QFileInfo(path).completeBaseName();
    for (int k = 0; k < 4; ++k) {
        PlaneFrameWidgets& f = frames_[k];
        f.cboSL->clear();
        f.cboSL->addItems(skills);
        SetupPlaneSlot(false, k, true);
        f.cboPSkin->clear();
        f.cboPSkin->addItems(pilots);
        f.cboPNoseArt->clear();
        f.cboPNoseArt->addItems(noseArt);
        f.cboPSkin->setCurrentIndex(0);
        f.cboPNoseArt->setCurrentIndex(0);
    }
    SetPlayerStatus({});
}

// No flight to show: panel and frames are emptied and locked, so nothing shows values
// of a flight that is not there and no edit can go astray.
void FlightsPane::ClearAll() {
    const BlockedSignals quiet(AllControls());
    EmptyList();
    ClearFrames(true);
    // Only the plane-skin lists are emptied; the pilot and nose-art lists keep the fixed items
    // InitLists gave them.
    for (const PlaneFrameWidgets& w : frames_) w.cboAPSkin->clear();
    for (QComboBox* list : {panel_.cboPlanes, panel_.cboSkill}) {
        fileitems::Clear(list);
        // Index -1 leaves the box showing no item at all, rather than the first item.
        list->setCurrentIndex(-1);
    }
    panel_.cboWeap->clear();
    // setText, not clear(): a cleared box counts as typed into (clear() can be undone).
    panel_.txtFuel->setText(QString());
    panel_.txtDStart->setText(QString());
    panel_.lblDelayStart->setText("Time");
    flights::SetForeRef(panel_.lblDelay, flights::kBlack);
    panel_.chkAI->setChecked(false);
    panel_.chkPara->setChecked(false);
    panel_.chkAI->setEnabled(false);
    // Locks the panel controls, with the parachute box off as well.
    EnableFlightControls(false, false);
    SetPlayerStatus({});
}

// The flight pop-up stays open to the commands that only look: the route in the waypoint
// editor (without Apply) and the copy to the clipboard.
void FlightsPane::SetReadOnly(bool readOnly) {
    // readOnly_ is set first because the menu loop below recomputes every item under the new mode.
    readOnly_ = readOnly;
    panel_.container->setEnabled(!readOnly);
    // The frames' parent is fraFlight_, so this single call turns all four frames on or off
    // together.
    frames_[0].fraPlane->parentWidget()->setEnabled(!readOnly);
    for (int i = 0; i < list_.mnuAC.size(); ++i)
        SetMenuItemAllowed(i, list_.mnuAC[i]->property("allowed").toBool());
}

void FlightsPane::PlaneChg() {
    const MissionRecord* m = CurMissionRecord();
    // With no mission, or a mission without flights, the pane falls back to the "None" state.
    if (!m || m->Flights.isEmpty()) {
        ClearAll();
        return;
    }
    ClearFrames(true);
    PlaneChg(true, -1, false);
}

// --- records -------------------------------------------------------------------------

MissionDocument& FlightsPane::Document() const { return ctx_.document; }

const MissionRecord* FlightsPane::CurMissionRecord() const { return ctx_.document.Current(); }

const FlightRecord* FlightsPane::Flight(int index) const { return ctx_.document.Flight(index); }

int FlightsPane::curFlight() const { return ctx_.document.CurFlight(); }

QList<QObject*> FlightsPane::PanelControls() const {
    return {panel_.cboPlanes, panel_.cboSkill, panel_.cboWeap, panel_.txtFuel, panel_.udFuel,
            panel_.txtDStart, panel_.udDStart, panel_.chkAI,   panel_.chkPara};
}

QList<QObject*> FlightsPane::FrameControls(int frame) const {
    const PlaneFrameWidgets& w = frames_[frame];
    return {w.cboAPSkin, w.cboPSkin, w.cboPNoseArt, w.cboSL, w.chkMark, w.chkPlayer};
}

QList<QObject*> FlightsPane::AllControls() const {
    QList<QObject*> all = PanelControls();
    // Nine panel controls followed by six for each frame, in frame order: 33 objects in all.
    for (int i = 0; i < 4; ++i) all += FrameControls(i);
    return all;
}

void FlightsPane::LogError(const QString& text, const QString& source) const {
    // A blank keeps the message apart from the source that follows it on the line.
    ctx_.services.log.LogError(text + " ", source);
}

// --- the player's plane --------------------------------------------------------------

void FlightsPane::SetPlayerStatus(const QString& text) {
    playerStatus_ = text;
    emit playerStatusChanged(text);
}

void FlightsPane::ClearPlayer() { ctx_.document.ClearPlayer(); }

// True when f holds the player and the player's plane lies beyond its plane count.
bool FlightsPane::PlayerBeyondPlanes(const FlightRecord& f) const {
    const MissionRecord* current = CurMissionRecord();
    if (!current) return false;
    const MissionRecord& m = *current;
    // False when the mission has no player, the player sits in another wing, or the flight names
    // no plane count.
    if (m.Player.isEmpty() || m.Player != f.WingName || f.Planes.isEmpty()) return false;
    // PlayerNum is the zero-based frame index (OnPlayerToggled stores the frame number), so
    // PlayerNum "4" with Planes "4" is beyond the planes, while "3" is not.
    return Val(m.PlayerNum) >= Val(f.Planes);
}

void FlightsPane::ShowPlayerClearedMessage() {
    ctx_.services.prompts.MsgBox(
        "Player select was clear because of the plane change\ndon't forget to reset it.",
        MsgButtons::OK, MsgIcon::Information, kAppTitle);
}
