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
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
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

    if (f->Planes.isEmpty())
        panel_.cboPlanes->setCurrentIndex(-1);
    else
        panel_.cboPlanes->setCurrentIndex(std::clamp(WholePart<int>(Val(f->Planes)), 1, 4) - 1);
    // "Custom" only while a plane holds a skill of its own; a flight skill beyond ace, or
    // none, shows nothing.
    const bool ownSkills = std::any_of(f->Slots.begin(), f->Slots.end(),
                                       [](const PlaneSlot& s) { return !s.Skill.isEmpty(); });
    panel_.cboSkill->setCurrentIndex(f->Skill == "Custom" ? (ownSkills ? 4 : -1)
                                                          : SkillItem(f->Skill));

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
    for (int i = 1; i < weapons->size(); ++i)
        panel_.cboWeap->addItem(weapons->at(i).section(',', 0, 0));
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
