// What the flight panel's controls do when the user changes them. In multiple
// selection the planes, skill, weapons, fuel and delay edits copy the whole panel into
// every selected flight; "AI Only" always works on every selected flight.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <cmath>

#include "mainwindow/AppContext.h"
#include "services/AppInfo.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/flights/UpDown.h"
#include "platform/Prompts.h"
#include "services/Numbers.h"

using namespace flights;

void FlightsPane::WireFlightPanel() {
    connect(panel_.cboPlanes, &QComboBox::currentIndexChanged, this, &FlightsPane::OnPlanesChosen);
    connect(panel_.cboSkill, &QComboBox::currentIndexChanged, this, &FlightsPane::OnSkillChosen);
    connect(panel_.cboWeap, &QComboBox::currentIndexChanged, this, &FlightsPane::OnWeaponChosen);
    connect(panel_.txtFuel, &QLineEdit::textChanged, this, &FlightsPane::OnFuelChanged);
    connect(panel_.txtDStart, &QLineEdit::textChanged, this, &FlightsPane::OnDStartChanged);
    connect(panel_.udDStart, &flights::UpDown::valueChanged, this, &FlightsPane::OnDStartValue);
    connect(panel_.chkAI, &QCheckBox::clicked, this, &FlightsPane::OnAIClicked);
    connect(panel_.chkPara, &QCheckBox::toggled, this, &FlightsPane::OnParaToggled);
    panel_.txtFuel->installEventFilter(this);
    panel_.txtDStart->installEventFilter(this);
    // The game starts a flight after whole minutes: the box takes digits only, so the
    // number shown is the number stored.
    panel_.txtDStart->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), panel_.txtDStart));
}

bool FlightsPane::eventFilter(QObject* watched, QEvent* event) {
    if (OnImageLabelEvent(watched, event)) return true;
    if (event->type() == QEvent::FocusOut) {
        if (watched == panel_.txtFuel && !ValidateFuel()) panel_.txtFuel->setFocus();
        if (watched == panel_.txtDStart && !ValidateDStart()) panel_.txtDStart->setFocus();
    } else if (event->type() == QEvent::KeyPress && watched == panel_.txtDStart) {
        // A digit key takes the box's number (before the key) into the up-down.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
            panel_.udDStart->SetValue(int(std::nearbyint(Val(panel_.txtDStart->text()))));
            emit modified();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool FlightsPane::IsMultiple() const { return selectionMode_ == "multiple"; }

// The flight a panel edit writes in single selection; null when the edit is done with:
// while loading, with nothing chosen, or after the whole panel went to the selection.
FlightRecord* FlightsPane::PanelEditTarget(bool chosen) {
    if (ctx_.Loading || !chosen) return nullptr;
    if (IsMultiple()) {
        ApplyPanelToSelection();
        return nullptr;
    }
    return CurFlightRecord();
}

void FlightsPane::OnPlanesChosen() {
    FlightRecord* f = PanelEditTarget(panel_.cboPlanes->currentIndex() >= 0);
    if (!f) return;
    f->Planes = QString::number(int(Val(panel_.cboPlanes->currentText())));
    // The player's plane must stay within the flight.
    const bool cleared = PlayerBeyondPlanes(*f);
    if (cleared) ClearPlayer();
    emit modified();
    LoadPlanes();
    if (cleared) ShowPlayerClearedMessage();
}

void FlightsPane::OnSkillChosen() {
    const int index = panel_.cboSkill->currentIndex();
    FlightRecord* f = PanelEditTarget(index >= 0);
    if (!f) return;
    f->Skill = index == 4 ? QString("Custom") : QString::number(index);
    emit modified();
    LoadPlanes();
}

void FlightsPane::OnWeaponChosen() {
    FlightRecord* f = PanelEditTarget(panel_.cboWeap->currentIndex() >= 0);
    if (!f) return;
    f->Weapons = WeaponCode(ctx_, f->AircraftClass, panel_.cboWeap->currentText());
    emit modified();
    fraFlight_->setTitle(FlightCaption(*f));
}

void FlightsPane::OnFuelChanged() {
    // A text that is no number waits for the validation.
    FlightRecord* f = PanelEditTarget(!ctx_.Loading && ClampFuelText());
    if (!f) return;
    f->Fuel = panel_.txtFuel->text();
    emit modified();
}

// Leaving a fuel box that holds no number brings back the baseline fuel.
bool FlightsPane::ValidateFuel() {
    if (IsNumeric(panel_.txtFuel->text())) return true;
    const FlightRecord* base = SnapshotFlight();
    const QString fuel = base ? base->Fuel : QString();
    // Without a usable baseline the box offers a full tank.
    panel_.txtFuel->setText(IsNumeric(fuel) ? QString::number(std::nearbyint(Val(fuel))) : QString("100"));
    return false;
}

void FlightsPane::OnDStartChanged() {
    ClampDStartText();
    const int before = panel_.udDStart->Value();
    panel_.udDStart->SetValue(int(std::nearbyint(Val(panel_.txtDStart->text()))));
    if (panel_.udDStart->Value() != before || ctx_.Loading || IsMultiple()) return;
    // The same whole number over a stored fraction ("2" over "2.5") is stored too.
    const FlightRecord* f = CurFlightRecord();
    const QString text = panel_.txtDStart->text();
    if (f && f->StartTime != text && !(f->StartTime.isEmpty() && text == "0")) OnDStartValue();
}

bool FlightsPane::ValidateDStart() {
    if (IsNumeric(panel_.txtDStart->text())) return true;
    const FlightRecord* base = SnapshotFlight();
    panel_.txtDStart->setText(QString::number(Val(base ? base->StartTime : QString()), 'g', 15));
    return false;
}

void FlightsPane::OnDStartValue() {
    if (IsMultiple()) {
        ApplyPanelToSelection();
        return;
    }
    FlightRecord* f = CurFlightRecord();
    if (!f) return;
    f->StartTime = panel_.txtDStart->text();
    emit modified();
    LoadFlight(curFlight());
}

void FlightsPane::OnAIClicked() {
    MissionRecord* m = CurMissionRecord();
    if (!m) return;
    const bool ticked = panel_.chkAI->isChecked();
    const QList<int> selected = SelectedFlights();
    if (ticked) {
        for (int k : selected) {
            FlightRecord& f = m->Flights[k];
            if (m->Player.isEmpty() || f.WingName != m->Player) continue;
            const MsgAnswer answer = ctx_.services.prompts.MsgBox(
                "This will clear the player selected plane.\nIs this what you want to do?",
                MsgButtons::YesNo, MsgIcon::Question, kAppTitle);
            if (answer != MsgAnswer::Yes) {
                panel_.chkAI->setChecked(false);
                if (!f.OnlyAI.isEmpty()) {
                    f.OnlyAI.clear();
                    emit modified();
                }
                return;
            }
            ClearPlayer();
            break;
        }
    }
    for (int k : selected) m->Flights[k].OnlyAI = ticked ? QString("1") : QString();
    emit modified();
    if (!IsMultiple()) LoadPlanes();
}

void FlightsPane::OnParaToggled() {
    if (ctx_.Loading) return;
    if (FlightRecord* f = CurFlightRecord()) {
        f->Parachute = panel_.chkPara->isChecked() ? QString() : QString("0");
        emit modified();
    }
}

void FlightsPane::ApplyPanelToSelection() {
    MissionRecord* m = CurMissionRecord();
    const FlightRecord* current = CurFlightRecord();
    if (!m) return;
    const bool same = SelectedSameAircraft();
    const QString weapons =
        same && current ? WeaponCode(ctx_, current->AircraftClass, panel_.cboWeap->currentText()) : QString();
    const int skill = panel_.cboSkill->currentIndex();
    bool cleared = false;
    for (int k : SelectedFlights()) {
        FlightRecord& f = m->Flights[k];
        f.StartTime = panel_.txtDStart->text();
        if (IsNumeric(panel_.txtFuel->text())) f.Fuel = panel_.txtFuel->text();
        // A list without a selection leaves its field alone.
        if (panel_.cboPlanes->currentIndex() >= 0) {
            f.Planes = QString::number(int(Val(panel_.cboPlanes->currentText())));
            if (PlayerBeyondPlanes(f)) {
                ClearPlayer();
                cleared = true;
            }
        }
        if (skill >= 0) f.Skill = skill == 4 ? QString("Custom") : QString::number(skill);
        if (same && current) f.Weapons = weapons;
    }
    emit modified();
    if (cleared) ShowPlayerClearedMessage();
}
