#include "mainwindow/flights/FlightsPane.h"
#include "services/AppInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QHeaderView>

#include "services/Numbers.h"

#include "mainwindow/AppContext.h"
#include "mainwindow/flights/LoadingGuard.h"
#include "mainwindow/flights/UpDown.h"
#include "platform/Prompts.h"
#include "services/gui/DropDownWidth.h"

FlightsPane::FlightsPane(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("flightsPane");
    list_ = BuildFlightList(this);
    panel_ = BuildFlightPanel(list_.fraGroup);
    list_.fraGroup->layout()->addWidget(panel_.container);

    fraFlight_ = new QGroupBox("None", this);
    fraFlight_->setObjectName("fraFlight");
    auto* grid = new QGridLayout(fraFlight_);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setSpacing(4);
    for (int i = 0; i < 4; ++i) {
        frames_[i] = BuildPlaneFrame(i, fraFlight_);
        grid->addWidget(frames_[i].fraPlane, i / 2, i % 2);
    }

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    box->addWidget(list_.fraGroup, 1);
    box->addWidget(fraFlight_, 0);

    connect(list_.lstPlanes, &QTreeWidget::itemSelectionChanged, this, &FlightsPane::OnSelectionChanged);
    connect(list_.lstPlanes->header(), &QHeaderView::sectionClicked, this, &FlightsPane::OnHeaderClicked);
    connect(list_.lstPlanes, &QTreeWidget::customContextMenuRequested, this, &FlightsPane::OnContextMenu);
    WireFlightPanel();
    WirePlaneFrames();
    WirePopup();
    WirePlaneImages();
    windows_ = RealFlightWindows(ctx_, this);
    for (int i = 0; i < list_.mnuAC.size(); ++i) SetMenuItemAllowed(i, true);
    WidenDropDownsOnOpen(this);
}

// No rows, no selection mode, "None" over the list and the frames.
void FlightsPane::EmptyList() {
    filling_ = true;
    list_.lstPlanes->clear();
    filling_ = false;
    selectionMode_.clear();
    fraFlight_->setTitle("None");
    list_.fraGroup->setTitle("None");
}

void FlightsPane::InitLists() {
    LoadingGuard loading(ctx_.Loading);
    EmptyList();

    const QStringList skills = {"Rookie (0)", "Average (1)", "Veteran (2)", "Ace (3)"};
    panel_.cboSkill->clear();
    panel_.cboSkill->addItems(skills);
    panel_.cboSkill->addItem("Custom");
    panel_.cboPlanes->clear();
    panel_.cboPlanes->addItems({"1", "2", "3", "4"});
    panel_.cboPlanes->setCurrentIndex(0);
    panel_.cboSkill->setCurrentIndex(0);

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

void FlightsPane::ClearAll() {
    LoadingGuard loading(ctx_.Loading);
    EmptyList();
    ClearFrames(true);
    panel_.cboWeap->setCurrentIndex(panel_.cboWeap->count() > 0 ? 0 : -1);
    {
        const QSignalBlocker block(panel_.txtFuel);
        panel_.txtFuel->setText("0");
    }
    SetPlayerStatus({});
}

void FlightsPane::PlaneChg() {
    MissionRecord* m = CurMissionRecord();
    if (!m || m->Flights.isEmpty()) {
        ClearAll();
        return;
    }
    {
        LoadingGuard loading(ctx_.Loading);
        ClearFrames(true);
    }
    PlaneChg(true, -1, false);
}

// --- records -------------------------------------------------------------------------

MissionRecord* FlightsPane::CurMissionRecord() {
    auto& list = ctx_.missions.MissionArray;
    const int i = ctx_.missions.CurMission;
    return i >= 0 && i < list.size() ? &list[i] : nullptr;
}

const MissionRecord* FlightsPane::SnapshotMission() const {
    const auto& list = ctx_.missions.MissionSnapshot;
    const int i = ctx_.missions.CurMission;
    return i >= 0 && i < list.size() ? &list[i] : nullptr;
}

FlightRecord* FlightsPane::Flight(int index) {
    MissionRecord* m = CurMissionRecord();
    return m && index >= 0 && index < m->Flights.size() ? &m->Flights[index] : nullptr;
}

const FlightRecord* FlightsPane::SnapshotFlight() const {
    const MissionRecord* m = SnapshotMission();
    const int f = curFlight();
    return m && f >= 0 && f < m->Flights.size() ? &m->Flights[f] : nullptr;
}

int& FlightsPane::curFlight() { return ctx_.missions.CurFlight; }
int FlightsPane::curFlight() const { return ctx_.missions.CurFlight; }

void FlightsPane::LogError(const QString& text, const QString& source) const {
    // A blank keeps the message apart from the source that follows it on the line.
    ctx_.services.log.LogError(text + " ", source);
}

// --- the player's plane --------------------------------------------------------------

void FlightsPane::SetPlayerStatus(const QString& text) {
    playerStatus_ = text;
    emit playerStatusChanged(text);
}

void FlightsPane::ClearPlayer() {
    if (MissionRecord* m = CurMissionRecord()) {
        m->Player.clear();
        m->PlayerNum.clear();
    }
}

// True when f holds the player and the player's plane lies beyond its plane count.
bool FlightsPane::PlayerBeyondPlanes(const FlightRecord& f) const {
    const auto& list = ctx_.missions.MissionArray;
    const int i = ctx_.missions.CurMission;
    if (i < 0 || i >= list.size()) return false;
    const MissionRecord& m = list[i];
    if (m.Player.isEmpty() || m.Player != f.WingName || f.Planes.isEmpty()) return false;
    return Val(m.PlayerNum) >= Val(f.Planes);
}

void FlightsPane::ShowPlayerClearedMessage() {
    ctx_.services.prompts.MsgBox(
        "Player select was clear because of the plane change\ndon't forget to reset it.",
        MsgButtons::OK, MsgIcon::Information, kAppTitle);
}

// The values that showing a flight writes back count as edits; SetModify must see
// them even while the window is filling its controls.
void FlightsPane::EmitWriteBack() {
    LoadingGuard open(ctx_.Loading, false);
    emit modified();
}
