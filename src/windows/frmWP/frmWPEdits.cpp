// The waypoint editor's in-cell edits, radio-silence toggle, type pop-up and bulk edit.
#include <QMenu>
#include <QPushButton>

#include "app/AppContext.h"
#include "platform/Prompts.h"
#include "windows/frmWP/WaypointEdits.h"
#include "windows/frmWP/WaypointGrid.h"
#include "windows/frmWP/WaypointRows.h"
#include "windows/frmWP/frmWP.h"

// Keeps the cell's text before typing starts, so grd_AfterEdit can put it back when the typed
// value is refused or is not a number.
void frmWP::grd_BeforeEdit(int row, int column) { OldCellText_ = grd->CellText(row, column); }

// The typed text goes down one of four paths. An out-of-range value is refused and the old text is
// restored. Numeric text is converted and stored. Non-numeric text in the radio column becomes a
// flag. Any other text is put back. Grid row r is waypoint r - 1, so row 1 edits waypoint 0, and
// row 0, the header, writes nothing.
void frmWP::grd_AfterEdit(int row, int column, const QString& text) {
    if (viewOnly_) return;
    FlightRecord* flight = CurrentFlight();
    // An altitude or speed that is no number in its range is refused where it is typed.
    const QString problem = row != 0 ? RangeProblem(text, column, MetricUnits_) : QString();
    // Every edit that gets past the view-only check sets or clears this flag, so it only describes
    // the latest edit.
    cellRefused_ = !problem.isEmpty();
    if (cellRefused_) {
        // The old text goes back before the message box opens, so the refused value is never on
        // screen while the message shows.
        grd->SetCellText(row, column, OldCellText_);
        ctx_.services.prompts.MsgBox(problem, MsgButtons::OK, MsgIcon::Exclamation, AppTitle());
    } else if (ReadsAsNumber(text)) {
        // The value is converted by StoredValue according to MetricUnits_, so the same typed
        // number is stored differently in metric and imperial mode.
        const QString value = StoredValue(text, column, MetricUnits_);
        if (row != 0) {
            // Only altitude and speed are written. A number typed into any other column is dropped
            // by the FillGrid below, which rebuilds the cell from the record.
            if (flight && (column == kColAltitude || column == kColSpeed))
                WriteWaypointField(flight->Waypoints, row - 1, column, value);
            // Refilling shows the value as the record now holds it, which may differ from the
            // typed text once it has been converted.
            FillGrid();
        }
    } else if (column == kColRadio) {
        // The cell keeps the text; the grid is not refilled.
        if (flight && row != 0)
            WriteWaypointField(flight->Waypoints, row - 1, kColRadio, RadioFlagFor(text));
    } else {
        // Text that is neither a number nor in the radio column is not stored; the cell shows its
        // old value again.
        grd->SetCellText(row, column, OldCellText_);
    }
    // This runs after every branch, a refused value included, so any edit in an editable window
    // enables cmd[0].
    cmd[0]->setEnabled(true);
}

// Acts only on a selection within one column. A left click (button 1) on one radio cell toggles
// it. A right click (button 2) opens the type pop-up on one type cell, or starts a bulk edit over
// several rows of the radio, altitude or speed column.
void frmWP::grd_MouseUp(int button, int, int x, int y) {
    if (viewOnly_) return;
    const int column = grd->Col();
    if (grd->SelStartCol() != grd->SelEndCol()) return;
    const bool oneRow = grd->SelStartRow() == grd->SelEndRow();
    if (button == 2 && !oneRow && column == kColRadio) {
        ApplyToSelection();
        return;
    }
    if (button == 1 && column == kColRadio && oneRow) {
        const int row = grd->Row();
        const QString next = ToggledRadioText(grd->CellText(row, kColRadio));
        grd->SetCellText(row, kColRadio, next);
        // The toggle goes through grd_AfterEdit, so the record write and the enabling of cmd[0]
        // happen as they do for a typed edit.
        grd_AfterEdit(row, kColRadio, next);
    } else if (oneRow && column == kColType && button == 2) {
        // The click point is in viewport coordinates; mapToGlobal turns it into a screen position,
        // so the menu opens under the pointer.
        mnuPop->popup(grd->viewport()->mapToGlobal(QPoint(x, y)));
    } else if (!oneRow && (column == kColAltitude || column == kColSpeed) && button == 2) {
        ApplyToSelection();
    }
}

// Asks once for a value, then writes it to every selected row. For the radio column, Yes gives
// "&1", No gives "&0" and Cancel leaves everything unchanged. For other columns, an empty or
// non-number answer returns silently, and an out-of-range one shows why first.
void frmWP::ApplyToSelection() {
    if (viewOnly_) return;
    const int column = grd->Col();
    Prompts& prompts = ctx_.services.prompts;
    QString value;
    if (column == kColRadio) {
        const MsgAnswer answer =
            prompts.MsgBox("Radio Silence?", MsgButtons::YesNoCancel, MsgIcon::None, AppTitle());
        if (answer == MsgAnswer::Yes)
            value = "&1";
        else if (answer == MsgAnswer::No)
            value = "&0";
        else
            return;
    } else {
        const QString answer =
            prompts.InputBox(BulkPromptText(column, MetricUnits_), AppTitle(), "");
        if (!ReadsAsNumber(answer)) return;
        const QString problem = RangeProblem(answer, column, MetricUnits_);
        if (!problem.isEmpty()) {
            prompts.MsgBox(problem, MsgButtons::OK, MsgIcon::Exclamation, AppTitle());
            return;
        }
        value = StoredValue(answer, column, MetricUnits_);
        if (value.isEmpty()) return;
    }
    FlightRecord* flight = CurrentFlight();
    // Without a flight the user is still asked, but nothing is written.
    if (!flight) return;
    // Row 0 is the header: no waypoint of its own.
    const int first = std::max(grd->SelStartRow(), 1) - 1;
    const int last = grd->SelEndRow() - 1;
    const BulkWrite write =
        WriteWaypointRange(flight->Waypoints, BaselineRoute(), first, last, column, value);
    // The baseline comparison, not the write alone, decides whether cmd[0] is enabled. With no
    // baseline, WriteWaypointRange gets null.
    if (write.differsFromBaseline) cmd[0]->setEnabled(true);
    // cmd[0] may already be enabled on this path, and the grid is not refilled here.
    if (!write.completed) {
        prompts.MsgBox(QString("The flight has no waypoint %1.").arg(write.failedIndex),
                       MsgButtons::OK, MsgIcon::Critical, AppTitle());
        return;
    }
    FillGrid();
}
