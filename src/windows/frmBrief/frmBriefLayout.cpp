// frmBrief's controls and menus: names, captions, tooltips, tab order and layout.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "services/gui/ControlNames.h"
#include "windows/frmBrief/frmBrief.h"

namespace {
// InsertItem finds its target box by this object name, so "txtShort" and "txtBrief" must stay as
// they are.
QPlainTextEdit* MakeTextBox(const char* name, const char* tip) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setToolTip(tip);
    // Tab moves the focus instead of typing a tab character, so the tab order set in BuildControls
    // also passes through these boxes.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// The new layout is set on the frame and takes in the box, so the box ends up as a child of the
// frame.
QGroupBox* MakeFrame(const char* name, const char* caption, QWidget* box) {
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(box);
    return frame;
}
}  // namespace

// Called once, from the constructor. It only creates the controls; LoadForm fills them on the
// first show.
void frmBrief::BuildControls() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("mnuBar");
    BuildMenus(bar);

    txtName_ = new QLineEdit;
    txtName_->setObjectName("txtName");
    txtName_->setToolTip("Mission name");
    // The default limit of 32767 characters would cut a long name on Apply.
    txtName_->setMaxLength(std::numeric_limits<int>::max());
    txtShort_ = MakeTextBox("txtShort", "Short mission description");
    txtBrief_ = MakeTextBox("txtBrief", "Main mission briefing");
    // A right click in the briefing opens the Insert menu (mnuMain_) at the pointer through
    // PopUpInsertMenu, instead of the standard edit menu.
    txtBrief_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtBrief_, &QWidget::customContextMenuRequested, this, &frmBrief::PopUpInsertMenu);

    fraName_ = MakeFrame("fraName", "Mission Name", txtName_);
    fraShort_ = MakeFrame("fraShort", "Short Mission Description", txtShort_);
    fraBrief_ = MakeFrame("fraBrief", "Mission Briefing", txtBrief_);

    // The index order counts: cmd_[0] is Cancel and rejects, cmd_[1] is Apply, which SetReadOnly
    // disables, and cmd_[2] is Help.
    const char* captions[] = {"Cancel", "Apply", "Help"};
    const char* tips[] = {"Discard changes and exit", "Apply the changes and exit", ""};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(captions[i]);
        cmd_[i]->setObjectName(Indexed("cmd", i));
        cmd_[i]->setToolTip(tips[i]);
        // Enter in the name box must not press a button (the first one is Cancel).
        cmd_[i]->setAutoDefault(false);
        buttons->addWidget(cmd_[i]);
    }
    // The stretch at position 2 keeps Cancel and Apply on the left and puts Help alone on the
    // right.
    buttons->insertStretch(2);
    connect(cmd_[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_[1], &QPushButton::clicked, this, &frmBrief::Apply);
    connect(cmd_[2], &QPushButton::clicked, this, &frmBrief::ShowHelp);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(fraName_);
    // Spare height is shared 1:3 between the short description and the briefing, while the name
    // keeps its natural height.
    layout->addWidget(fraShort_, 1);
    layout->addWidget(fraBrief_, 3);
    layout->addLayout(buttons);

    // The resulting Tab cycle is Cancel, Apply, name, short description, briefing, Help.
    setTabOrder(cmd_[0], cmd_[1]);
    setTabOrder(cmd_[1], txtName_);
    setTabOrder(txtName_, txtShort_);
    setTabOrder(txtShort_, txtBrief_);
    setTabOrder(txtBrief_, cmd_[2]);
}

void frmBrief::BuildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu("File");
    file->setObjectName("mnuFile");
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QDialog::reject);

    mnuMain_ = bar->addMenu("Insert");
    mnuMain_->setObjectName("mnuMain");
    // InsertValue reads this tick on every insert. LoadForm restores it from "LabelInsert", and
    // done stores it there again.
    mnuLabel_ = mnuMain_->addAction("Label and Inserts");
    mnuLabel_->setObjectName("mnuLabel");
    mnuLabel_->setCheckable(true);
    QMenu* modify = mnuMain_->addMenu("Modify Labels");
    modify->setObjectName("mnuModlbl");
    const char* designCaptions[] = {"Map", "Weather", "Cloud Height", "Time"};
    for (int i = 0; i < 4; ++i) {
        // These design captions are replaced by the stored label texts when RefreshLabelMenu runs
        // in LoadForm.
        mnuMod_[i] = modify->addAction(designCaptions[i]);
        mnuMod_[i]->setObjectName(Indexed("mnuMod", i));
        // The index is captured by value: item i calls ModifyLabel(i), in the order of
        // kBriefLabels.
        connect(mnuMod_[i], &QAction::triggered, this, [this, i] { ModifyLabel(i); });
    }
    mnuConvert_ = mnuMain_->addAction("Use US Measurements");
    mnuConvert_->setObjectName("mnuConvert");
    mnuConvert_->setCheckable(true);
    // triggered passes the new checked state to ConvertToggled, which stores it at once.
    connect(mnuConvert_, &QAction::triggered, this, &frmBrief::ConvertToggled);
    mnuMain_->addSeparator();
    const char* inserts[] = {"Mission Map", "Mission Weather", "Mission Cloud Height",
                             "Mission Time", "Aircraft Count"};
    for (int i = 0; i < 5; ++i) {
        QAction* item = mnuMain_->addAction(inserts[i]);
        // InsertValue casts this index to BriefInsert, so the captions must follow its order from
        // Map (0) to AircraftCount (4).
        item->setObjectName(Indexed("mnuInsert", i));
        connect(item, &QAction::triggered, this, [this, i] { InsertItem(i); });
    }

    QMenu* coop = bar->addMenu("Coop Tags");
    coop->setObjectName("mnuCoop");
    const char* tags[] = {"Army None", "Army Red", "Army Blue"};
    for (int i = 0; i < 3; ++i) {
        QAction* item = coop->addAction(tags[i]);
        item->setObjectName(Indexed("mnuTags", i));
        // Indices 0..2 pick the NONE, RED and BLUE tags in WrapInArmyTag.
        connect(item, &QAction::triggered, this, [this, i] { CoopTag(i); });
    }
}
