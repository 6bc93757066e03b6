// The flight panel: showing one flight and translating load-out codes and names.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mission/FlightCommands.h"
#include "mission/FlightText.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
#include "widgets/FileValueItems.h"
#include "widgets/UpDown.h"

using namespace flights;

QString FlightsPane::DelayText(const QString& stored) {
    return QString::number(Val(stored), 'g', 15);
}

void FlightsPane::SetTextQuietly(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const QSignalBlocker block(box);
    box->setText(text);
}

// Showing a flight changes nothing in its record: each control shows the flight's value
// with its signals blocked, a value outside the control's range held to it, and the
// record keeps the value as written.
void FlightsPane::LoadFlight(int index) {
    const FlightRecord* record = Flight(index);
    if (!record) {
        LogError(QString("Flight %1 does not exist").arg(index), "LoadFlight");
        return;
    }
    // A copy: DisplayWeps may grow the load-out table the record is looked up by.
    const FlightRecord flight = *record;
    const FlightRecord* f = &flight;
    const BlockedSignals quiet(PanelControls());
    ctx_.FlightSupported = KnownAircraft(ctx_, f->AircraftClass);

    ShowPlaneCount(index);
    ShowFlightSkill(index);

    LoadWepsCombo(f->AircraftClass);
    SetTextQuietly(panel_.txtFuel, f->Fuel);
    panel_.txtFuel->setModified(false);
    ShowInUpDown(panel_.udFuel, f->Fuel);

    if (!f->Weapons.isEmpty()) {
        const QString name = DisplayWeps(f->Weapons);
        int item = panel_.cboWeap->findText(name);
        if (item < 0) {
            // DisplayWeps added a code the table lacked: list it and show it.
            LogError("Load-out " + f->Weapons + " is not listed for " + f->AircraftClass,
                     "LoadFlight");
            LoadWepsCombo(f->AircraftClass);
            item = panel_.cboWeap->findText(name);
        }
        panel_.cboWeap->setCurrentIndex(item < 0 ? 0 : item);
    }

    SetTextQuietly(panel_.txtDStart, DelayText(f->StartTime));
    panel_.txtDStart->setModified(false);
    ShowInUpDown(panel_.udDStart, f->StartTime);
    UpdateDelayLabel();

    panel_.chkAI->setChecked(!f->OnlyAI.isEmpty());
    panel_.chkPara->setChecked(f->Parachute.isEmpty());
    const bool flyable = Flyable(ctx_, f->AircraftClass);
    panel_.chkAI->setEnabled(flyable);
    if (!flyable) panel_.chkAI->setChecked(true);
    list_.mnuAC[kMarkings]->setChecked(f->Slots.value(0).NumberOn.isEmpty());
    EnableFlightControls(ctx_.FlightSupported, true);
}

namespace {
// A plane count by its item of "1" to "4".
fileitems::ListValue PlaneCountValue(const QString& planes) {
    return fileitems::WholeNumberValue(planes, 1, 4);
}
}  // namespace

// The flight's value, and the file's when it is another, each by its item or as written.
void FlightsPane::ShowPlaneCount(int index) {
    const FlightRecord* f = Flight(index);
    const FlightRecord* read = Document().ReadFlight(index);
    if (!f) return;
    fileitems::ShowValue(panel_.cboPlanes, PlaneCountValue(f->Planes),
                         PlaneCountValue(read ? read->Planes : QString()),
                         "the plane counts of a flight (1 to 4)");
}

// "Custom" only while a plane holds a skill of its own; a flight skill beyond ace is
// shown as its line writes it.
fileitems::ListValue FlightsPane::SkillValue(const FlightRecord& f) {
    if (f.Skill == "Custom")
        return HasOwnSkills(f) ? fileitems::ListValue{f.Skill, 4}
                               : fileitems::ListValue{FlightSkillAsWritten(f)};
    return {f.Skill, SkillItem(f.Skill)};
}

void FlightsPane::ShowFlightSkill(int index) {
    const FlightRecord* f = Flight(index);
    if (!f) return;
    const FlightRecord* read = Document().ReadFlight(index);
    // No plane could carry a skill of its own: "Custom" would leave the flight none.
    fileitems::SetItemAllowed(panel_.cboSkill, 4, IsMultiple() || PlaneCount(*f) > 0,
                              "A flight of no planes has no plane to carry a skill of its own.");
    fileitems::ShowValue(panel_.cboSkill, SkillValue(*f),
                         read ? SkillValue(*read) : fileitems::ListValue{}, "the skill levels");
}

void FlightsPane::UpdateDelayLabel() {
    const MissionRecord* m = CurMissionRecord();
    const QStringList clock = MissionClock(m ? m->MissionTime : QString()).split(':');
    const int minutes = clock.value(0).toInt() * 60 + clock.value(1).toInt() +
                        WholePart<int>(std::nearbyint(Val(panel_.txtDStart->text())));
    const int day = ((minutes % 1440) + 1440) % 1440;
    panel_.lblDelayStart->setText(
        QString("%1:%2").arg(day / 60, 2, 10, QChar('0')).arg(day % 60, 2, 10, QChar('0')));
    SetForeRef(panel_.lblDelay, panel_.txtDStart->text() == "0" ? kBlack : kRed);
}

void FlightsPane::LoadWepsCombo(const QString& aircraftClass) {
    const QSignalBlocker quiet(panel_.cboWeap);
    panel_.cboWeap->clear();
    panel_.cboWeap->addItem("Default");
    const int index = AircraftIndex(ctx_, aircraftClass);
    if (index < 0) return;
    weapTag_ = AircraftDisplayName(ctx_, index);
    const QStringList* weapons = AircraftWeapons(ctx_, index);
    if (!weapons) return;
    for (int i = 1; i < weapons->size(); ++i) {
        const QString name = weapons->at(i).section(',', 0, 0);
        panel_.cboWeap->addItem(name);
        // A code a mission gave the aircraft: listed, marked as none of its load-outs.
        if (addedLoadOuts_.contains(QString::number(index) + '\n' + name))
            fileitems::MarkItem(panel_.cboWeap, panel_.cboWeap->count() - 1, name,
                                fileitems::NotFoundTip(name, "the aircraft's load-outs"));
    }
}

QString FlightsPane::DisplayWeps(const QString& code) {
    QString result = "Default";
    // No code is no load-out to remember (the table would gain an empty entry).
    if (code.isEmpty()) return result;
    const int index = AircraftIndex(ctx_, weapTag_);
    QStringList* weapons = index < 0 ? nullptr : AircraftWeapons(ctx_, index);
    if (!weapons || weapons->isEmpty()) {
        LogError("No load-outs for aircraft " + weapTag_, "DisplayWeps");
        return result;
    }
    for (const QString& entry : *weapons) {
        if (!entry.contains(',')) {
            LogError("Load-out without a code: " + entry, "DisplayWeps");
            return result;
        }
        if (entry.section(',', 1, 1).compare(code, Qt::CaseInsensitive) == 0)
            return entry.section(',', 0, 0);
    }
    if (weapons->last().section(',', 0, 0) != "Default") {
        // Remember the unknown code for the rest of the run, before "Empty (No Ammo)".
        weapons->insert(weapons->size() - 1, code + "," + code);
        addedLoadOuts_.insert(QString::number(index) + '\n' + code);
        return code;
    }
    return result;
}

// The weapons and the delayed start stay off while the preferences lock them.
void FlightsPane::EnableFlightControls(bool enabled, bool parachuteAllowed) {
    for (QWidget* w : std::initializer_list<QWidget*>{panel_.txtFuel, panel_.udFuel,
                                                      panel_.cboPlanes, panel_.cboSkill})
        w->setEnabled(enabled);
    for (QWidget* w :
         std::initializer_list<QWidget*>{panel_.udDStart, panel_.txtDStart, panel_.cboWeap})
        w->setEnabled(enabled && !ctx_.LockWeaponsTime);
    // Its own state, not the panel's: the panel is off while a mission is read-only.
    panel_.chkAI->setEnabled(enabled && panel_.chkAI->isEnabledTo(panel_.container));
    panel_.chkPara->setEnabled(enabled && parachuteAllowed);
}

QString FlightsPane::FlightCaption(const FlightRecord& f) {
    return PlaneName(ctx_, f.AircraftClass) + " - Flight of " + f.Planes + " - " +
           DisplayWeps(f.Weapons);
}

// An up-down shows a stored number held to its range, without telling anyone.
void FlightsPane::ShowInUpDown(flights::UpDown* upDown, const QString& stored) {
    const QSignalBlocker block(upDown);
    upDown->SetValue(WholePart<int>(std::nearbyint(Val(stored))));
}
