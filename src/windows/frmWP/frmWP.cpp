/*
 * Runs the waypoint editor window for one flight. It works on copies of the flight and of an
 * optional baseline route, and fills the WaypointGrid from the flight copy through RowCells. The
 * whole grid is rebuilt on each change of units or waypoint type. The metric or imperial choice is
 * read from, and saved back to, the "WPMetric" setting. done first ends any open cell edit, and
 * returns without closing if cellRefused_ was set while that edit ended.
 */
#include "windows/frmWP/frmWP.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "services/AppInfo.h"
#include "services/Settings.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/Colors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "services/reference/AircraftTable.h"
#include "windows/frmWP/WaypointGrid.h"
#include "windows/frmWP/WaypointRows.h"

namespace {
// 7875 twips at 15 twips per pixel.
constexpr int kWindowHeight = 525;
constexpr int kWindowWidth = 720;
}  // namespace

QString frmWP::AppTitle() { return QString::fromLatin1(kAppTitle); }

frmWP::frmWP(AppContext& ctx, const FlightRecord* flight, const QList<WaypointRecord>* baseline,
             QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
    setObjectName("frmWP");
    // A null flight leaves flight_ empty: the grid then has no rows and Route returns an empty
    // list.
    if (flight) flight_ = *flight;
    if (baseline) baseline_ = *baseline;
    // Controls must exist before Load, because Load sets the buttons and fills the grid.
    BuildControls();
    Load();
}

// The grid reports its last current-cell change while it is being destroyed, when this
// window is no longer a frmWP.
frmWP::~frmWP() { disconnect(grd, nullptr, this, nullptr); }

void frmWP::BuildControls() {
    auto* layout = new QVBoxLayout(this);

    menuBar_ = new QMenuBar(this);
    mnuMain = menuBar_->addMenu("File");
    mnuMain->setObjectName("mnuMain");
    mnuMain1 = mnuMain->addAction("Exit");
    mnuMain1->setObjectName("mnuMain1");
    layout->setMenuBar(menuBar_);

    Frame1 = new QGroupBox("Measurements", this);
    Frame1->setObjectName("Frame1");
    auto* units = new QHBoxLayout(Frame1);
    const char* captions[] = {"Metric", "Non Metric"};
    for (int i = 0; i < 2; ++i) {
        opt[i] = new QRadioButton(captions[i], Frame1);
        opt[i]->setObjectName(QString("opt_%1").arg(i));
        units->addWidget(opt[i]);
        // toggled also fires for the button being turned off; only the one turned on reacts, so a
        // unit switch rebuilds the grid once.
        connect(opt[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) opt_Click();
        });
    }
    units->addStretch();
    layout->addWidget(Frame1);

    fra = new QGroupBox("Edit", this);
    fra->setObjectName("fra");
    auto* gridBox = new QVBoxLayout(fra);
    grd = new WaypointGrid(fra);
    grd->setObjectName("grd");
    gridBox->addWidget(grd);
    layout->addWidget(fra, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    const char* labels[] = {"Apply", "Exit"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(labels[i], this);
        cmd[i]->setObjectName(QString("cmd_%1").arg(i));
        // Enter typed in the grid must not close the window.
        cmd[i]->setAutoDefault(false);
        buttons->addWidget(cmd[i]);
        // Both buttons end in close(), which for a visible QDialog goes through reject and so
        // through done.
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    cmd[1]->setToolTip("Click here to exit the waypoint editor");
    layout->addLayout(buttons);

    mnuPop = new QMenu("Pop", this);
    mnuPop->setObjectName("mnuPop");
    // The actions follow kTypeCaptions' order, and TypeItemsEnabled and kTypeKeywords use the same
    // index.
    for (int k = 0; k < 4; ++k) {
        mnuPop1[k] = mnuPop->addAction(kTypeCaptions[k]);
        mnuPop1[k]->setObjectName(QString("mnuPop1_%1").arg(k));
        connect(mnuPop1[k], &QAction::triggered, this, [this, k] { mnuPop1_Click(k); });
    }

    connect(mnuMain1, &QAction::triggered, this, &frmWP::mnuMain1_Click);
    connect(grd, &WaypointGrid::RowColChange, this, &frmWP::grd_RowColChange);
    connect(grd, &WaypointGrid::BeforeEdit, this, &frmWP::grd_BeforeEdit);
    connect(grd, &WaypointGrid::AfterEdit, this, &frmWP::grd_AfterEdit);
    connect(grd, &WaypointGrid::MouseUp, this, &frmWP::grd_MouseUp);
}

void frmWP::Load() {
    RestoreFormPosition(*this, ctx_.services.settings);
    setWindowTitle(AppTitle());
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    // The display is metric when the setting is absent.
    MetricUnits_ = ctx_.services.settings.GetBool("WPMetric", true);
    cmd[0]->setEnabled(false);
    // Checking the button fires toggled, so opt_Click sets MetricUnits_ from the same button and
    // fills the grid.
    opt[MetricUnits_ ? 0 : 1]->setChecked(true);
    // Each action carries its type keyword in its data, so mnuPop1_Click stores the keyword
    // without mapping the index again.
    for (int k = 0; k < 4; ++k) mnuPop1[k]->setData(kTypeKeywords[k]);
    if (const FlightRecord* flight = CurrentFlight())
        fra->setTitle(
            FrameCaption(GetPlaneName(ctx_.tables, flight->AircraftClass), flight->WingName));
    FillGrid();
    resize(kWindowWidth, kWindowHeight);
}

void frmWP::SetViewOnly(bool viewOnly) {
    viewOnly_ = viewOnly;
    // Apply is hidden rather than disabled. In view-only mode the grid starts no in-cell edit and
    // mnuPop1_Click returns early.
    cmd[0]->setVisible(!viewOnly);
    if (viewOnly) grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWindowTitle(viewOnly ? AppTitle() + " - read-only" : AppTitle());
}

QList<WaypointRecord> frmWP::Route() const {
    return flight_ ? flight_->Waypoints : QList<WaypointRecord>();
}

WaypointRecord* frmWP::PointAtRow(int row) {
    FlightRecord* flight = CurrentFlight();
    // Grid row r is waypoint r - 1. Row 0 (the header, or no current cell) and rows past the route
    // give null.
    if (!flight || row < 1 || row > flight->Waypoints.size()) return nullptr;
    return &flight->Waypoints[row - 1];
}

void frmWP::FillGrid() {
    // The row and column are read before ClearRows, which drops the current cell.
    const int row = grd->Row();
    const int column = grd->Col();
    grd->ClearRows();
    // Filters, format and editability are set on every fill, because a unit switch changes the
    // format string and with it the column widths.
    grd->SetInputFilters(kInputFilters);
    grd->SetFormatString(MetricUnits_ ? kMetricFormat : kImperialFormat);
    // This runs after SetFormatString has sized the columns and before AddRow, so each new cell
    // gets the column's flag.
    for (int c : {kColIndex, kColType, kColDistance, kColMinutes, kColRadio})
        grd->SetColumnEditable(c, false);
    const QColor back = ColorFromRef(ctx_.UserBackColor);
    const QColor fore = ColorFromRef(ctx_.UserForeColor);
    // Each row is numbered with its list index i, so the first waypoint shows as 0.
    if (const FlightRecord* flight = CurrentFlight()) {
        for (int i = 0; i < flight->Waypoints.size(); ++i)
            grd->AddRow(RowCells(flight->Waypoints[i], i, MetricUnits_).join('\t'), back, fore);
    }
    // A type as the file writes it ("TAKEOFF_005") is shown whole.
    grd->WidenToContents(kColType);
    // The user stays on the cell he was on.
    grd->SetCurrentCell(row, column);
}

void frmWP::opt_Click() {
    MetricUnits_ = opt[0]->isChecked();
    FillGrid();
}

void frmWP::cmd_Click(int) { close(); }

void frmWP::mnuMain1_Click() { close(); }

void frmWP::grd_RowColChange() {
    // This runs on every move of the current cell, so the pop-up offers take-off only on row 1 and
    // landing only on the last row.
    const std::array<bool, 4> on = TypeItemsEnabled(grd->Row(), grd->LastRow());
    for (int k = 0; k < 4; ++k) mnuPop1[k]->setEnabled(on[k]);
}

void frmWP::mnuPop1_Click(int index) {
    if (viewOnly_) return;
    // With no current waypoint the type is left unchanged, but the grid is still rebuilt.
    if (WaypointRecord* point = PointAtRow(grd->Row()))
        point->WpType = mnuPop1[index]->data().toString();
    FillGrid();
}

void frmWP::done(int result) {
    // The flag is cleared first, so only a refusal recorded while EndEdit commits the open cell
    // keeps the window open.
    cellRefused_ = false;
    grd->EndEdit();
    if (cellRefused_) return;
    SaveFormPosition(*this, ctx_.services.settings);
    // The unit choice is saved on every close that gets this far, whichever way the window was
    // closed.
    ctx_.services.settings.Save("WPMetric", BoolToText(MetricUnits_));
    QDialog::done(result);
}
