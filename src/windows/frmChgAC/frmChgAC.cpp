/*
 * Runs the chooser dialog. The constructor only builds the widgets; the first showing loads the
 * aircraft list and the tree from ctx.tables through FillPlaneList and FillTree. Clicks and
 * keyboard moves update the two frame captions, while filling_ mutes those handlers during a
 * rebuild. Apply copies the current choice into planeField_, selSquad_, selSide_ and keptCountry_.
 * done() turns a close without Apply into "Cancel" and clears loaded_, so the next showing
 * reloads.
 */
#include "windows/frmChgAC/frmChgAC.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "services/AppInfo.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "services/reference/AircraftTable.h"
#include "windows/frmChgAC/ChooserText.h"
#include "windows/frmChgAC/ChooserTree.h"

frmChgAC::frmChgAC(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmChgAC");
    BuildControls();
}

bool frmChgAC::IsStationary() const {
    return army_.compare(QLatin1String("static"), Qt::CaseInsensitive) == 0;
}

void frmChgAC::BuildControls() {
    fraPlane_ = new QGroupBox(this);
    fraPlane_->setObjectName("fraPlane");
    lstPlanes_ = new QListWidget(fraPlane_);
    lstPlanes_->setObjectName("lstPlanes");
    // A fixed-pitch font is needed because PlaneLine places the side by counting characters.
    QFont fixed("Courier New", 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    lstPlanes_->setFont(fixed);
    lstPlanes_->setToolTip("Choose the aircraft from the list");
    // The minimum is 44 widths of "M", four more than a list line.
    lstPlanes_->setMinimumWidth(
        QFontMetrics(fixed).horizontalAdvance(QString(chgac::kLineWidth + 4, 'M')));
    // Mouse releases are watched on the viewport, where the list receives them, to set
    // changedPlane_.
    lstPlanes_->viewport()->installEventFilter(this);
    (new QVBoxLayout(fraPlane_))->addWidget(lstPlanes_);

    fraSq_ = new QGroupBox(this);
    fraSq_->setObjectName("fraSq");
    tview_ = new QTreeWidget(fraSq_);
    tview_->setObjectName("tview");
    tview_->setHeaderHidden(true);
    tview_->setColumnCount(1);
    tview_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // label edits are refused
    tview_->setSelectionMode(QAbstractItemView::SingleSelection);
    tview_->setIconSize(QSize(16, 12));
    tview_->setMinimumWidth(220);
    (new QVBoxLayout(fraSq_))->addWidget(tview_);

    cmdApply_ = new QPushButton("Apply", this);
    cmdApply_->setObjectName("cmd_0");
    cmdApply_->setToolTip("Accept changes and exit");
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmd_1");
    cmdCancel_->setToolTip("Discard changes and exit");
    // Neither button is auto-default, so Enter in the list or the tree does not press one.
    cmdApply_->setAutoDefault(false);
    cmdCancel_->setAutoDefault(false);

    auto* halves = new QHBoxLayout;
    halves->addWidget(fraPlane_, 3);
    halves->addWidget(fraSq_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdCancel_);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(halves);
    outer->addLayout(buttons);
    resize(660, 440);

    connect(cmdApply_, &QPushButton::clicked, this, &frmChgAC::Apply);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstPlanes_, &QListWidget::itemClicked, this, &frmChgAC::OnPlaneClicked);
    connect(lstPlanes_, &QListWidget::currentRowChanged, this, &frmChgAC::OnPlaneRowChanged);
    connect(tview_, &QTreeWidget::itemClicked, this, &frmChgAC::OnTreeClicked);
    // Selection changes also reach OnTreeClicked, so moving through the tree by keyboard updates
    // the caption and the Apply button as a click does.
    connect(tview_, &QTreeWidget::itemSelectionChanged, this, &frmChgAC::OnTreeClicked);
}

void frmChgAC::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        // Loading runs before the base show event, so the lists are filled while the window is
        // still hidden.
        Load();
    }
    QDialog::showEvent(event);
    // Scroll once the lists have their size, so the preselected rows stand in the middle.
    if (lstPlanes_->currentItem())
        lstPlanes_->scrollToItem(lstPlanes_->currentItem(), QAbstractItemView::PositionAtCenter);
    if (QTreeWidgetItem* node = SelectedNode())
        tview_->scrollToItem(node, QAbstractItemView::PositionAtCenter);
}

void frmChgAC::Load() {
    RestoreFormPosition(*this, ctx_.services.settings);
    changedPlane_ = false;
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    // This is set on every load and only Apply clears it, so any other way of closing reports
    // "Cancel" through done().
    cancelFlag_ = true;
    lstPlanes_->clear();
    tview_->clear();
    cmdApply_->setEnabled(true);
    setWindowTitle(kAppTitle);

    // filling_ stops the setCurrentRow and selection calls made while filling from reaching the
    // handlers, so preselection neither sets changedPlane_ nor rewrites the captions.
    filling_ = true;
    const bool listFilled = FillPlaneList();
    // With no aircraft the tree stays empty as well, and the captions are left as they were.
    if (listFilled) FillTree();
    filling_ = false;
    if (!listFilled) {
        ctx_.services.log.LogError("The aircraft list is empty", "frmChgAC");
        return;
    }

    fraPlane_->setTitle(GetPlaneName(ctx_.tables, planeField_) + " Selected");
    if (IsStationary()) {
        fraSq_->setTitle(stationaryNode_ ? stationaryNode_->text(0) : QStringLiteral("Default"));
        return;
    }
    // A blank wing name is titled "None" without logging, whereas a wing name that matched no
    // regiment is logged below.
    if (squadron_.trimmed().isEmpty()) {
        fraSq_->setTitle("None");
        return;
    }
    const QTreeWidgetItem* node = SelectedNode();
    if (!node) {
        fraSq_->setTitle("None");
        ctx_.services.log.LogError("No squadron matches the wing name " + squadron_, "frmChgAC");
        return;
    }
    fraSq_->setTitle(chgac::SquadronCaption(chgac::NodeTag(node), node->text(0)));
}

bool frmChgAC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstPlanes_->viewport() && event->type() == QEvent::MouseButtonRelease)
        changedPlane_ = true;
    return QDialog::eventFilter(watched, event);
}

void frmChgAC::OnPlaneClicked() {
    const QListWidgetItem* item = lstPlanes_->currentItem();
    if (item) fraPlane_->setTitle(chgac::PlaneCaption(item->text()));
}

void frmChgAC::OnPlaneRowChanged() {
    if (filling_) return;
    // A choice made with the keyboard counts as much as one made with the mouse.
    changedPlane_ = true;
    OnPlaneClicked();
}

void frmChgAC::OnTreeClicked() {
    if (filling_) return;
    const QTreeWidgetItem* node = SelectedNode();
    if (!node) return;
    if (IsStationary()) {
        fraSq_->setTitle(node->text(0));
        return;
    }
    fraSq_->setTitle(chgac::SquadronCaption(chgac::NodeTag(node), node->text(0)));
    cmdApply_->setEnabled(chgac::IsSquadronNode(node));
}

void frmChgAC::Apply() {
    cancelFlag_ = false;
    // The list was filled with one line per AircraftTable row, in order, so the current row
    // indexes the table directly. No current row gives an empty name.
    const int row = lstPlanes_->currentRow();
    // The display name comes from the table row, so a name that holds " Red", " Blue" or
    // ends in " F" comes back whole.
    planeField_ = (row >= 0 && row < ctx_.tables.AircraftTable.size())
                      ? ctx_.tables.AircraftTable.at(row).DisplayName.trimmed()
                      : QString();
    const QTreeWidgetItem* node = SelectedNode();
    if (IsStationary()) {
        // The line keeps its country, as written, unless the user picked another.
        keptCountry_ = !node || node == stationaryNode_;
        selSide_ = keptCountry_ ? squadron_
                                : chgac::StationaryCodeOf(ctx_.tables, chgac::NodeKey(node),
                                                          chgac::NodeTag(node));
    } else if (node) {
        selSquad_ = node->text(0);
        selSide_ = chgac::CountryValue(ctx_.tables, chgac::NodeTag(node), false);
    }
    accept();
}

void frmChgAC::done(int result) {
    // Apply clears cancelFlag_ before accept(), so only a close without Apply overwrites the plane
    // field.
    if (cancelFlag_) planeField_ = QStringLiteral("Cancel");
    SaveFormPosition(*this, ctx_.services.settings);
    loaded_ = false;  // a later showing loads afresh
    QDialog::done(result);
}
