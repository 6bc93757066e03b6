// The four plane frames: showing the planes of the current flight.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mission/MissionSections.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
#include "widgets/FileValueItems.h"

using namespace flights;

namespace {
// A file reference's name without folder and extension.
QString BaseName(const QString& file) {
    QString f = file;
    // Backslashes become slashes so that QFileInfo splits the folder off either kind of separator;
    // completeBaseName drops only the last extension, so "Skins\P51\Red.Dull.bmp" gives
    // "Red.Dull".
    f.replace('\\', '/');
    return QFileInfo(f).completeBaseName();
}

// The item naming file (letter case ignored): "default" for none; -1 when not listed.
int FileItem(const QComboBox* list, const QString& file) {
    // An empty reference picks the first item when the list has one, and -1 when it is empty.
    if (file.isEmpty()) return list->count() > 0 ? 0 : -1;
    const QString name = BaseName(file).toLower();
    for (int i = 0; i < list->count(); ++i)
        if (!fileitems::ValueOf(list, i) && list->itemText(i).toLower() == name) return i;
    return -1;
}
}  // namespace

bool FlightsPane::ShowSlotFile(int frame, int row) {
    const FlightRecord* f = CurFlightRecord();
    // Returns true when there is nothing to show, so callers mark no label missing.
    if (!f || frame < 0 || frame > 3) return true;
    QComboBox* list = row == 0   ? frames_[frame].cboAPSkin
                      : row == 1 ? frames_[frame].cboPSkin
                                 : frames_[frame].cboPNoseArt;
    QString PlaneSlot::*field = SlotFileField(row);
    // The same lambda builds both the edited value and the value read from the file: the stored
    // reference, with no item yet, and the name as the mission writes it.
    const auto value = [frame, field](const FlightRecord& flight) {
        const QString file = flight.Slots.value(frame).*field;
        return fileitems::ListValue{file, -1, ShownName(SlotFileAsWritten(flight, frame, field))};
    };
    fileitems::ListValue current = value(*f);
    current.item = FileItem(list, current.value);
    fileitems::ListValue file;
    // When ReadFlight gives nothing, the file's value stays default-constructed.
    if (const FlightRecord* read = Document().ReadFlight(curFlight())) {
        file = value(*read);
        file.item = FileItem(list, file.value);
    }
    const char* where = row == 0   ? "the aircraft's skins"
                        : row == 1 ? "the game's pilot skins"
                                   : "the game's nose art";
    // With signals blocked, setting the item does not run the list's handler, which stores a
    // chosen skin.
    const QSignalBlocker quiet(list);
    fileitems::ShowValue(list, current, file, where);
    // The result is false only when the edited reference names no listed item; LoadPlanes then
    // marks the label missing.
    return current.item >= 0;
}

void FlightsPane::LoadPlanes() {
    const MissionRecord* m = CurMissionRecord();
    const FlightRecord* f = CurFlightRecord();
    // Without a mission or a flight the frames keep what they showed before.
    if (!m || !f) {
        LogError(QString("Flight %1 does not exist").arg(curFlight()), "LoadPlanes");
        return;
    }
    const BlockedSignals quiet(AllControls());
    const QString folder = PlaneFolder(ctx_, f->AircraftClass);
    const QString country = CountryByGroup(ctx_, f->WingName);
    list_.fraGroup->setTitle(PlaneName(ctx_, f->AircraftClass));
    fraFlight_->setTitle(FlightCaption(*f));
    // The count comes from the panel's list text and is clamped, so "6" opens four frames.
    const int planes = std::clamp(WholePart<int>(Val(panel_.cboPlanes->currentText())), 0, 4);
    // All four frames are cleared first; frames at or beyond the count stay off and empty.
    ClearFrames(false);
    // PlayerNum counts from zero, so Player "g01" with PlayerNum "2" shows "Group g01 Plane 3".
    SetPlayerStatus(m->Player.isEmpty() ? QString()
                                        : QString("Group %1 Plane %2")
                                              .arg(m->Player)
                                              .arg(WholePart<int>(Val(m->PlayerNum)) + 1));

    for (int i = 0; i < planes; ++i) {
        PlaneFrameWidgets& w = frames_[i];
        const PlaneSlot s = f->Slots.value(i);
        w.chkMark->setChecked(s.NumberOn.isEmpty());
        ShowSlotSkill(i);
        // The skin list must be filled before ShowSlotFile(i, 0) looks the skin up in it.
        LoadSkinList(folder, i);
        if (!ShowSlotFile(i, 0)) MarkMissing(w.lbl2);
        if (!ShowSlotFile(i, 1)) MarkMissing(w.lbl3);
        // Nose art is shown only for the country "usa"; otherwise the list is emptied, left on its
        // first item and switched off.
        if (country != "usa") {
            fileitems::Clear(w.cboPNoseArt);
            w.cboPNoseArt->setCurrentIndex(w.cboPNoseArt->count() > 0 ? 0 : -1);
            w.cboPNoseArt->setEnabled(false);
        } else if (!ShowSlotFile(i, 2)) {
            MarkMissing(w.lbl4);
        }
        // SetupPlaneSlot and ChkLabels run after MarkMissing, and ChkLabels leaves red labels as
        // they are.
        SetupPlaneSlot(true, i, false);
        ChkLabels(i);
    }
}

// A frame that is off is empty: it never shows a plane of the flight shown before. The
// lists keep their items; the player's mark stays where the mission puts it.
void FlightsPane::ClearFrames(bool noPlayerMark) {
    const BlockedSignals quiet(AllControls());
    for (int i = 0; i < 4; ++i) {
        PlaneFrameWidgets& w = frames_[i];
        // noPlayerMark is passed on, so the player's frame keeps its colour unless the caller asks
        // otherwise.
        SetupPlaneSlot(false, i, noPlayerMark);
        for (QComboBox* list : {w.cboSL, w.cboAPSkin, w.cboPSkin, w.cboPNoseArt}) {
            fileitems::Clear(list);
            list->setCurrentIndex(-1);
        }
        w.chkMark->setChecked(false);
        SetForeRef(w.chkMark, kBlack);
        for (QLabel* l : {w.lbl2, w.lbl3, w.lbl4}) {
            SetForeRef(l, kBlack);
            l->setToolTip({});
        }
        w.img->hide();
        w.cboSL->setEnabled(false);
    }
}

// Under "Custom" (a plane holds a skill of its own) each plane's list is on and shows
// its skill; otherwise it is off and shows the flight's.
void FlightsPane::ShowSlotSkill(int frame) {
    const FlightRecord* f = CurFlightRecord();
    if (!f || frame < 0 || frame > 3) return;
    QComboBox* list = frames_[frame].cboSL;
    const QSignalBlocker quiet(list);
    // Item 4 of the flight's skill is "Custom".
    const bool custom = SkillValue(*f).item == 4;
    list->setEnabled(custom);
    if (!custom) {
        fileitems::ShowValue(list, SkillValue(*f), {}, "the skill levels");
        return;
    }
    const auto value = [frame](const FlightRecord& flight) {
        const QString skill = flight.Slots.value(frame).Skill;
        return fileitems::ListValue{skill, SkillItem(skill)};
    };
    // The flight as read from the file gives the second value; an empty ListValue stands in when
    // there is none.
    const FlightRecord* read = Document().ReadFlight(curFlight());
    fileitems::ShowValue(list, value(*f), read ? value(*read) : fileitems::ListValue{},
                         "the skill levels");
}

void FlightsPane::SetupPlaneSlot(bool enabled, int index, bool noPlayerMark) {
    if (index < 0 || index > 3) return;
    PlaneFrameWidgets& w = frames_[index];
    const BlockedSignals quiet(FrameControls(index));
    const MissionRecord* m = CurMissionRecord();
    const FlightRecord* f = CurFlightRecord();
    // The player's frame is the one whose zero-based index equals PlayerNum, in the flight named
    // by Player: Player "g01" with PlayerNum "1" marks frame 1 of flight g01.
    const bool playerMark = !noPlayerMark && m && f && m->Player == f->WingName &&
                            !m->Player.isEmpty() && WholePart<int>(Val(m->PlayerNum)) == index;
    // One colour each, set once: a frame's palette change reaches all its children.
    for (QWidget* c : {static_cast<QWidget*>(w.fraPlane), static_cast<QWidget*>(w.chkMark),
                       static_cast<QWidget*>(w.chkPlayer)})
        SetBackRef(c, playerMark ? kLightBlue : kButtonFace);

    QString country;
    bool noseArtAllowed = false;
    // Until the mission is loaded the country stays empty, so the nose-art list stays off.
    if (m && m->Loaded && f) {
        country = CountryByGroup(ctx_, f->WingName);
        noseArtAllowed = NoseArtAllowed(ctx_, f->AircraftClass);
    }
    // The box is cleared in every frame and set again only for the player's frame, with its
    // signals blocked by the guard above.
    w.chkPlayer->setChecked(false);
    for (QWidget* c : std::initializer_list<QWidget*>{
             w.fraPlane, w.chkPlayer, w.cboAPSkin, w.cboPSkin, w.chkMark, w.lbl1, w.lbl2, w.lbl3})
        c->setEnabled(enabled);
    const bool noseArt = enabled && country == "usa" && noseArtAllowed;
    w.cboPNoseArt->setEnabled(noseArt);
    w.lbl4->setEnabled(noseArt);
    // The player's lines must be writable: the box is off, with the reason, where not.
    const QString playerProblem = enabled && f ? Document().PlayerProblem(f->WingName) : QString();
    // When the frame is off, the loop above has already switched the box off.
    if (enabled && f)
        w.chkPlayer->setEnabled(f->OnlyAI != "1" && Flyable(ctx_, f->AircraftClass) &&
                                playerProblem.isEmpty());
    w.chkPlayer->setToolTip(playerProblem.isEmpty()
                                ? QString("Selects the aircraft the player will fly")
                                : playerProblem);

    if (playerMark) w.chkPlayer->setChecked(true);
}

void FlightsPane::ChkLabels(int index) {
    if (index < 0 || index > 3) return;
    PlaneFrameWidgets& w = frames_[index];
    const struct {
        QLabel* label;
        QComboBox* list;
        const char* tip;
    } rows[] = {
        {w.lbl2, w.cboAPSkin, "Left click to view skin image, right click for skin directory"},
        {w.lbl3, w.cboPSkin, "Click here"},
        {w.lbl4, w.cboPNoseArt, "Click here"}};
    bool anyBlue = false;
    for (const auto& r : rows) {
        // A red label marks a missing file and keeps its colour; the other labels turn blue for a
        // chosen file, with the tip, or black for "default".
        if (ForeRef(r.label) != kRed) {
            if (r.list->currentText() != "default") {
                SetForeRef(r.label, kBlue);
                r.label->setToolTip(r.tip);
            } else {
                SetForeRef(r.label, kBlack);
            }
        }
        anyBlue |= ForeRef(r.label) == kBlue;
    }
    // The image marker is shown when any of the three labels is blue.
    w.img->setVisible(anyBlue);
    // The mark box turns red when the skin label is black (the skin is "default") and the box is
    // unchecked.
    SetForeRef(w.chkMark, ForeRef(w.lbl2) == kBlack && !w.chkMark->isChecked() ? kRed : kBlack);
}

// The list is filled only for frames 0 to 3, and the skin menu only for index 0 or -1; index -1
// updates the menu alone.
void FlightsPane::LoadSkinList(const QString& key, int index) {
    const BlockedSignals quiet(AllControls());
    const SkinFolder row = FindSkinFolder(ctx_, key);
    QComboBox* list = index >= 0 && index <= 3 ? frames_[index].cboAPSkin : nullptr;

    // Every menu item except the first is removed and deleted; the first is reused for the new
    // first entry.
    auto cutMenu = [this] {
        while (list_.mnuSkin.size() > 1) {
            QAction* a = list_.mnuSkin.takeLast();
            list_.skinMenu->removeAction(a);
            delete a;
        }
    };
    if (!row.found) {
        if (list) {
            list->clear();
            list->addItem("default");
        }
        cutMenu();
        list_.mnuSkin[0]->setText("default");
    } else {
        if (list) {
            list->clear();
            // The folder is kept for the frame; PlaneImagePath looks the skin up in it.
            frames_[index].skinFolder = row.FolderPath;
            for (const QString& file : row.Files)
                list->addItem(file == "default" ? file : BaseName(file));
        }
        if (index == 0 || index == -1) {
            cutMenu();
            for (int k = 0; k < row.Files.size(); ++k) {
                const QString& file = row.Files[k];
                // Items are added in the order of the list, so a menu index equals a list index;
                // ApplySkinItem relies on this when it selects the list item.
                QAction* a = k == 0 ? list_.mnuSkin[0] : list_.skinMenu->addAction(QString());
                a->setText(file == "default" ? file : BaseName(file));
                // The data holds the whole reference, from which ApplySkinItem takes the file
                // name.
                a->setData(file);
                a->setObjectName(QString("mnuSkin_%1").arg(k));
                if (k > 0) list_.mnuSkin << a;
            }
        }
    }
    // A filled list always starts on its first item.
    if (list && list->count() > 0) list->setCurrentIndex(0);
}
