/*
 * Builds the duplicate-flight dialog's four box and up-down pairs from the kBoxes table and places
 * them in three frames: copies, waypoint offsets and landing speed. Each box's text changes go to
 * OnBoxChanged and leaving the box goes to OnBoxLeft. The buttons set cancel_ before closing. No
 * values are put in the boxes here: the start values are only recorded, for Load to apply when the
 * window is shown.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/UpDown.h"
#include "windows/frmWPEdit/frmWPEdit.h"

namespace {
// One row of kBoxes: the up-down's range and step, the value it starts at on each load, and its
// tooltip.
struct BoxSpec {
    int minimum, maximum, step, start;
    const char* upDownTip;
};
// Index = box and up-down number: height, distance, landing speed, copies.
constexpr BoxSpec kBoxes[4] = {
    {-100, 100, 10, 10, "Set group's altitude increment"},
    {-100, 100, 10, 10, "Set group's distance increment"},
    {-25, 25, 5, 10, "Set group's speed increment for landing"},
    {0, 25, 1, 1, "Set the number of duplicate flights"},  // 25: frmWPEdit::kMostCopies
};

// The label goes in column 0, the box in 1, the up-down in 2 and the unit in 3 when one is given.
// Callers stretch column 4, so each row stays packed to the left.
void AddRow(QGridLayout* grid, int row, const QString& label, QLineEdit* box,
            flights::UpDown* upDown, const QString& unit) {
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(upDown, row, 2);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit), row, 3);
}
}  // namespace

void frmWPEdit::BuildControls() {
    for (int i = 0; i < 4; ++i) {
        const BoxSpec& box = kBoxes[i];
        txtInput_[i] = new QLineEdit(this);
        txtInput_[i]->setObjectName(QString("txtInput_%1").arg(i));
        txtInput_[i]->setFixedWidth(56);
        txtInput_[i]->setAlignment(Qt::AlignRight);
        // The up-down takes minimum, maximum and step from the table; the speed row, for example,
        // moves in steps of 5 between -25 and 25.
        udWP_[i] = new flights::UpDown(box.minimum, box.maximum, box.step, this);
        udWP_[i]->setObjectName(QString("udWP_%1").arg(i));
        udWP_[i]->setToolTip(box.upDownTip);
        udWP_[i]->SetBuddy(txtInput_[i]);
        // Recorded, not applied: Load sets each up-down from startValue_ when the window is shown,
        // so a window shown again starts at 10, 10, 10 and 1.
        startValue_[i] = box.start;
        // i is captured by value, so each box reports its own index. QLineEdit::textChanged also
        // fires on setText, so OnBoxChanged runs when Load fills a box and when a refusal puts
        // text back.
        connect(txtInput_[i], &QLineEdit::textChanged, this, [this, i] { OnBoxChanged(i); });
        connect(txtInput_[i], &QLineEdit::editingFinished, this, [this, i] { OnBoxLeft(i); });
    }
    txtInput_[3]->setToolTip("The number of flights to be created ");

    fra1_ = new QGroupBox("Duplicate Flight", this);
    fra1_->setObjectName("fra1");
    auto* grid1 = new QGridLayout(fra1_);
    // The copies pair (index 3) sits in the top frame without a unit label.
    AddRow(grid1, 0, "Number of duplicate flights:", txtInput_[3], udWP_[3], {});
    lblMaxCopies_ = new QLabel(fra1_);
    lblMaxCopies_->setObjectName("lblMaxCopies");
    lblMaxCopies_->setWordWrap(true);
    lblMaxCopies_->hide();
    // The cap label spans columns 0 to 4 of the row under the copies. It stays hidden unless Load
    // finds maxCopies_ set below the int maximum.
    grid1->addWidget(lblMaxCopies_, 1, 0, 1, 5);
    grid1->setColumnStretch(4, 1);

    auto* fra3 = new QGroupBox("Flight Waypoint Offsets", this);
    fra3->setObjectName("Fra3");
    auto* grid3 = new QGridLayout(fra3);
    AddRow(grid3, 0, "Height:", txtInput_[0], udWP_[0], "[M]");
    AddRow(grid3, 1, "Distance:", txtInput_[1], udWP_[1], "[M]");
    grid3->setColumnStretch(4, 1);

    auto* fra2 = new QGroupBox("Landing Waypoint", this);
    fra2->setObjectName("fra2");
    auto* grid2 = new QGridLayout(fra2);
    AddRow(grid2, 0, "Speed:", txtInput_[2], udWP_[2], "[Km/h]");
    grid2->setColumnStretch(4, 1);

    cmdApply_ = new QPushButton("Apply", this);
    cmdApply_->setObjectName("cmd_1");
    cmdApply_->setToolTip("Accept changes and exit");
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmd_0");
    cmdCancel_->setToolTip("Disregard changes and exit");
    // With autoDefault off and no default button, Return in a box presses neither Apply nor
    // Cancel.
    for (QPushButton* b : {cmdApply_, cmdCancel_}) b->setAutoDefault(false);
    // Apply clears cancel_; the close box never touches it, so it stays false and the caller
    // treats that as Apply too.
    connect(cmdApply_, &QPushButton::clicked, this, [this] {
        cancel_ = false;
        accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        cancel_ = true;
        reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdCancel_);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(fra1_);
    outer->addWidget(fra3);
    outer->addWidget(fra2);
    outer->addLayout(buttons);
    // The size is fixed at no less than 320 wide. Load fixes it again after the cap label may have
    // been shown.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}
