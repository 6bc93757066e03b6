// The main window's controls and their layout. Every control carries its fixed
// name; an element of a control array is named "<array>_<index>" (cmd_3, lbl_9).
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimeEdit>

#include "mainwindow/flights/FlightsPane.h"
#include "widgets/UpDown.h"
#include "mainwindow/frmZEV.h"
#include "app/AppContext.h"
#include "services/gui/ControlNames.h"
#include "services/gui/DropDownWidth.h"

// Builds the whole window in one pass: the mission list column on the left, and on the right the
// mission panel above the flights pane, then the status bar, the popup and the menus. The status
// bar has to be built before the connection to staPanel[1] further down; without it that
// connection would have no label to reach.
void frmZEV::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(BuildMissionListArea());

    auto* right = new QVBoxLayout;
    right->addWidget(BuildMissionPanel());
    // The flights pane gets the same shared context as the window, so both read and change one
    // MissionDocument.
    flights_ = new FlightsPane(ctx_, central);
    flights_->setObjectName("flights");
    // Each modifiedChanged from the document runs ShowUpdateState, whichever pane made the edit,
    // so the Update button follows the document and not any single control.
    connect(&ctx_.document, &MissionDocument::modifiedChanged, this, &frmZEV::ShowUpdateState);
    // Stretch 1 gives the flights pane all the spare height; the mission panel keeps its natural
    // height.
    right->addWidget(flights_, 1);
    // Stretch 1 gives the right side all the spare width, since the list column has a fixed width.
    row->addLayout(right, 1);
    setCentralWidget(central);

    BuildStatusBar();
    // The second status panel shows whatever text the flights pane sends with playerStatusChanged.
    connect(flights_, &FlightsPane::playerStatusChanged, staPanel[1], &QLabel::setText);
    BuildMissionPopup();
    BuildMenus();
    // Called after the panel and the flights pane are built, so the controls it acts on already
    // exist.
    WidenDropDownsOnOpen(this);
    resize(1000, 590);
}

QWidget* frmZEV::BuildMissionListArea() {
    auto* area = new QWidget(this);
    area->setObjectName("missionListArea");
    // At a fixed 210 pixels the list column never grows when the window is resized.
    area->setFixedWidth(210);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);

    lstMission = Named(new QListWidget(area), "lstMission",
                       "Right click selected mission for single file menu options");
    lstMission->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key events reach the list itself, but mouse clicks land on its viewport, so both need the
    // filter for eventFilter to see them, the right click for the popup included.
    lstMission->installEventFilter(this);
    lstMission->viewport()->installEventFilter(this);
    column->addWidget(lstMission, 1);

    // cmd[i] takes captions[i] and tips[i], so the k-named indices used below must name the same
    // slots as this order.
    const char* captions[] = {"Directory", "Exit", "Minimize", "Update"};
    const char* tips[] = {"Select a mission directory", "Close the program", "Minimize the program",
                          "Write the changes to the mission file"};
    auto* buttons = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        cmd[i] = Named(new QPushButton(captions[i], area), Indexed("cmd", i), tips[i]);
    }
    connect(cmd[kDirectory], &QPushButton::clicked, this, &frmZEV::DirectoryCommand);
    connect(cmd[kExit], &QPushButton::clicked, this, &frmZEV::ExitCommand);
    connect(cmd[kMinimize], &QPushButton::clicked, this, &QWidget::showMinimized);
    // The lambda drops UpdateCommand's bool result, which a button click has no use for.
    connect(cmd[kUpdate], &QPushButton::clicked, this, [this] { UpdateCommand(); });
    // Update and Directory above, Minimize and Exit below.
    buttons->addWidget(cmd[kDirectory], 0, 0);
    buttons->addWidget(cmd[kUpdate], 0, 1);
    buttons->addWidget(cmd[kMinimize], 1, 0);
    buttons->addWidget(cmd[kExit], 1, 1);
    // Update starts off because no folder, and so nothing modified, exists yet.
    cmd[kUpdate]->setEnabled(false);
    cmd[kUpdate]->setAutoFillBackground(true);  // its back colour shows the unsaved state
    column->addLayout(buttons);
    return area;
}

QWidget* frmZEV::BuildMissionPanel() {
    fraMission = Named(new QGroupBox("Mission Map:", this), "fraMission");
    auto* grid = new QGridLayout(fraMission);
    grid->setHorizontalSpacing(8);

    // Only slots 0, 1, 2, 9 and 14 get a caption; the others stay null, and the loop below makes
    // labels for just those five indices, so lbl[3] to lbl[8] and lbl[10] to lbl[13] are not
    // created here.
    const char* captions[15] = {"Mission Weather", "Cloud Height", "Mission Time"};
    captions[9] = "Modify Stationary Aircraft";
    captions[14] = "Mission Aircraft Count";
    for (int i : {0, 1, 2, 9, 14}) {
        lbl[i] = Named(new QLabel(captions[i], fraMission), Indexed("lbl", i));
        // Right alignment puts each label's text against the control in the next grid column.
        lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Set on its own because the label loop passes no tip.
    lbl[9]->setToolTip("Modify Stationary ground aircraft");

    cboWeather = Named(new QComboBox(fraMission), "cboWeather", "Set the mission's weather");
    txtWeather = Named(new QLineEdit(fraMission), "txtWeather", "Current cloud height");
    txtWeather->setMaximumWidth(70);
    // txtWeather's events also go to the window's eventFilter.
    txtWeather->installEventFilter(this);
    udClouds =
        Named(new flights::UpDown(50, 2500, 100, fraMission), "udClouds", "Set the cloud height");
    udClouds->SetBuddy(txtWeather);
    dtMission = Named(new QTimeEdit(fraMission), "dtMission", "Set the mission time");
    // HH:mm shows hours 00 to 23 and minutes, with no seconds.
    dtMission->setDisplayFormat("HH:mm");

    chkST = Named(new QCheckBox("Static Time", fraMission), "chkST",
                  "Prevent time advancement in the selected mission");
    chkWL = Named(new QCheckBox("No User Loadout", fraMission), "chkWL",
                  "Locks the weapons load out for the selected mission");
    cmdModSA =
        Named(new QPushButton("...", fraMission), "cmdModSA", "Modify Stationary ground aircraft");
    cmdCount = Named(new QPushButton("...", fraMission), "cmdCount",
                     "Displays aircraft count for this mission");
    for (QPushButton* b : {cmdModSA, cmdCount}) b->setFixedWidth(32);

    imgSnd = Named(new QLabel(fraMission), "imgSnd");
    imgSnd->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(20, 20));
    imgSnd->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the sound icon is made clickable through the hand cursor
    // and the event filter; it starts hidden.
    imgSnd->setVisible(false);
    imgSnd->installEventFilter(this);

    auto* clouds = new QHBoxLayout;
    clouds->setSpacing(1);
    clouds->addWidget(txtWeather);
    clouds->addWidget(udClouds);

    // Row 0 holds three label and control pairs in columns 0 to 5; the cloud height box and its
    // up-down sit together in column 3.
    grid->addWidget(lbl[0], 0, 0);
    grid->addWidget(cboWeather, 0, 1);
    grid->addWidget(lbl[1], 0, 2);
    grid->addLayout(clouds, 0, 3);
    grid->addWidget(lbl[2], 0, 4);
    grid->addWidget(dtMission, 0, 5);

    auto* switches = new QHBoxLayout;
    switches->addWidget(chkST);
    switches->addWidget(chkWL);
    switches->addWidget(imgSnd);
    switches->addStretch(1);
    // The two check boxes and the sound icon share one row that spans columns 0 and 1.
    grid->addLayout(switches, 1, 0, 1, 2);
    grid->addWidget(lbl[9], 1, 2);
    grid->addWidget(cmdModSA, 1, 3, Qt::AlignLeft);
    grid->addWidget(lbl[14], 1, 4);
    grid->addWidget(cmdCount, 1, 5, Qt::AlignLeft);
    // Column 6 takes all the spare width, so columns 0 to 5 keep their natural widths.
    grid->setColumnStretch(6, 1);

    // Runs after every panel control exists, because it connects each of them.
    ConnectPanel();
    return fraMission;
}

void frmZEV::BuildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName("staBar");
    // These names are set directly rather than through Indexed, so staBar_1 and staBar_2 belong to
    // indices 0 and 1.
    staPanel[0] = Named(new QLabel(bar), "staBar_1");
    staPanel[1] = Named(new QLabel(bar), "staBar_2");
    // The stretch factors 3 and 1 give the first panel three quarters of the bar's width.
    bar->addWidget(staPanel[0], 3);
    bar->addWidget(staPanel[1], 1);
}

void frmZEV::BuildMissionPopup() {
    mnuMisPop = Named(new QMenu(this), "mnuMisPop");
    const char* captions[] = {"Edit Mission Brief",
                              "View in Notepad",
                              "Edit Spawn Points",
                              "Add Sound File",
                              "-",
                              "SaveAs",
                              "Delete",
                              "Move",
                              "Rename"};
    // Each of the nine slots ends up holding a QAction: slot 4 holds the separator and slot 8
    // holds the submenu's own action, so the setObjectName below works for every slot.
    for (int i = 0; i < 9; ++i) {
        if (i == 4) {
            mnuMissionPop[i] = mnuMisPop->addSeparator();
        } else if (i == 8) {
            QMenu* rename = mnuMisPop->addMenu(captions[i]);
            rename->setObjectName("mnuRename");
            mnuMissionPop[i] = rename->menuAction();
            const char* cases[] = {"Manual", "Proper Case", "Lowercase", "Uppercase"};
            for (int k = 0; k < 4; ++k) {
                mnuCase[k] = rename->addAction(cases[k]);
                mnuCase[k]->setObjectName(Indexed("mnuCase", k));
                // Each action passes its k as RenameCase(k), so the order of cases is the order of
                // RenameCase's values from 0 to 3.
                connect(mnuCase[k], &QAction::triggered, this, [this, k] { RenameMission(RenameCase(k)); });
            }
        } else {
            mnuMissionPop[i] = mnuMisPop->addAction(captions[i]);
        }
        mnuMissionPop[i]->setObjectName(Indexed("mnuMissionPop", i));
    }
    // Every popup command goes through RunMissionCommand rather than being called directly. Rename
    // and the separator have no entry here, because the submenu's case actions handle renaming.
    const std::pair<MissionPopItem, PopupEnd (frmZEV::*)()> commands[] = {
        {kBriefing, &frmZEV::EditMissionBrief}, {kTextEditor, &frmZEV::OpenInTextEditor},
        {kSpawnPoints, &frmZEV::EditSpawnPoints}, {kSoundFile, &frmZEV::AddSoundFile},
        {kSaveAs, &frmZEV::SaveMissionAs},        {kDelete, &frmZEV::DeleteMission},
        {kMove, &frmZEV::MoveMission}};
    for (const auto& [item, command] : commands)
        connect(mnuMissionPop[item], &QAction::triggered, this, [this, command] { RunMissionCommand(command); });
    mnuMissionPop[kSpawnPoints]->setVisible(false);  // shown for a mission with home bases
}

void frmZEV::ConnectPanel() {
    // activated fires only when the user picks an entry, not when code sets the index, so filling
    // the list does not count as an edit.
    connect(cboWeather, &QComboBox::activated, this, [this] { cboWeather_Click(); });
    connect(txtWeather, &QLineEdit::textChanged, this, [this] { txtWeather_Change(); });
    // txtWeather_Change runs on every text change, while txtWeather_Commit runs only when editing
    // ends, on Return or when focus leaves the box.
    connect(txtWeather, &QLineEdit::editingFinished, this, [this] { txtWeather_Commit(); });
    // clicked fires for the user's click, not for setChecked, so showing a mission's switches does
    // not run these handlers.
    connect(chkST, &QCheckBox::clicked, this, [this] { chkST_Click(); });
    connect(chkWL, &QCheckBox::clicked, this, [this] { chkWL_Click(); });
    connect(dtMission, &QTimeEdit::timeChanged, this, [this] { dtMission_Change(); });
    connect(cmdCount, &QPushButton::clicked, this, [this] { cmdCount_Click(); });
    connect(cmdModSA, &QPushButton::clicked, this, [this] { cmdModSA_Click(); });
}
