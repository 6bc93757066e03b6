// What the flight panel's controls do when the user changes them. In multiple
// selection an edit sets the one value the user changed on every selected flight, and
// nothing else of those flights; "AI Only" always works on every selected flight.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
#include "services/gui/DoneTyping.h"
#include "widgets/FileValueItems.h"
#include "widgets/UpDown.h"

using namespace flights;

void FlightsPane::WireFlightPanel() {
    // A choice in a list counts even when it is the value shown: in multiple selection it
    // goes to every selected flight.
    connect(panel_.cboPlanes, &QComboBox::activated, this, &FlightsPane::OnPlanesChosen);
    connect(panel_.cboSkill, &QComboBox::activated, this, &FlightsPane::OnSkillChosen);
    connect(panel_.cboWeap, &QComboBox::activated, this, &FlightsPane::OnWeaponChosen);
    // The arrows set the boxes' numbers at once; a typed number counts when the user is done
    // with the box (Enter, or leaving it in the program's window).
    connect(panel_.txtFuel, &QLineEdit::textChanged, this, &FlightsPane::OnFuelChanged);
    connect(panel_.txtDStart, &QLineEdit::textChanged, this, &FlightsPane::OnDStartChanged);
    WhenDoneTyping(panel_.txtFuel, [this] { CommitFuel(); });
    WhenDoneTyping(panel_.txtDStart, [this] { CommitDStart(); });
    connect(panel_.chkAI, &QCheckBox::clicked, this, &FlightsPane::OnAIClicked);
    connect(panel_.chkPara, &QCheckBox::toggled, this, &FlightsPane::OnParaToggled);
}

bool FlightsPane::eventFilter(QObject* watched, QEvent* event) {
    if (OnImageLabelEvent(watched, event)) return true;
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
    const int index = panel_.cboPlanes->currentIndex();
    if (index < 0) return;
    QList<int> targets = EditTargets();
    const std::optional<QString> fileValue = fileitems::ValueOf(panel_.cboPlanes, index);
    // A file's own count goes back to the flights that hold it, and to no other.
    if (fileValue)
        targets.removeIf([this, &fileValue](int k) {
            const FlightRecord* read = Document().ReadFlight(k);
            const FlightRecord* f = Flight(k);
            return !(read && read->Planes == *fileValue) && !(f && f->Planes == *fileValue);
        });
    Document().SetFlightField(targets, MissionDocument::FlightField::Planes,
                              fileValue ? *fileValue : QString::number(index + 1));
    const bool cleared = ClearPlayerBeyondPlanes(targets);
    if (!IsMultiple() && CurFlightRecord()) {
        {
            const BlockedSignals quiet(PanelControls());
            ShowPlaneCount(curFlight());
            ShowFlightSkill(curFlight());
        }
        LoadPlanes();
    }
    if (cleared) ShowPlayerClearedMessage();
}

void FlightsPane::OnSkillChosen() {
    const int index = panel_.cboSkill->currentIndex();
    if (index < 0) return;
    const std::optional<QString> fileValue = fileitems::ValueOf(panel_.cboSkill, index);
    SetOnTargets(MissionDocument::FlightField::Skill, fileValue    ? *fileValue
                                                      : index == 4 ? QString("Custom")
                                                                   : QString::number(index));
    if (!IsMultiple() && CurFlightRecord()) {
        {
            const BlockedSignals quiet(PanelControls());
            ShowFlightSkill(curFlight());
        }
        LoadPlanes();
    }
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

// A number the arrows put into a box within their range: the box's text; else nothing.
std::optional<QString> FlightsPane::ArrowNumber(const QLineEdit* box,
                                                const flights::UpDown* arrows) {
    const QString text = box->text();
    if (box->isModified() || !IsNumeric(text)) return std::nullopt;
    const double value = Val(text);
    if (value < arrows->Minimum() || value > arrows->Maximum()) return std::nullopt;
    return text;
}

// The fuel box's number set by its arrows is stored at once; typing waits for CommitFuel.
void FlightsPane::OnFuelChanged() {
    if (const std::optional<QString> fuel = ArrowNumber(panel_.txtFuel, panel_.udFuel))
        SetOnTargets(MissionDocument::FlightField::Fuel, *fuel);
}

bool FlightsPane::CommitFuel() {
    const std::optional<QString> fuel =
        TypedNumber(panel_.txtFuel, panel_.udFuel, false, "Fuel Load", "percent");
    if (fuel) SetOnTargets(MissionDocument::FlightField::Fuel, *fuel);
    if (const FlightRecord* f = CurFlightRecord(); fuel && f)
        SetTextQuietly(panel_.txtFuel, f->Fuel);
    return fuel.has_value();
}

void FlightsPane::OnDStartChanged() {
    if (const std::optional<QString> minutes = ArrowNumber(panel_.txtDStart, panel_.udDStart))
        StoreDStart(*minutes);
}

bool FlightsPane::CommitDStart() {
    const std::optional<QString> minutes =
        TypedNumber(panel_.txtDStart, panel_.udDStart, true, "Delay Start", "minutes");
    if (minutes) StoreDStart(*minutes);
    return minutes.has_value();
}

bool FlightsPane::HasTypedValue() const {
    return panel_.txtFuel->isModified() || panel_.txtDStart->isModified();
}

// The same commits as when the user leaves the box: one check, one message.
bool FlightsPane::TakeTypedValue() {
    if (panel_.txtFuel->isModified() && !CommitFuel()) return false;
    return !panel_.txtDStart->isModified() || CommitDStart();
}

// The box shows the delay as stored: the file's own text when it was given back.
void FlightsPane::StoreDStart(const QString& minutes) {
    if (!CurFlightRecord()) return;
    SetOnTargets(MissionDocument::FlightField::StartTime, minutes);
    const FlightRecord* f = CurFlightRecord();
    SetTextQuietly(panel_.txtDStart, DelayText(f->StartTime));
    ShowInUpDown(panel_.udDStart, f->StartTime);
    UpdateDelayLabel();
}

// What the user typed into box, once done with it: what its arrows take (UpDown::TypedValue),
// the file's own value of the shown flight among it; in multiple selection only a number
// in range. Anything else is refused with the range: the box shows the flight's value
// again and keeps the focus. Nothing when the box was not typed into.
std::optional<QString> FlightsPane::TypedNumber(QLineEdit* box, const flights::UpDown* arrows,
                                                bool whole, const QString& what,
                                                const QString& unit) {
    if (!box->isModified()) return std::nullopt;
    box->setModified(false);
    const QString text = box->text().trimmed();
    const bool fuel = box == panel_.txtFuel;
    std::optional<QString> fileValue;
    if (const FlightRecord* read = Document().ReadFlight(curFlight()); read && !IsMultiple())
        fileValue = fuel ? read->Fuel : read->StartTime;
    if (const std::optional<QString> taken = arrows->TypedValue(text, fileValue, whole))
        return taken;
    const FieldRange range{double(arrows->Minimum()), double(arrows->Maximum())};
    if (const FlightRecord* f = CurFlightRecord())
        SetTextQuietly(box, fuel ? f->Fuel : DelayText(f->StartTime));
    const QString rule = whole ? QStringLiteral("Enter whole %1 from %2 to %3.")
                                     .arg(unit, NumberToText(range.Low), NumberToText(range.High))
                               : RangeMessage(range, unit);
    ctx_.services.prompts.MsgBox(TypedRefusal(what, text, rule), MsgButtons::OK,
                                 MsgIcon::Exclamation, kAppTitle);
    box->setFocus();
    return std::nullopt;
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
