// What the flight panel's controls do when the user changes them. In multiple
// selection an edit sets the one value the user changed on every selected flight, and
// nothing else of those flights; "AI Only" always works on every selected flight.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <cmath>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/Numbers.h"
#include "widgets/UpDown.h"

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
    panel_.txtDStart->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), panel_.txtDStart));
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
            panel_.udDStart->SetValue(
                WholePart<int>(std::nearbyint(Val(panel_.txtDStart->text()))));
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool FlightsPane::IsMultiple() const { return selectionMode_ == SelectionMode::Multiple; }

QList<int> FlightsPane::EditTargets() const {
    if (IsMultiple()) return SelectedFlights();
    return CurFlightRecord() ? QList<int>{curFlight()} : QList<int>();
}

void FlightsPane::SetOnTargets(MissionDocument::FlightField field, const QString& value) {
    Document().SetFlightField(EditTargets(), field, value);
}

// The player's plane must stay within its flight: true when it was cleared.
bool FlightsPane::ClearPlayerBeyondPlanes(const QList<int>& flights) {
    for (int k : flights) {
        const FlightRecord* f = Flight(k);
        if (f && PlayerBeyondPlanes(*f)) {
            ClearPlayer();
            return true;
        }
    }
    return false;
}

void FlightsPane::OnPlanesChosen() {
    if (panel_.cboPlanes->currentIndex() < 0) return;
    const QList<int> targets = EditTargets();
    SetOnTargets(MissionDocument::FlightField::Planes,
                 QString::number(WholePart<int>(Val(panel_.cboPlanes->currentText()))));
    const bool cleared = ClearPlayerBeyondPlanes(targets);
    if (!IsMultiple() && CurFlightRecord()) LoadPlanes();
    if (cleared) ShowPlayerClearedMessage();
}

void FlightsPane::OnSkillChosen() {
    const int index = panel_.cboSkill->currentIndex();
    if (index < 0) return;
    SetOnTargets(MissionDocument::FlightField::Skill,
                 index == 4 ? QString("Custom") : QString::number(index));
    if (!IsMultiple() && CurFlightRecord()) LoadPlanes();
}

void FlightsPane::OnWeaponChosen() {
    const FlightRecord* current = CurFlightRecord();
    if (panel_.cboWeap->currentIndex() < 0 || !current) return;
    // A load-out name means one code only among flights of one aircraft.
    if (IsMultiple() && !SelectedSameAircraft()) return;
    SetOnTargets(MissionDocument::FlightField::Weapons,
                 WeaponCode(ctx_, current->AircraftClass, panel_.cboWeap->currentText()));
    if (!IsMultiple()) fraFlight_->setTitle(FlightCaption(*CurFlightRecord()));
}

void FlightsPane::OnFuelChanged() {
    // A text that is no number waits for the validation.
    if (!ClampFuelText()) return;
    SetOnTargets(MissionDocument::FlightField::Fuel, panel_.txtFuel->text());
}

// Leaving a fuel box that holds no number brings back the baseline fuel.
bool FlightsPane::ValidateFuel() {
    if (IsNumeric(panel_.txtFuel->text())) return true;
    const FlightRecord* base = SnapshotFlight();
    const QString fuel = base ? base->Fuel : QString();
    // Without a usable baseline the box offers a full tank.
    panel_.txtFuel->setText(IsNumeric(fuel) ? QString::number(std::nearbyint(Val(fuel)))
                                            : QString("100"));
    return false;
}

void FlightsPane::OnDStartChanged() {
    ClampDStartText();
    const int before = panel_.udDStart->Value();
    panel_.udDStart->SetValue(WholePart<int>(std::nearbyint(Val(panel_.txtDStart->text()))));
    if (panel_.udDStart->Value() != before || IsMultiple()) return;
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
    if (!CurFlightRecord()) return;
    SetOnTargets(MissionDocument::FlightField::StartTime, panel_.txtDStart->text());
    if (!IsMultiple()) LoadFlight(curFlight());
}

void FlightsPane::OnAIClicked() {
    const MissionRecord* m = CurMissionRecord();
    if (!m) return;
    const bool ticked = panel_.chkAI->isChecked();
    const QList<int> selected = SelectedFlights();
    if (ticked) {
        for (int k : selected) {
            const FlightRecord& f = m->Flights[k];
            if (m->Player.isEmpty() || f.WingName != m->Player) continue;
            const MsgAnswer answer = ctx_.services.prompts.MsgBox(
                "This will clear the player selected plane.\nIs this what you want to do?",
                MsgButtons::YesNo, MsgIcon::Question, kAppTitle);
            if (answer != MsgAnswer::Yes) {
                const QSignalBlocker block(panel_.chkAI);
                panel_.chkAI->setChecked(false);
                Document().SetFlightField({k}, MissionDocument::FlightField::OnlyAI, QString());
                return;
            }
            ClearPlayer();
            break;
        }
    }
    Document().SetFlightField(selected, MissionDocument::FlightField::OnlyAI,
                              ticked ? QString("1") : QString());
    if (!IsMultiple()) {
        LoadPlanes();
    } else if (CurMissionRecord()->Player.isEmpty()) {
        // The frames stay locked in multiple selection; only the player's mark goes.
        SetPlayerStatus({});
        ClearFrames(false);
    }
}

void FlightsPane::OnParaToggled() {
    if (!CurFlightRecord()) return;
    Document().SetFlightField({curFlight()}, MissionDocument::FlightField::Parachute,
                              panel_.chkPara->isChecked() ? QString() : QString("0"));
}
