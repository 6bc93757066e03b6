// What the plane frames' controls do when the user changes them: each sets one value of
// its plane (or the mission's player) through the document.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightsPane.h"
#include "services/FileHelpers.h"
#include "widgets/FileValueItems.h"

using namespace flights;

namespace {
// The stored file name for a list's text: empty for "default" or nothing, else the
// text with ".bmp" unless it already ends so.
QString FileValue(const QString& text) {
    if (text == "default" || text.isEmpty()) return {};
    return text.endsWith(".bmp", Qt::CaseInsensitive) ? text : text + ".bmp";
}
}  // namespace

void FlightsPane::WirePlaneFrames() {
    for (int i = 0; i < 4; ++i) {
        PlaneFrameWidgets& w = frames_[i];
        connect(w.cboAPSkin, &QComboBox::currentIndexChanged, this,
                [this, i] { OnFileListChosen(i, 0, false); });
        connect(w.cboPSkin, &QComboBox::currentIndexChanged, this,
                [this, i] { OnFileListChosen(i, 1, false); });
        connect(w.cboPNoseArt, &QComboBox::currentIndexChanged, this,
                [this, i] { OnFileListChosen(i, 2, false); });
        connect(w.cboPNoseArt, &QComboBox::editTextChanged, this,
                [this, i] { OnFileListChosen(i, 2, true); });
        connect(w.cboSL, &QComboBox::currentIndexChanged, this,
                [this, i] { OnSlotSkillChosen(i); });
        connect(w.chkMark, &QCheckBox::toggled, this, [this, i] { OnMarkToggled(i); });
        connect(w.chkPlayer, &QCheckBox::toggled, this, [this, i] { OnPlayerToggled(i); });
    }
}

QString PlaneSlot::*FlightsPane::SlotFileField(int row) {
    return row == 0 ? &PlaneSlot::Skin : row == 1 ? &PlaneSlot::Pilot : &PlaneSlot::NoseArt;
}

// row 0 = plane skin, 1 = pilot skin, 2 = nose art.
void FlightsPane::OnFileListChosen(int frame, int row, bool typed) {
    const FlightRecord* f = CurFlightRecord();
    if (!f || frame >= f->Slots.size()) return;
    PlaneFrameWidgets& w = frames_[frame];
    QComboBox* list = row == 0 ? w.cboAPSkin : row == 1 ? w.cboPSkin : w.cboPNoseArt;
    QLabel* label = row == 0 ? w.lbl2 : row == 1 ? w.lbl3 : w.lbl4;
    using Field = MissionDocument::SlotField;
    const Field field = row == 0 ? Field::Skin : row == 1 ? Field::Pilot : Field::NoseArt;

    // An item of the mission's own file (not found in the list) gives back that very file.
    const int index = list->currentIndex();
    const std::optional<QString> fileValue = list->currentText() == list->itemText(index)
                                                 ? fileitems::ValueOf(list, index)
                                                 : std::nullopt;
    const QString value = fileValue ? *fileValue : FileValue(list->currentText());
    // A name that cannot stand in a mission line (a line break, a letter the game's code
    // page cannot hold) is refused here, and the list shows the plane's file again.
    if (!MissionNameRefusal(value).isEmpty()) {
        const QString stored = f->Slots[frame].*SlotFileField(row);
        if (typed) {
            const QSignalBlocker quiet(list);
            list->setEditText(QFileInfo(stored).completeBaseName());
        } else {
            ShowSlotFile(frame, row);
        }
        FileNameWritable(value);  // tells why
        return;
    }
    Document().SetSlotField(curFlight(), frame, field, value);
    if (fileValue) {
        MarkMissing(label);
    } else if (!value.isEmpty()) {
        SetForeRef(label, kBlack);
    }
    ChkLabels(frame);
}

void FlightsPane::OnSlotSkillChosen(int frame) {
    QComboBox* list = frames_[frame].cboSL;
    const int index = list->currentIndex();
    if (index < 0) return;
    const std::optional<QString> fileValue = fileitems::ValueOf(list, index);
    Document().SetSlotField(curFlight(), frame, MissionDocument::SlotField::Skill,
                            fileValue ? *fileValue : QString::number(index));
}

void FlightsPane::OnMarkToggled(int frame) {
    const FlightRecord* f = CurFlightRecord();
    if (!f || frame >= f->Slots.size()) return;
    const bool on = frames_[frame].chkMark->isChecked();
    Document().SetSlotField(curFlight(), frame, MissionDocument::SlotField::NumberOn,
                            on ? QString() : QString("0"));
    if (frame == 0) list_.mnuAC[kMarkings]->setChecked(on);
    ChkLabels(frame);
}

void FlightsPane::OnPlayerToggled(int frame) {
    const MissionRecord* m = CurMissionRecord();
    const FlightRecord* f = CurFlightRecord();
    if (!m || !f) return;
    // Records are read again after an edit: the edit may have moved them.
    const QString player = m->Player, playerNum = m->PlayerNum;
    if (frames_[frame].chkPlayer->isChecked())
        Document().SetPlayer(f->WingName, QString::number(frame));
    bool any = false;
    for (const PlaneFrameWidgets& w : frames_) any |= w.chkPlayer->isChecked();
    if (!any) ClearPlayer();
    m = CurMissionRecord();
    if (m->Player != player || m->PlayerNum != playerNum) LoadPlanes();
}
