// The main window's assembly: the mission list on the left, the mission panel and the
// flights pane on the right, the status bar and the menu bar; the parts talk to the window
// by their signals. Every control carries its fixed name; an element of a control array
// is named "<array>_<index>" (cmd_3, lbl_9).
#include "mainwindow/frmZEV.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>

#include "app/AppContext.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MissionList.h"
#include "mainwindow/MissionPanel.h"
#include "mainwindow/MissionPopup.h"
#include "mainwindow/flights/FlightsPane.h"
#include "platform/SingleInstance.h"
#include "services/gui/ControlNames.h"
#include "services/gui/DropDownWidth.h"

frmZEV::frmZEV(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmZEV");
    BuildControls();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmZEV::CommitSession);
}

// The store outlives the window; no failure is told to a window that is gone.
frmZEV::~frmZEV() { ctx_.services.settings.Store().OnWriteFailed({}); }

void frmZEV::closeEvent(QCloseEvent* event) {
    if (!EndAllowed()) {
        event->ignore();
        return;
    }
    ShutDown();
    event->accept();
}

// A logout asks like the close box when the desktop lets the program ask; Cancel keeps
// the session. Without that leave, the edits are lost and the file stays as it was.
void frmZEV::CommitSession(QSessionManager& manager) {
    if (!ctx_.document.IsModified() && !HasTypedValue()) return;
    if (!manager.allowsInteraction()) {
        ctx_.services.log.LogError("Unsaved edits dropped at the end of the session ",
                                   "CommitSession");
        return;
    }
    if (!EndAllowed()) manager.cancel();
    manager.release();
}

void frmZEV::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(6, 6, 6, 6);
    list_ = new MissionList(ctx_, central);
    row->addWidget(list_);

    auto* right = new QVBoxLayout;
    panel_ = new MissionPanel(ctx_, central);
    right->addWidget(panel_);
    flights_ = new FlightsPane(ctx_, central);
    flights_->setObjectName("flights");
    right->addWidget(flights_, 1);
    row->addLayout(right, 1);
    setCentralWidget(central);
    ConnectParts();

    BuildStatusBar();
    connect(flights_, &FlightsPane::playerStatusChanged, staPanel[1], &QLabel::setText);
    menus_ = new MainMenus(ctx_, menuBar(), this);
    connect(menus_, &MainMenus::exitRequested, this, &frmZEV::mnuExit_Click);
    connect(menus_, &MainMenus::skinManagerRequested, this, &frmZEV::SkinManager);
    connect(menus_, &MainMenus::renameAllRequested, this, &frmZEV::RenameAll);
    connect(menus_, &MainMenus::convertFolderRequested, this, &frmZEV::ConvertMissionFolder);
    connect(menus_, &MainMenus::copyFromRequested, this, &frmZEV::CopyFrom);
    connect(menus_, &MainMenus::preferencesRequested, this, &frmZEV::Preferences);
    WidenDropDownsOnOpen(this);
    resize(1000, 590);
}

void frmZEV::ConnectParts() {
    list_->SetLeaveRule([this] { return ApplySaveRule(); });
    connect(list_, &MissionList::missionChosen, this, &frmZEV::ShowMission);
    connect(list_, &MissionList::directoryRequested, this, &frmZEV::DirectoryCommand);
    connect(list_, &MissionList::exitRequested, this, &frmZEV::ExitCommand);
    connect(list_, &MissionList::minimizeRequested, this, &QWidget::showMinimized);
    connect(list_, &MissionList::updateRequested, this, &frmZEV::UpdateCommand);
    commands_ = new MissionPopupCommands(ctx_, this);
    commands_->SetKeepRule([this](bool* saveFailed) { return KeepOrDropEdits(saveFailed); });
    connect(list_, &MissionList::popupItemTriggered, commands_, &MissionPopupCommands::Run);
    connect(list_, &MissionList::renameTriggered, commands_, &MissionPopupCommands::Rename);
    connect(commands_, &MissionPopupCommands::folderChanged, this, &frmZEV::Start);
    connect(commands_, &MissionPopupCommands::soundFileAdded, panel_, &MissionPanel::ShowSoundFile);
    connect(commands_, &MissionPopupCommands::missionRenamed, list_, &MissionList::RenameRow);
    // The flight panel shows a delayed start as a clock time after the mission time.
    connect(panel_, &MissionPanel::missionTimeChanged, this, [this] {
        if (HasCurrentMission() && !CurrentMission().Flights.isEmpty())
            flights_->LoadFlight(ctx_.document.CurFlight());
    });
}

// A briefing named on the command line opens at the first activation.
void frmZEV::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !ctx_.OpenBriefing)
        return;
    ctx_.OpenBriefing = false;
    // Opened once the activation has been delivered, not inside it.
    QTimer::singleShot(0, this, [this] { commands_->Run(MissionList::kBriefing); });
}

void frmZEV::BuildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName("staBar");
    staPanel[0] = Named(new QLabel(bar), "staBar_1");
    staPanel[1] = Named(new QLabel(bar), "staBar_2");
    bar->addWidget(staPanel[0], 3);
    bar->addWidget(staPanel[1], 1);
}

void frmZEV::SetVersionFetch(VersionFetch fetch) { menus_->SetVersionFetch(std::move(fetch)); }
