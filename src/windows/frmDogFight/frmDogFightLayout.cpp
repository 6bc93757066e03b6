// The home-base editor's controls, each with its fixed name (control arrays as "name_index").
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "services/gui/ControlNames.h"
#include "widgets/ArrowUpDown.h"
#include "windows/frmDogFight/frmDogFight.h"

namespace {

// Builds one of the two aircraft lists as a flat, single-column tree, so rows show with no expand
// marks. Extended selection lets Shift and Ctrl pick several aircraft for one move.
QTreeWidget* AircraftList(const QString& name, QWidget* parent) {
    auto* list = Named(new QTreeWidget(parent), name);
    list->setColumnCount(1);
    list->setHeaderLabels({"Aircraft"});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);  // label edits are refused
    list->setMinimumSize(190, 260);
    list->header()->setStretchLastSection(true);
    return list;
}

}  // namespace

// Only creates and lays out the controls; no signal is connected here. Index 0 of each control
// pair belongs to the home-base list and index 1 to the reserve pool.
void frmDogFight::BuildControls() {
    fra_ = Named(new QGroupBox("Home Base", this), "fra");
    auto* grid = new QGridLayout(fra_);
    grid->addWidget(Named(new QLabel("Home Base Number", fra_), "Label4"), 0, 0);
    lbl_ = Named(new QLabel("0", fra_), "lbl");
    lbl_->setMinimumWidth(30);
    lbl_->setFrameShape(QFrame::Panel);
    lbl_->setFrameShadow(QFrame::Sunken);
    lbl_->setAlignment(Qt::AlignCenter);
    upd_ = Named(new ArrowUpDown(fra_), "upd");
    upd_->setToolTip("Cycle through the available Bases");
    upd_->SetBuddy(lbl_);
    auto* number = new QHBoxLayout;
    number->setSpacing(2);
    number->addWidget(lbl_);
    number->addWidget(upd_);
    number->addStretch();
    // The number label and its arrows share grid cell (0,1), and the trailing stretch keeps them
    // packed at the left.
    grid->addLayout(number, 0, 1);

    grid->addWidget(Named(new QLabel("Home Base Color", fra_), "Label1"), 1, 0);
    cbo_ = Named(new QComboBox(fra_), "cbo");
    cbo_->setToolTip("Selects color for this Home Base");
    cbo_->setMinimumWidth(120);
    lblColor_ = Named(new QLabel("Color", fra_), "lblColor");
    // Auto-fill makes the label paint its palette's Window colour; without it a background colour
    // set on the swatch would not show.
    lblColor_->setFixedSize(40, 20);
    lblColor_->setFrameShape(QFrame::Box);
    lblColor_->setAutoFillBackground(true);
    auto* colour = new QHBoxLayout;
    colour->addWidget(cbo_);
    colour->addWidget(lblColor_);
    colour->addStretch();
    grid->addLayout(colour, 1, 1);

    grid->addWidget(Named(new QLabel("Home Base Size", fra_), "Label2"), 2, 0);
    slide_ = Named(new QSlider(Qt::Horizontal, fra_), "slide");
    slide_->setToolTip("Adjust area size");
    // The value runs from 500 to 9950, while the scale label below reads 1 to 100; no mapping
    // between the two is made here. Ticks fall every 1000 from 500, and PageUp or PageDown moves
    // only 5.
    slide_->setRange(500, 9950);
    slide_->setTickInterval(1000);
    slide_->setTickPosition(QSlider::TicksBelow);
    slide_->setSingleStep(1);
    slide_->setPageStep(5);
    grid->addWidget(slide_, 2, 1);
    // The runs of 45 and 41 spaces place "1", "50" and "100" roughly under the slider's start,
    // middle and end. This only lines up in a fixed-pitch font, hence the TypeWriter hint when no
    // "Monospace" family exists.
    auto* scale =
        Named(new QLabel("1" + QString(45, ' ') + "50" + QString(41, ' ') + "100", fra_), "Label3");
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(6);
    scale->setFont(fixed);
    grid->addWidget(scale, 3, 1);
    // Column 1 takes all spare width, so the slider and its scale widen with the window.
    grid->setColumnStretch(1, 1);

    const char* listCaptions[2] = {"Available Aircraft at Home Base", "Reserve Aircraft Pool"};
    const char* moveTips[2] = {"Move selected aircraft to the Reserve Pool",
                               "Move selected aircraft to the Home Base"};
    // The right arrow sits under the base list and sends aircraft to the reserve; the left arrow
    // sits under the reserve and sends them back, matching moveTips.
    const QStyle::StandardPixmap arrows[2] = {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft};
    QGroupBox* frames[2];
    for (int i = 0; i < 2; ++i) {
        frames[i] = Named(new QGroupBox(listCaptions[i], this), QString("fraList_%1").arg(i));
        lstAC_[i] = AircraftList(QString("lstAC_%1").arg(i), frames[i]);
        cmd1_[i] = Named(new QPushButton(frames[i]), QString("cmd1_%1").arg(i));
        cmd1_[i]->setIcon(style()->standardIcon(arrows[i]));
        cmd1_[i]->setToolTip(moveTips[i]);
        // Both move buttons start disabled; nothing in this function turns them on.
        cmd1_[i]->setEnabled(false);
    }
    // frames[0] is set by the loop above, so the Default button can live inside the home-base
    // frame.
    cmd2_ = Named(new QPushButton("Default", frames[0]), "cmd2");
    cmd2_->setToolTip("Sets all flyable aircraft to the Home Base");

    auto* baseButtons = new QHBoxLayout;
    baseButtons->addWidget(cmd2_);
    baseButtons->addStretch();
    // Each move button sits on the side of its list that faces the other list: right under the
    // base list, left under the reserve.
    baseButtons->addWidget(cmd1_[0]);
    auto* baseBox = new QVBoxLayout(frames[0]);
    baseBox->addWidget(lstAC_[0]);
    baseBox->addLayout(baseButtons);
    auto* reserveButtons = new QHBoxLayout;
    reserveButtons->addWidget(cmd1_[1]);
    reserveButtons->addStretch();
    auto* reserveBox = new QVBoxLayout(frames[1]);
    reserveBox->addWidget(lstAC_[1]);
    reserveBox->addLayout(reserveButtons);
    auto* lists = new QHBoxLayout;
    lists->addWidget(frames[0]);
    lists->addWidget(frames[1]);

    // Apply is cmd_0 and Cancel is cmd_1, matching frmCancel() being 0 after Apply.
    cmd_[0] = Named(new QPushButton("Apply", this), "cmd_0");
    cmd_[0]->setToolTip("Apply the changes and exit");
    cmd_[1] = Named(new QPushButton("Cancel", this), "cmd_1");
    cmd_[1]->setToolTip("Discard changes and exit");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmd_[0]);
    buttons->addWidget(cmd_[1]);

    // Giving the dialog this layout stacks the base group, the two lists and the Apply/Cancel row
    // from top to bottom.
    auto* main = new QVBoxLayout(this);
    main->addWidget(fra_);
    main->addLayout(lists);
    main->addLayout(buttons);
}
