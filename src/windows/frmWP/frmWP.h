#pragma once
// The waypoint editor: the route of one flight as a grid, in metric or imperial units.
// The window gets a copy of the flight and of its baseline route when it is made; every
// edit lands in the copy at once and the baseline is only compared with. The caller runs
// exec() and then applies Route() through the document: the window has no Cancel, so
// every edit counts. Closing by any means stores the position and the unit choice
// ("WPMetric"). Without a flight (null) the grid shows its header alone, no edit writes
// anything and HasFlight() is false; without a baseline every value counts as a change.
#include <QDialog>
#include <QList>
#include <array>
#include <optional>

#include "mission/MissionRecord.h"

struct AppContext;
class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class WaypointGrid;

class frmWP : public QDialog {
    Q_OBJECT
public:
    frmWP(AppContext& ctx, const FlightRecord* flight, const QList<WaypointRecord>* baseline,
          QWidget* parent = nullptr);
    ~frmWP() override;

    bool MetricUnits() const { return MetricUnits_; }
    const QString& OldCellText() const { return OldCellText_; }

    // Rebuilds the grid from the current flight's records.
    void FillGrid();

    // Handlers, as the controls' events run them.
    void opt_Click();
    void cmd_Click(int index);
    void mnuMain1_Click();
    void grd_RowColChange();
    void mnuPop1_Click(int index);
    void grd_BeforeEdit(int row, int column);
    void grd_AfterEdit(int row, int column, const QString& text);
    void grd_MouseUp(int button, int shift, int x, int y);
    // The bulk edit of the selected rows of the current column (3, 4 or 7).
    void ApplyToSelection();

    // Every way out (the buttons, File > Exit, the close box) first takes a cell still
    // being typed in as Return would; a value it refuses keeps the window open. Escape in
    // the cell drops what was typed there, so only the next one closes.
    void done(int result) override;

    // A mission shown read-only: the route can be looked at, nothing can be edited and
    // there is no Apply. Set once, before exec().
    void SetViewOnly(bool viewOnly);
    bool ViewOnly() const { return viewOnly_; }

    // The route as edited so far.
    bool HasFlight() const { return flight_.has_value(); }
    QList<WaypointRecord> Route() const;

private:
    static QString AppTitle();
    void BuildControls();
    void Load();
    FlightRecord* CurrentFlight() { return flight_ ? &*flight_ : nullptr; }
    const QList<WaypointRecord>* BaselineRoute() const { return baseline_ ? &*baseline_ : nullptr; }
    // The current flight's waypoint shown in grid row `row`; null for the header or no row.
    WaypointRecord* PointAtRow(int row);

    AppContext& ctx_;
    bool MetricUnits_ = true;
    bool viewOnly_ = false;
    bool cellRefused_ = false;  // the last in-cell edit was refused
    QString OldCellText_;
    std::optional<FlightRecord> flight_;
    std::optional<QList<WaypointRecord>> baseline_;

    QMenuBar* menuBar_ = nullptr;
    QMenu* mnuMain = nullptr;
    QAction* mnuMain1 = nullptr;
    QMenu* mnuPop = nullptr;
    std::array<QAction*, 4> mnuPop1{};
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> opt{};
    QGroupBox* fra = nullptr;
    WaypointGrid* grd = nullptr;
    std::array<QPushButton*, 2> cmd{};
};
