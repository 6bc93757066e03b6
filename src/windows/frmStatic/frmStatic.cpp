/*
 * Lists the stationary aircraft held in lines_, lets the user pick rows and choose a new aircraft
 * and country for them through chooser_, and writes the changes back into lines_ on Apply. On
 * first show, Load parses lines_ into records_ and FillRows rebuilds the list. Each row keeps its
 * record index in its UserRole data, so edits find records by key even after sorting. Change asks
 * chooser_ with the current row, and UpdateSelected applies the answer to every selected row, then
 * rebuilds. Apply calls ApplyStationary, sets modified_ and closes. In view-only mode Change and
 * Apply are hidden and their handlers return at once.
 */
#include "windows/frmStatic/frmStatic.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "services/AppInfo.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/Colors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/StationaryTable.h"
#include "windows/frmChgAC/frmChgAC.h"

namespace {
// Columns 3 and 4 are hidden and hold the sort keys used in place of the shown Aircraft and
// Country text.
constexpr int kAircraftColumn = 0, kFlyableColumn = 1, kCountryColumn = 2, kSortByAircraft = 3,
              kSortByCountry = 4;

// The aircraft and squadron chooser in its stationary mode, inputs set in the order it
// documents (Plane, Squadron, Army).
StationaryChoice ShowChgAC(AppContext& ctx, const QString& plane, const QString& squadron,
                           QWidget* parent) {
    // Created on the stack and run modally; its choices are read after exec returns and the dialog
    // is then destroyed.
    frmChgAC chooser(ctx, parent);
    chooser.SetPlane(plane);
    chooser.SetSquadron(squadron);
    chooser.SetArmy("Static");
    chooser.exec();
    return {chooser.SelPlane(), chooser.SelSide(), chooser.KeptCountry()};
}

// The record index is the first space-separated word of column 0's UserRole data: "12 flt" gives
// 12, and no item gives -1.
int RecordOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toString().section(' ', 0, 0).toInt() : -1;
}
}  // namespace

frmStatic::frmStatic(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    // Kept as a member function object, so OnChange calls the chooser through it and returns when
    // it is empty.
    chooser_ = [this](const QString& plane, const QString& squadron, QWidget* owner) {
        return ShowChgAC(ctx_, plane, squadron, owner);
    };
    setObjectName("frmStatic");
    BuildControls();
    // Change is enabled only while at least one row is selected.
    connect(lstStatic_, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmd_[1]->setEnabled(!lstStatic_->selectedItems().isEmpty()); });
    connect(lstStatic_->header(), &QHeaderView::sectionClicked, this, &frmStatic::OnHeaderClicked);
    connect(cmd_[0], &QPushButton::clicked, this, &frmStatic::reject);
    connect(cmd_[1], &QPushButton::clicked, this, &frmStatic::OnChange);
    connect(cmd_[2], &QPushButton::clicked, this, &frmStatic::OnApply);
}

void frmStatic::BuildControls() {
    fra_ = new QGroupBox(this);
    fra_->setObjectName("fra");
    lstStatic_ = new QTreeWidget(fra_);
    lstStatic_->setObjectName("lstStatic");
    lstStatic_->setRootIsDecorated(false);
    lstStatic_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstStatic_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // label edits are refused
    lstStatic_->setColumnCount(5);
    lstStatic_->setHeaderLabels({"Aircraft", "Flyable", "Country", "", ""});
    lstStatic_->headerItem()->setTextAlignment(kFlyableColumn, Qt::AlignRight | Qt::AlignVCenter);
    lstStatic_->headerItem()->setTextAlignment(kCountryColumn, Qt::AlignCenter);
    lstStatic_->setColumnWidth(kAircraftColumn, 165);
    lstStatic_->setColumnWidth(kFlyableColumn, 47);
    lstStatic_->setColumnWidth(kCountryColumn, 109);
    lstStatic_->setColumnHidden(kSortByAircraft, true);
    lstStatic_->setColumnHidden(kSortByCountry, true);
    lstStatic_->header()->setSectionsClickable(true);
    lstStatic_->header()->setStretchLastSection(false);
    lstStatic_->setMinimumSize(345, 300);
    lstStatic_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* frame = new QVBoxLayout(fra_);
    frame->addWidget(lstStatic_);

    // Index 0 is Exit (reject), 1 is Change and 2 is Apply, matching the connections in the
    // constructor.
    const char* captions[3] = {"Exit", "Change", "Apply"};
    const char* tips[3] = {"Close window and Exit", "Choose the aircraft type",
                           "Apply changes and Exit"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(captions[i], this);
        cmd_[i]->setObjectName(QString("cmd_%1").arg(i));
        cmd_[i]->setToolTip(tips[i]);
        cmd_[i]->setAutoDefault(false);
        buttons->addWidget(cmd_[i]);
    }
    auto* main = new QVBoxLayout(this);
    main->addWidget(fra_);
    main->addLayout(buttons);
}

// viewOnly_ is read by Load for the window title, so it must be set before the first show for the
// title to match.
void frmStatic::SetViewOnly(bool viewOnly) {
    viewOnly_ = viewOnly;
    cmd_[1]->setVisible(!viewOnly);
    cmd_[2]->setVisible(!viewOnly);
}

// loaded_ is set before Load, so a later show does not reread lines_ or throw away the edits in
// records_.
void frmStatic::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
    QDialog::showEvent(event);
}

void frmStatic::Load() {
    modified_ = false;
    RestoreFormPosition(*this, ctx_.services.settings);
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    setWindowTitle(viewOnly_ ? QString(kAppTitle) + " - read-only" : QString(kAppTitle));

    fra_->setTitle("Stationary Aircraft for " + baseName_);
    // Change waits for a selection and Apply waits for a first change.
    cmd_[1]->setEnabled(false);
    cmd_[2]->setEnabled(false);
    records_ = ReadStationaryPlanes(lines_);
    FillRows();
}

void frmStatic::done(int result) {
    SaveFormPosition(*this, ctx_.services.settings);
    QDialog::done(result);
}

// Rebuilds every row from records_. Row k is tagged "k flt", coloured by its army, and given the
// unsupported tip when its army is "not". The last sort chosen is then applied again.
void frmStatic::FillRows() {
    lstStatic_->clear();
    for (int k = 0; k < records_.size(); ++k) {
        const StationaryRow row = BuildStationaryRow(ctx_.tables, records_[k]);
        auto* item = new QTreeWidgetItem(
            {row.Aircraft, row.Flyable, row.Country, row.SortByAircraft, row.SortByCountry});
        item->setData(0, Qt::UserRole, QString("%1 flt").arg(k));
        item->setTextAlignment(kFlyableColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(kCountryColumn, Qt::AlignCenter);
        const ColorRef colour = StationaryRowColor(row.Army);
        for (int c = kAircraftColumn; c <= kCountryColumn; ++c) {
            item->setForeground(c, ColorFromRef(colour));
            if (row.Army == "not") item->setToolTip(c, kUnsupportedAircraftTip);
        }
        lstStatic_->addTopLevelItem(item);
    }
    if (sorting_) lstStatic_->sortItems(sortColumn_, sortOrder_);
}

// Each header click flips the sort order, whichever column is clicked. Country sorts by the hidden
// column 4 and any other header by column 3, so two clicks on Aircraft give ascending then
// descending, or the reverse.
void frmStatic::OnHeaderClicked(int column) {
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortColumn_ = column == kCountryColumn ? kSortByCountry : kSortByAircraft;
    sorting_ = true;
    lstStatic_->sortItems(sortColumn_, sortOrder_);
}

void frmStatic::OnChange() {
    if (viewOnly_) return;
    const int current = RecordOf(lstStatic_->currentItem());
    // Nothing chosen, or no chooser to ask: nothing to change.
    if (current < 0 || current >= records_.size() || !chooser_) return;
    // The chooser is preset from the current row only, but its answer is applied to every selected
    // row.
    const StationaryChoice choice = chooser_(StationaryClass(ctx_.tables, records_[current].Class),
                                             records_[current].Code, this);
    // An empty choice comes only from an empty aircraft table: there is no class to write.
    if (choice.SelPlane == "Cancel" || choice.SelPlane.isEmpty()) return;
    // The display name is the part of SelPlane before the first run of five spaces.
    const QString display = choice.SelPlane.section("     ", 0, 0);
    // "Default", or a country without a code: the game's own word for no country.
    std::optional<QString> code;
    // When the chooser kept the country, code stays empty and UpdateSelected leaves each record's
    // Code as it was.
    if (!choice.KeptCountry) code = choice.SelSide.isEmpty() ? "null" : choice.SelSide;
    // Parked under the game's own name for it, which may differ from the class.
    UpdateSelected(StationaryName(ctx_.tables, GetIntPlaneName(ctx_.tables, display)), code);
    cmd_[2]->setEnabled(true);
}

void frmStatic::UpdateSelected(const QString& cls, const std::optional<QString>& code) {
    // Rows are found by their key, not their position, which sorting changes.
    for (const QTreeWidgetItem* item : lstStatic_->selectedItems()) {
        const int k = RecordOf(item);
        if (k < 0 || k >= records_.size()) continue;
        records_[k].Class = cls;
        if (code) records_[k].Code = *code;
        records_[k].Changed = true;
    }
    FillRows();
    // Change is disabled again after the rebuild until the user selects rows once more.
    cmd_[1]->setEnabled(false);
}

void frmStatic::OnApply() {
    if (viewOnly_) return;
    // records_ are written back into lines_, and modified_ records that this happened before the
    // dialog is accepted.
    ApplyStationary(lines_, records_);
    modified_ = true;
    accept();
}
