// The mission list's controls and its key and mouse handling: a pick of another row
// leaves the shown mission only when the leave rule allows it.
#include "mainwindow/MissionList.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "app/AppContext.h"
#include "mission/ChangeDetection.h"
#include "services/gui/Colors.h"
#include "services/gui/ControlNames.h"

MissionList::MissionList(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("missionListArea");
    BuildControls();
    BuildPopup();
    connect(&ctx_.document, &MissionDocument::modifiedChanged, this, &MissionList::ShowUpdateState);
}

void MissionList::BuildControls() {
    setFixedWidth(210);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    lstMission = Named(new QListWidget(this), "lstMission",
                       "Right click selected mission for single file menu options");
    lstMission->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMission->installEventFilter(this);
    lstMission->viewport()->installEventFilter(this);
    column->addWidget(lstMission, 1);

    const char* captions[] = {"Directory", "Exit", "Minimize", "Update"};
    const char* tips[] = {"Select a mission directory", "Close the program", "Minimize the program",
                          "Write the changes to the mission file"};
    auto* buttons = new QGridLayout;
    for (int i = 0; i < 4; ++i)
        cmd[i] = Named(new QPushButton(captions[i], this), Indexed("cmd", i), tips[i]);
    connect(cmd[kDirectory], &QPushButton::clicked, this, &MissionList::directoryRequested);
    connect(cmd[kExit], &QPushButton::clicked, this, &MissionList::exitRequested);
    connect(cmd[kMinimize], &QPushButton::clicked, this, &MissionList::minimizeRequested);
    connect(cmd[kUpdate], &QPushButton::clicked, this, &MissionList::updateRequested);
    // Update and Directory above, Minimize and Exit below.
    buttons->addWidget(cmd[kDirectory], 0, 0);
    buttons->addWidget(cmd[kUpdate], 0, 1);
    buttons->addWidget(cmd[kMinimize], 1, 0);
    buttons->addWidget(cmd[kExit], 1, 1);
    cmd[kUpdate]->setEnabled(false);
    cmd[kUpdate]->setAutoFillBackground(true);  // its back colour shows the unsaved state
    column->addLayout(buttons);
}

void MissionList::BuildPopup() {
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
        if (i == kPopSeparator) {
            mnuMissionPop[i] = mnuMisPop->addSeparator();
        } else if (i == kRename) {
            QMenu* rename = mnuMisPop->addMenu(captions[i]);
            rename->setObjectName("mnuRename");
            mnuMissionPop[i] = rename->menuAction();
            const char* cases[] = {"Manual", "Proper Case", "Lowercase", "Uppercase"};
            for (int k = 0; k < 4; ++k) {
                mnuCase[k] = rename->addAction(cases[k]);
                mnuCase[k]->setObjectName(Indexed("mnuCase", k));
                connect(mnuCase[k], &QAction::triggered, this,
                        [this, k] { emit renameTriggered(RenameCase(k)); });
            }
        } else {
            mnuMissionPop[i] = mnuMisPop->addAction(captions[i]);
            const auto item = PopupItem(i);
            connect(mnuMissionPop[i], &QAction::triggered, this,
                    [this, item] { emit popupItemTriggered(item); });
        }
        mnuMissionPop[i]->setObjectName(Indexed("mnuMissionPop", i));
    }
    mnuMissionPop[kSpawnPoints]->setVisible(false);  // shown for a mission with home bases
}

// A right click must not move the list's selection: it only opens the pop-up.
bool MissionList::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == lstMission->viewport()) {
        // Only mouse events are handled here; anything else (paint, palette ...) passes on.
        const bool isMouse = type == QEvent::MouseButtonPress ||
                             type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
                             type == QEvent::MouseButtonRelease;
        if (!isMouse) return QWidget::eventFilter(watched, event);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            mouse->button() == Qt::RightButton)
            return true;
        if (type == QEvent::MouseMove && (mouse->buttons() & Qt::RightButton)) return true;
        if (type == QEvent::MouseButtonRelease) {
            if (mouse->button() == Qt::RightButton) {
                lstMission_MouseUp(Qt::RightButton, mouse->globalPosition().toPoint());
                return true;
            }
            // The list moved its selection on the press already.
            lstMission_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        }
    } else if (watched == lstMission && type == QEvent::KeyPress) {
        keyDown_ = true;
    } else if (watched == lstMission && type == QEvent::KeyRelease) {
        // Only the release of a key pressed here: the release of a key that answered a
        // question (Escape on the save question) is no new pick.
        if (std::exchange(keyDown_, false)) lstMission_KeyUp();
    }
    return QWidget::eventFilter(watched, event);
}

void MissionList::Fill() {
    MissionDocument& doc = ctx_.document;
    lstMission->clear();
    const QString cmdLineBase = QFileInfo(ctx_.CmdLineFile).completeBaseName();
    bool cmdLineFound = false;
    for (int i = 0; i < doc.Missions().size(); ++i) {
        const QString& base = doc.Missions().at(i).BaseName;
        lstMission->addItem(base);
        if (!ctx_.CmdLineFile.isEmpty() && cmdLineBase == base) {
            doc.SetCurMission(i);
            cmdLineFound = true;
        }
    }
    // A briefing named on the command line is opened only for a mission of the folder.
    if (!cmdLineFound) ctx_.OpenBriefing = false;
    if (doc.CurMission() > lstMission->count() - 1 || doc.CurMission() < 0) doc.SetCurMission(0);
    lstMission->setCurrentRow(doc.CurMission());
}

void MissionList::Clear() { lstMission->clear(); }

void MissionList::SelectRow(int row) { lstMission->setCurrentRow(row); }

void MissionList::RenameRow(int row, const QString& baseName) {
    if (QListWidgetItem* item = lstMission->item(row)) item->setText(baseName);
}

void MissionList::ShowUpdateState(bool enabled) {
    // A mission shown read-only is never saved, so "Update" stays off for it.
    if (const MissionRecord* shown = ctx_.document.Current(); shown && ShownReadOnly(*shown))
        enabled = false;
    QPushButton* update = cmd[kUpdate];
    update->setEnabled(enabled);
    QPalette palette = update->palette();
    palette.setColor(QPalette::Button, ColorFromRef(UpdateButtonColor(enabled)));
    update->setPalette(palette);
}

bool MissionList::UpdateEnabled() const { return cmd[kUpdate]->isEnabled(); }

void MissionList::ShowMissionState(bool hasBornPlace, bool readOnly, bool noMain) {
    // Read-only, the home bases are still shown (without Apply), as the routes are.
    mnuMissionPop[kSpawnPoints]->setVisible(hasBornPlace);
    mnuMissionPop[kSoundFile]->setEnabled(!readOnly && !noMain);
}

void MissionList::lstMission_KeyUp() {
    if (lstMission->currentRow() < 0 || lstMission->currentRow() == ctx_.document.CurMission())
        return;
    if (!MayLeave()) return;
    // After a save the list was filled again and selects the mission that was shown, so
    // the user stays on it.
    ctx_.document.SetCurMission(lstMission->currentRow());
    emit missionChosen();
}

// A row left highlighted after a Cancel to the save question is still the user's choice:
// any click there asks again. The pop-up menu opens once the question is answered, for
// the mission then shown, and not at all after Cancel.
void MissionList::lstMission_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    const int chosen = lstMission->currentRow();
    MissionDocument& doc = ctx_.document;
    if (chosen >= 0 && chosen != doc.CurMission()) {
        if (!MayLeave()) return;
        if (chosen < lstMission->count()) {
            doc.SetCurMission(chosen);
            emit missionChosen();
            if (lstMission->currentRow() != doc.CurMission())
                lstMission->setCurrentRow(doc.CurMission());
        }
    }
    if (button == Qt::RightButton) mnuMisPop->popup(globalPos);
}
