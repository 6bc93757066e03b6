// The flight list: its fill, sorting, selection modes and the pop-up.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "services/Numbers.h"
#include "widgets/FlagIcons.h"
#include "widgets/UpDown.h"

using namespace flights;

namespace {
// Sorting reorders the rows, so each row carries its flight index; RowFlight reads the leading
// number back.
constexpr int kKeyRole = Qt::UserRole;  // the row key "<index> flt"
const char* kNotSupported =
    "Installed game does not support this aircraft right click to change it.";

// A flight whose regiment is unknown has no side: neutral black, never another row's colour.
QColor ArmyColor(const QString& army) {
    if (army == "red") return QColor(255, 0, 0);
    if (army == "blue") return QColor(0, 0, 255);
    // LoadPlaneList sets "not" for an aircraft the tables don't know, so such rows show grey
    // whatever their side.
    if (army == "not") return QColor(128, 128, 128);
    return QColor(0, 0, 0);
}
}  // namespace

// Reads the last two characters of the trimmed wing name as numbers, each the digit plus one: a
// wing ending "01" gives "01 02", and '9' gives "10". A character that is no ASCII digit counts as
// 0 and gives "01". A wing under two characters after trimming comes back as given.
QString FlightsPane::GetSqFltText(const QString& wing) {
    const QString w = wing.trimmed();
    if (w.size() < 2) return wing;
    // Two digits, 01 to 10; built directly, as the list asks for it on every row.
    auto number = [](QChar c) {
        const int n = (c.isDigit() && c.unicode() < 128 ? c.digitValue() : 0) + 1;
        const QChar digits[] = {n < 10 ? u'0' : u'1', QChar(u'0' + n % 10)};
        return QString(digits, 2);
    };
    return number(w[w.size() - 2]) + u' ' + number(w[w.size() - 1]);
}

void FlightsPane::LoadPlaneList(int index) {
    QTreeWidget* lst = list_.lstPlanes;
    // While filling_ is set, OnSelectionChanged ignores the selection signals that clearing,
    // inserting and selecting rows raise.
    filling_ = true;
    lst->clear();
    selectionMode_ = SelectionMode::None;
    SingleSelectMode();  // no multiple-selection state survives a refill
    SetFlightColumns(lst);

    const MissionRecord* m = CurMissionRecord();
    const int count = m ? int(m->Flights.size()) : 0;
    // The rows are made first and added at once: one insertion for the view, not one per row.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(count);
    const QString menuTip = QStringLiteral("Right click for menu options");
    const QString notSupported = QString::fromLatin1(kNotSupported);
    for (int i = 0; i < count; ++i) {
        const FlightRecord& f = m->Flights[i];
        const QString wing = f.WingName;
        // The group is the wing without its last two characters, underscores shown as spaces:
        // "ab_cd01" gives "ab cd".
        QString group = wing.size() >= 2 ? wing.left(wing.size() - 2) : QString();
        group.replace('_', ' ');
        const QStringList sqFlt = GetSqFltText(wing).split(' ');
        QString army = ColorByGroup(ctx_, wing);
        const bool known = KnownAircraft(ctx_, f.AircraftClass);
        // An aircraft the tables don't know overrides the group's side, which drives the grey
        // colour, the hidden sort keys and the tooltips below.
        if (!known) army = "not";
        const QString name = PlaneName(ctx_, f.AircraftClass);
        const QString country = CountryByGroup(ctx_, wing);

        auto* row = new QTreeWidgetItem;
        row->setData(0, kKeyRole, QString("%1 flt").arg(i));
        row->setText(0, name);
        row->setText(1, group);
        row->setText(2, sqFlt.value(0) + " / " + sqFlt.value(1));
        // Columns 3 and 4 are hidden sort keys: 3 orders rows by side then aircraft name, 4 by
        // side, country and then the flight index appended unpadded.
        row->setText(3, army + " " + name);
        row->setText(4, army + " " + country + QString::number(i));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignCenter);
        const QString userData = UserDataByGroup(ctx_, wing);
        if (known) {
            row->setToolTip(0, menuTip);
            row->setToolTip(1, userData.isEmpty() ? group : userData);
            row->setToolTip(2, menuTip);
        } else {
            for (int c = 0; c < 3; ++c) row->setToolTip(c, notSupported);
        }
        row->setIcon(0, CountryFlag(CntyNameByGroup(ctx_, wing)));
        const QBrush color(ArmyColor(army));  // one brush shared by the row's columns
        for (int c = 0; c < 5; ++c) row->setForeground(c, color);
        rows.append(row);
    }
    lst->addTopLevelItems(rows);
    lst->clearSelection();

    // Each fill sorts ascending by the hidden side-and-name key and shows the indicator on the
    // Aircraft column, which OnHeaderClicked maps to the same key.
    sortColumn_ = 3;
    sortOrder_ = Qt::AscendingOrder;
    lst->sortItems(sortColumn_, sortOrder_);
    lst->header()->setSortIndicator(0, sortOrder_);

    QTreeWidgetItem* chosen = nullptr;
    if (index != -1) {
        chosen = rows.value(index);  // the row of flight index, wherever sorting put it
        if (const FlightRecord* f = Flight(index)) weapTag_ = f->AircraftClass;
    } else {
        chosen = lst->topLevelItem(0);
        if (const FlightRecord* f = Flight(0)) weapTag_ = f->AircraftClass;
    }
    // chosen is null when the list is empty or index is past the last row, and then nothing is
    // selected.
    if (chosen) {
        lst->setCurrentItem(chosen);
        chosen->setSelected(true);
    }
    // Cleared only after the selection is set, so the fill itself never runs OnSelectionChanged.
    filling_ = false;
}

// The key's leading number is the flight index; a null row gives -1, which callers treat as no
// flight.
int FlightsPane::RowFlight(const QTreeWidgetItem* item) const {
    return item ? WholePart<int>(Val(item->data(0, kKeyRole).toString())) : -1;
}

// The row the list reports as selected: its focus row while that is selected, else the
// first selected row in list order.
int FlightsPane::FocusRowFlight() const {
    QTreeWidgetItem* current = list_.lstPlanes->currentItem();
    if (current && current->isSelected()) return RowFlight(current);
    const QList<int> selected = SelectedFlights();
    return selected.isEmpty() ? -1 : selected.first();
}

// Flight indexes of the selected rows in displayed order, not index order; keys outside the
// mission's flight count are left out.
QList<int> FlightsPane::SelectedFlights() const {
    QList<int> result;
    const QTreeWidget* lst = list_.lstPlanes;
    const int count = CurMissionRecord() ? int(CurMissionRecord()->Flights.size()) : 0;
    for (int r = 0; r < lst->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = lst->topLevelItem(r);
        const int f = RowFlight(row);
        if (row->isSelected() && f >= 0 && f < count) result << f;
    }
    return result;
}

// Rebuilds the list when asked, then takes the flight from index or, for -1, from the focus row.
// An index outside the flights falls back to 0: with three flights, index 5 makes flight 0
// current. A mission with no flights still gets current flight 0 before the return.
void FlightsPane::PlaneChg(bool rebuild, int index, bool message) {
    if (rebuild) LoadPlaneList(index);
    const MissionRecord* m = CurMissionRecord();
    const int count = m ? int(m->Flights.size()) : 0;
    int flight = index == -1 ? FocusRowFlight() : index;
    // The current flight always names a flight of the mission.
    if (flight < 0 || flight >= count) flight = 0;
    Document().SetCurFlight(flight);
    if (count == 0) return;
    LoadFlight(flight);
    LoadPlanes();
    SetWaypointMenuCaption();
    if (message) ShowPlayerClearedMessage();
}

// The caption counts one less than the stored waypoints: five stored show as "Edit Waypoints (4)".
void FlightsPane::SetWaypointMenuCaption() {
    const FlightRecord* f = CurFlightRecord();
    if (!f) return;
    // A flight without a route shows no count rather than another flight's.
    list_.mnuAC[kEditWaypoints]->setText(
        f->Waypoints.isEmpty() ? QString("Edit Waypoints")
                               : QString("Edit Waypoints (%1)").arg(f->Waypoints.size() - 1));
}

// The mode follows the selection, whether the mouse or the keyboard changed it.
void FlightsPane::OnSelectionChanged() {
    if (filling_) return;
    const QList<int> selected = SelectedFlights();
    // With nothing selected the mode and current flight stay as they were.
    if (selected.isEmpty()) return;
    const int flight = FocusRowFlight();
    // Two or more rows make the focus row's flight current without loading it, and set the
    // multiple-selection frames.
    if (selected.size() >= 2) {
        Document().SetCurFlight(flight);
        selectionMode_ = SelectionMode::Multiple;
        MultiSelectMode();
        return;
    }
    const bool wasMultiple = selectionMode_ == SelectionMode::Multiple;
    selectionMode_ = SelectionMode::Single;
    // A single row that is already current needs no reload unless the pane comes from multiple
    // mode, whose cleared frames and restricted menu must be restored.
    if (!wasMultiple && flight == curFlight()) return;
    SingleSelectMode();
    ShowFlight(flight);
}

// PlaneChg with -1 takes the flight from the focus row again, so the selection decides what is
// loaded; the argument sets weapTag_.
void FlightsPane::ShowFlight(int flight) {
    Document().SetCurFlight(flight);
    if (const FlightRecord* f = Flight(flight)) weapTag_ = f->AircraftClass;
    PlaneChg(false, -1, false);
}

void FlightsPane::OnHeaderClicked(int column) {
    // Every header click flips the order, even on a new column. Aircraft and Group sort by hidden
    // key 3, Sq / Flt by key 4; the indicator stays on the clicked column.
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (column == 0 || column == 1) sortColumn_ = 3;
    if (column == 2) sortColumn_ = 4;
    filling_ = true;
    list_.lstPlanes->sortItems(sortColumn_, sortOrder_);
    filling_ = false;
    list_.lstPlanes->header()->setSortIndicator(column, sortOrder_);
}

void FlightsPane::OnContextMenu(const QPoint& pos) {
    // No menu for an empty list or no selection; Change Aircraft's visibility is decided anew each
    // time.
    if (list_.lstPlanes->topLevelItemCount() == 0 || SelectedFlights().isEmpty()) return;
    list_.mnuAC[kChangeAircraft]->setVisible(ChangeAircraftOffered(ctx_));
    list_.mnuAircraft->popup(list_.lstPlanes->viewport()->mapToGlobal(pos));
}

// The wish is kept in the "allowed" property; in read-only mode only Edit Waypoints and Copy to
// Clipboard stay enabled. An item outside the menu list is ignored.
void FlightsPane::SetMenuItemAllowed(int item, bool allowed) {
    QAction* a = list_.mnuAC.value(item);
    if (!a) return;
    a->setProperty("allowed", allowed);
    const bool looksOnly = item == kEditWaypoints || item == kCopyToClipboard;
    a->setEnabled(allowed && (!readOnly_ || looksOnly));
}

void FlightsPane::MultiSelectMode() {
    // Weapons and skins are offered only when every selected row shows the same aircraft, AI only
    // when all are flyable; duplicating and waypoints are off.
    const bool same = SelectedSameAircraft();
    const bool flyable = AllSelectedFlyable();
    list_.fraGroup->setTitle("Multiple Select");
    fraFlight_->setTitle("Multiple Select");
    // The frames are off, and empty: no one flight's planes stand for the selection.
    ClearFrames(false);
    for (PlaneFrameWidgets& f : frames_) f.img->setEnabled(false);
    panel_.cboWeap->setEnabled(same && !ctx_.LockWeaponsTime);
    SetMenuItemAllowed(kFlightSkin, same);
    SetMenuItemAllowed(kDuplicate, false);
    SetMenuItemAllowed(kEditWaypoints, false);
    panel_.chkAI->setEnabled(flyable);
    // "Custom" goes to the selected flights that have planes; the others keep their skill.
    fileitems::SetItemAllowed(panel_.cboSkill, 4, true);
    const FlightRecord* f = CurFlightRecord();
    LoadSkinList(PlaneFolder(ctx_, f ? f->AircraftClass : QString()), -1);
}

void FlightsPane::SingleSelectMode() {
    for (int i = 0; i < list_.mnuAC.size(); ++i) SetMenuItemAllowed(i, true);
}

// Compares column 0, the display name, of each selected row with the first one's by substring: "A"
// first and "A-2" later count as the same. No selection gives true.
bool FlightsPane::SelectedSameAircraft() const {
    const QTreeWidget* lst = list_.lstPlanes;
    QString reference;
    bool first = true;
    for (int r = 0; r < lst->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = lst->topLevelItem(r);
        if (!row->isSelected()) continue;
        if (first) {
            reference = row->text(0);
            first = false;
        } else if (!row->text(0).contains(reference)) {
            return false;
        }
    }
    return true;
}

bool FlightsPane::AllSelectedFlyable() const {
    const QTreeWidget* lst = list_.lstPlanes;
    for (int r = 0; r < lst->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = lst->topLevelItem(r);
        // Flyable is asked with the row's display name, not its class; with no selected row the
        // answer is true.
        if (row->isSelected() && !Flyable(ctx_, row->text(0))) return false;
    }
    return true;
}
