// The flight pop-up's commands: change aircraft, markings, duplicate groups, remove,
// edit waypoints, copy to the clipboard. The record work is in mission/FlightCommands
// and mission/DuplicateGroups; here the windows are opened and the view follows.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mission/RouteTargets.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"

using namespace flights;

void FlightsPane::WirePopup() {
    connect(list_.mnuAC[kChangeAircraft], &QAction::triggered, this,
            [this] { ChangeAirCraft(FocusRowFlight()); });
    connect(list_.mnuAC[kMarkings], &QAction::triggered, this, &FlightsPane::ToggleMarkings);
    connect(list_.mnuAC[kDuplicate], &QAction::triggered, this, &FlightsPane::DuplicateFlight);
    connect(list_.mnuAC[kRemove], &QAction::triggered, this, &FlightsPane::RemoveSelectedFlights);
    connect(list_.mnuAC[kEditWaypoints], &QAction::triggered, this, &FlightsPane::EditWaypoints);
    connect(list_.mnuAC[kCopyToClipboard], &QAction::triggered, this,
            &FlightsPane::CopySelectedToClipboard);
}

void FlightsPane::ChangeAirCraft(int index) {
    const FlightRecord* f = Flight(index);
    if (!f || !windows_.ChooseAircraft || readOnly_) return;
    const AircraftChoice choice =
        windows_.ChooseAircraft(f->AircraftClass, f->FlightArmy, f->WingName);
    if (choice.SelPlane == "Cancel") return;
    const AircraftChangeResult result =
        Document().ChangeAircraft(ctx_.tables, ctx_.services.log, choice, index, SelectedFlights());
    if (!result.Applied) return;
    if (result.PlayerCleared) SetPlayerStatus({});
    PlaneChg(true, index, result.PlayerCleared);
    if (!result.LoadOutsReset.isEmpty())
        ctx_.services.prompts.MsgBox(
            "The " + result.Aircraft +
                " does not carry the load-out of these flights; it was set to \"default\":\n" +
                result.LoadOutsReset.join('\n'),
            MsgButtons::OK, MsgIcon::Information, kAppTitle);
}

// The item's check mark has already toggled when this runs. Like any other edit it
// counts until saved.
void FlightsPane::ToggleMarkings() {
    if (readOnly_) return;
    const bool on = list_.mnuAC[kMarkings]->isChecked();
    const QList<int> selected = SelectedFlights();
    Document().SetMarkings(selected, on);
    int frames = 0;
    for (int g : selected) {
        if (const FlightRecord* f = Flight(g))
            frames = std::max(frames, std::clamp(WholePart<int>(Val(f->Planes)), 0, 4));
    }
    for (int p = 0; p < frames; ++p) {
        const QSignalBlocker quiet(frames_[p].chkMark);
        frames_[p].chkMark->setChecked(on);
    }
    // The markings caption follows the box, as after a click on it.
    if (!IsMultiple()) {
        const FlightRecord* cur = CurFlightRecord();
        const int shown = cur ? std::clamp(WholePart<int>(Val(cur->Planes)), 0, 4) : 0;
        for (int p = 0; p < std::min(frames, shown); ++p) ChkLabels(p);
    }
}

void FlightsPane::DuplicateFlight() {
    const FlightRecord* f = CurFlightRecord();
    if (!f || !windows_.DuplicateDialog || readOnly_) return;
    const int most = DuplicateCapacity(*CurMissionRecord(), curFlight(), ctx_.tables);
    const DuplicateChoice choice =
        windows_.DuplicateDialog(PlaneName(ctx_, f->AircraftClass), most);
    if (choice.Cancel) return;
    dupSteps_ = {choice.Distance, choice.Altitude, choice.Speed};
    // A failure is logged; the copies made before it are shown all the same.
    Document().DuplicateCurrentFlight(ctx_.tables, choice.ACNumber, dupSteps_, ctx_.services.log);
    PlaneChg(true, -1, false);
}

void FlightsPane::RemoveSelectedFlights() {
    const MissionRecord* m = CurMissionRecord();
    if (!m || readOnly_) return;
    const QList<int> selected = SelectedFlights();
    // Routes of the other flights that aim at a removed one lose that target; the user
    // learns which before answering.
    QStringList wings;
    for (int g : selected) wings << m->Flights[g].WingName;
    const QStringList aiming = FlightsAimingAt(*m, wings, selected);
    QString question = "Are you sure?";
    if (!aiming.isEmpty())
        question += "\nRoute points of " + aiming.join(", ") +
                    " aim at a flight you remove; they will lose that target.";
    if (ctx_.services.prompts.MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, kAppTitle) !=
        MsgAnswer::Yes)
        return;
    const RemoveFlightsResult result = Document().RemoveFlights(selected);
    // A mission without flights shows none rather than the removed flight.
    if (CurMissionRecord()->Flights.isEmpty())
        PlaneChg();
    else
        PlaneChg(true, 1, false);
    if (result.PlayerCleared) ShowPlayerClearedMessage();
}

void FlightsPane::EditWaypoints() {
    if (!CurFlightRecord() || !windows_.EditWaypoints) return;
    windows_.EditWaypoints(readOnly_);
}

void FlightsPane::CopySelectedToClipboard() {
    const MissionRecord* m = CurMissionRecord();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m ? FlightsText(*m, SelectedFlights(), ctx_.services.log) : QString());
}
