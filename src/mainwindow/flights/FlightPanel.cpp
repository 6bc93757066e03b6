// The flight panel: showing one flight and translating load-out codes and names.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
#include "widgets/UpDown.h"

using namespace flights;

namespace {
// A number as the boxes show it: "5", "2.5".
QString NumberText(double v) { return QString::number(v, 'g', 15); }

void SetTextQuietly(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const QSignalBlocker block(box);
    box->setText(text);
}
}  // namespace

// Showing a flight stores a few values again, as the user's choice would: a numeric
// skill in its plain form, fuel and delay held to their ranges. Those go through the
// document and count as edits.
void FlightsPane::LoadFlight(int index) {
    const FlightRecord* record = Flight(index);
    if (!record) {
        LogError(QString("Flight %1 does not exist").arg(index), "LoadFlight");
        return;
    }
    // A copy: the write-backs below change the record.
    const FlightRecord flight = *record;
    const FlightRecord* f = &flight;
    const BlockedSignals quiet(PanelControls());
    {
        ctx_.FlightSupported = KnownAircraft(ctx_, f->AircraftClass);

        // A value outside the list's items is shown clamped; the record keeps it.
        if (f->Planes.isEmpty())
            panel_.cboPlanes->setCurrentIndex(-1);
        else
            panel_.cboPlanes->setCurrentIndex(std::clamp(WholePart<int>(Val(f->Planes)), 1, 4) - 1);

        // Showing a numeric skill stores it again, as the user's choice would.
        if (IsNumeric(f->Skill)) {
            const int skill = WholePart<int>(Val(f->Skill));
            const int shown = std::clamp(skill, 0, 4);
            panel_.cboSkill->setCurrentIndex(shown);
            const QString text = shown == 4 ? QString("Custom") : QString::number(shown);
            if (shown == skill && f->Skill != text)
                Document().SetFlightField({index}, MissionDocument::FlightField::Skill, text);
        } else {
            panel_.cboSkill->setCurrentIndex(4);
        }

        LoadWepsCombo(f->AircraftClass);
        SetTextQuietly(panel_.txtFuel, f->Fuel);
        FuelLogic(index);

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

        SetTextQuietly(panel_.txtDStart, NumberText(Val(f->StartTime)));
        DStartLogic(index);
        UpdateDelayLabel();

        panel_.chkAI->setChecked(!f->OnlyAI.isEmpty());
        panel_.chkPara->setChecked(f->Parachute.isEmpty());
        const bool flyable = Flyable(ctx_, f->AircraftClass);
        panel_.chkAI->setEnabled(flyable);
        if (!flyable) panel_.chkAI->setChecked(true);
        list_.mnuAC[kMarkings]->setChecked(f->Slots.value(0).NumberOn.isEmpty());
        EnableFlightControls(ctx_.FlightSupported, true);
    }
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

void FlightsPane::EnableFlightControls(bool enabled, bool parachuteAllowed) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             panel_.txtFuel, panel_.udFuel, panel_.udDStart, panel_.txtDStart, panel_.cboPlanes,
             panel_.cboSkill, panel_.cboWeap})
        w->setEnabled(enabled);
    panel_.chkAI->setEnabled(enabled && panel_.chkAI->isEnabled());
    panel_.chkPara->setEnabled(enabled && parachuteAllowed);
}

QString FlightsPane::FlightCaption(const FlightRecord& f) {
    return PlaneName(ctx_, f.AircraftClass) + " - Flight of " + f.Planes + " - " +
           DisplayWeps(f.Weapons);
}

// The fuel box's number, held to the up-down's range; false when the text is no number.
bool FlightsPane::ClampFuelText() {
    const QString text = panel_.txtFuel->text();
    if (!IsNumeric(text)) return false;
    const double v = Val(text);
    if (v > panel_.udFuel->Maximum())
        SetTextQuietly(panel_.txtFuel, QString::number(panel_.udFuel->Maximum()));
    else if (v < panel_.udFuel->Minimum())
        SetTextQuietly(panel_.txtFuel, QString::number(panel_.udFuel->Minimum()));
    const QSignalBlocker block(panel_.udFuel);
    panel_.udFuel->SetValue(WholePart<int>(std::nearbyint(Val(panel_.txtFuel->text()))));
    return true;
}

// Fuel write-back into one flight.
void FlightsPane::FuelLogic(int flight) {
    if (ClampFuelText())
        Document().SetFlightField({flight}, MissionDocument::FlightField::Fuel,
                                  panel_.txtFuel->text());
}

// The delayed-start box made a whole number within 0 to the up-down's maximum.
void FlightsPane::ClampDStartText() {
    const QString text = panel_.txtDStart->text();
    if (!IsNumeric(text))
        SetTextQuietly(panel_.txtDStart, "0");
    else if (Val(text) > panel_.udDStart->Maximum())
        SetTextQuietly(panel_.txtDStart, QString::number(panel_.udDStart->Maximum()));
    else if (Val(text) < 0)
        SetTextQuietly(panel_.txtDStart, "0");
    else if (text.size() > 1 && text.startsWith('0') && !text.contains('.'))
        SetTextQuietly(panel_.txtDStart,
                       QString::number(WholePart<int>(Val(text))));  // "05" is stored as 5
}

// Delayed-start write-back into one flight: the up-down follows the box and, when its
// value moved, the box's text is stored.
void FlightsPane::DStartLogic(int flight) {
    ClampDStartText();
    const int before = panel_.udDStart->Value();
    {
        const QSignalBlocker block(panel_.udDStart);
        panel_.udDStart->SetValue(WholePart<int>(std::nearbyint(Val(panel_.txtDStart->text()))));
    }
    if (panel_.udDStart->Value() == before) return;
    Document().SetFlightField({flight}, MissionDocument::FlightField::StartTime,
                              panel_.txtDStart->text());
}
