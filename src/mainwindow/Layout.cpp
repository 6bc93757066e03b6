// The main window's controls and their layout. Every control carries its fixed
// name; an element of a control array is named "<array>_<index>" (cmd_3, lbl_9).
#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/MissionPanel.h"
#include "mainwindow/frmZEV.h"
#include "mainwindow/AppContext.h"
#include "services/gui/ControlNames.h"
#include "services/gui/DropDownWidth.h"

void frmZEV::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(BuildMissionListArea());

    auto* right = new QVBoxLayout;
    panel_ = new MissionPanel(ctx_, central);
    right->addWidget(panel_);
    flights_ = new FlightsPane(ctx_, central);
    flights_->setObjectName("flights");
    connect(&ctx_.document, &MissionDocument::modifiedChanged, this, &frmZEV::ShowUpdateState);
    // The flight panel shows a delayed start as a clock time after the mission time.
    connect(panel_, &MissionPanel::missionTimeChanged, this, [this] {
        if (HasCurrentMission() && !CurrentMission().Flights.isEmpty()) flights_->LoadFlight(ctx_.document.CurFlight());
    });
    right->addWidget(flights_, 1);
    row->addLayout(right, 1);
    setCentralWidget(central);

    BuildStatusBar();
    connect(flights_, &FlightsPane::playerStatusChanged, staPanel[1], &QLabel::setText);
    BuildMissionPopup();
    BuildMenus();
    WidenDropDownsOnOpen(this);
    resize(1000, 590);
}

QWidget* frmZEV::BuildMissionListArea() {
    auto* area = new QWidget(this);
    area->setObjectName("missionListArea");
    area->setFixedWidth(210);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);

    lstMission = Named(new QListWidget(area), "lstMission",
                       "Right click selected mission for single file menu options");
    lstMission->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMission->installEventFilter(this);
    lstMission->viewport()->installEventFilter(this);
    column->addWidget(lstMission, 1);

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
    connect(cmd[kUpdate], &QPushButton::clicked, this, [this] { UpdateCommand(); });
    // Update and Directory above, Minimize and Exit below.
    buttons->addWidget(cmd[kDirectory], 0, 0);
    buttons->addWidget(cmd[kUpdate], 0, 1);
    buttons->addWidget(cmd[kMinimize], 1, 0);
    buttons->addWidget(cmd[kExit], 1, 1);
    cmd[kUpdate]->setEnabled(false);
    cmd[kUpdate]->setAutoFillBackground(true);  // its back colour shows the unsaved state
    column->addLayout(buttons);
    return area;
}

void frmZEV::BuildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName("staBar");
    staPanel[0] = Named(new QLabel(bar), "staBar_1");
    staPanel[1] = Named(new QLabel(bar), "staBar_2");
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
                connect(mnuCase[k], &QAction::triggered, this, [this, k] { RenameMission(RenameCase(k)); });
            }
        } else {
            mnuMissionPop[i] = mnuMisPop->addAction(captions[i]);
        }
        mnuMissionPop[i]->setObjectName(Indexed("mnuMissionPop", i));
    }
    const std::pair<MissionPopItem, PopupEnd (frmZEV::*)()> commands[] = {
        {kBriefing, &frmZEV::EditMissionBrief}, {kTextEditor, &frmZEV::OpenInTextEditor},
        {kSpawnPoints, &frmZEV::EditSpawnPoints}, {kSoundFile, &frmZEV::AddSoundFile},
        {kSaveAs, &frmZEV::SaveMissionAs},        {kDelete, &frmZEV::DeleteMission},
        {kMove, &frmZEV::MoveMission}};
    for (const auto& [item, command] : commands)
        connect(mnuMissionPop[item], &QAction::triggered, this, [this, command] { RunMissionCommand(command); });
    mnuMissionPop[kSpawnPoints]->setVisible(false);  // shown for a mission with home bases
}
