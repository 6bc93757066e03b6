#include "windows/frmDogFight/frmDogFight.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include "app/AppContext.h"
#include "mission/HomeBasePool.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/Colors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "services/reference/SquadronTables.h"
#include "widgets/ArrowUpDown.h"

using namespace homebases;

frmDogFight::frmDogFight(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmDogFight");
    BuildControls();
    connect(upd_, &ArrowUpDown::stepped, this, &frmDogFight::OnStep);
    connect(cbo_, &QComboBox::activated, this, &frmDogFight::OnColourChosen);
    connect(slide_, &QSlider::valueChanged, this, &frmDogFight::OnSlider);
    for (int i = 0; i < 2; ++i) {
        connect(lstAC_[i], &QTreeWidget::itemSelectionChanged, this,
                [this, i] { cmd1_[i]->setEnabled(lstAC_[i]->topLevelItemCount() > 0); });
    }
    connect(cmd1_[0], &QPushButton::clicked, this, [this] { MoveSelected(0, "R"); });
    connect(cmd1_[1], &QPushButton::clicked, this, [this] { MoveSelected(1, "A"); });
    connect(cmd2_, &QPushButton::clicked, this, &frmDogFight::OnDefault);
    connect(cmd_[0], &QPushButton::clicked, this, &frmDogFight::OnApply);
    connect(cmd_[1], &QPushButton::clicked, this, &frmDogFight::reject);
}

void frmDogFight::SetViewOnly(bool viewOnly) {
    viewOnly_ = viewOnly;
    for (QPushButton* b : {cmd_[0], cmd2_, cmd1_[0], cmd1_[1]}) b->setVisible(!viewOnly);
}

void frmDogFight::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
    QDialog::showEvent(event);
}

void frmDogFight::Load() {
    setWindowTitle(viewOnly_ ? QString(kAppTitle) + " - read-only" : QString(kAppTitle));
    RestoreFormPosition(*this, ctx_.services.settings);
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    // Every opening starts from the pool as the file has it, all in the reserve.
    ReadDogFight(ctx_.tables, ctx_.services.paths, ctx_.services.log);
    bases_ = given_;
    // Aircraft the bases list and the pool lacks join the reserve, to move like any other.
    AddUnlistedAircraft(ctx_.tables.DogfightTable, bases_);
    InitHomeBases();
}

void frmDogFight::done(int result) {
    SaveFormPosition(*this, ctx_.services.settings);
    QDialog::done(result);
}

BornPlaceRecord* frmDogFight::Base() {
    return current_ >= 0 && current_ < bases_.size() ? &bases_[current_] : nullptr;
}

void frmDogFight::InitHomeBases() {
    upd_->SetRange(0, int(bases_.size()) - 1);
    upd_->SetValue(0);
    cbo_->clear();
    cbo_->addItems(ArmyNames());
    lblColor_->setText("");
    current_ = upd_->Value();
    // A mission with the group but no base line: nothing to edit but Apply and Cancel.
    const bool any = !bases_.isEmpty();
    for (QWidget* w : QList<QWidget*>{lstAC_[0], lstAC_[1]}) w->setEnabled(any);
    for (QWidget* w : QList<QWidget*>{cbo_, slide_, cmd2_}) w->setEnabled(any && !viewOnly_);
    ShowHomeBase();
}

void frmDogFight::ShowHomeBase() {
    filling_ = true;
    const BornPlaceRecord* base = Base();
    // An army that no colour list entry has shows no entry and a black swatch; the base
    // keeps its army until the user picks a colour.
    cbo_->setCurrentIndex(base && base->Army >= 0 && base->Army < kArmyCount ? base->Army : -1);
    ShowSwatch(base ? base->Army : 0);
    // A radius outside the slider's range is shown at the nearest end; Radius keeps it.
    slide_->setValue(base ? base->Radius : slide_->minimum());

    const QList<DogfightRecord>& pool = ctx_.tables.DogfightTable;
    const BaseRows rows = base ? ShowBaseRows(ctx_.tables.DogfightTable, *base) : BaseRows{};
    const QList<int>* lists[2] = {&rows.AtBase, &rows.Reserve};
    for (int i = 0; i < 2; ++i) {
        lstAC_[i]->clear();
        for (int row : *lists[i]) {
            // A row is its pool row: texts may repeat.
            auto* item = new QTreeWidgetItem({pool[row].DisplayName});
            item->setData(0, Qt::UserRole, row);
            lstAC_[i]->addTopLevelItem(item);
        }
        cmd1_[i]->setEnabled(false);
    }
    filling_ = false;
}

void frmDogFight::ShowSwatch(int army) {
    QPalette palette = lblColor_->palette();
    palette.setColor(QPalette::Window, ColorFromRef(ArmyColor(army)));
    lblColor_->setPalette(palette);
}

QList<int> frmDogFight::PoolRows(int list, bool selectedOnly) const {
    QList<int> rows;
    for (int r = 0; r < lstAC_[list]->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = lstAC_[list]->topLevelItem(r);
        if (!selectedOnly || item->isSelected()) rows << item->data(0, Qt::UserRole).toInt();
    }
    return rows;
}

void frmDogFight::MoveSelected(int list, const QString& flag) {
    BornPlaceRecord* base = Base();
    if (!base || viewOnly_) return;
    homebases::MoveSelected(ctx_.tables.DogfightTable, *base, PoolRows(list, true), flag);
    AfterMove();
}

// Aircraft moved back to where they stood when the window opened give the base its list
// as it was, lines and order alike; otherwise the default set is stored as an empty list.
void frmDogFight::AfterMove() {
    ShowHomeBase();
    const QList<int> now = PoolRows(0, false);
    if (current_ < given_.size()) {
        const BornPlaceRecord& given = given_[current_];
        QList<DogfightRecord> pool = ctx_.tables.DogfightTable;  // a copy: the rows shown stay
        if (SameAircraft(now, ShowBaseRows(pool, given).AtBase)) {
            Base()->AircraftList = given.AircraftList;
            ShowHomeBase();
            return;
        }
    }
    if (IsDefaultAircraftSet(ctx_.tables.DogfightTable, now)) Base()->AircraftList.clear();
}

void frmDogFight::OnStep(int value) {
    current_ = value;
    ShowHomeBase();
}

void frmDogFight::OnColourChosen(int index) {
    BornPlaceRecord* base = Base();
    if (!base || index < 0) return;
    base->Army = index;
    ShowSwatch(index);
}

void frmDogFight::OnSlider(int value) {
    // Every change the user makes counts, by mouse or by keyboard; showing a base does not.
    BornPlaceRecord* base = Base();
    if (filling_ || !base) return;
    base->Radius = value;
}

void frmDogFight::OnDefault() {
    const MsgAnswer answer = ctx_.services.prompts.MsgBox(
        "This will set all flyable aircraft to this Home Base.\r\nAre you sure you want to do "
        "this?",
        MsgButtons::YesNo, MsgIcon::Question, kAppTitle);
    BornPlaceRecord* base = Base();
    if (answer != MsgAnswer::Yes || !base) return;
    base->AircraftList.clear();
    ShowHomeBase();
}

void frmDogFight::OnApply() {
    if (viewOnly_) return;
    // Shown again, the window starts from what was applied.
    given_ = bases_;
    frmCancel_ = 0;
    accept();
}
