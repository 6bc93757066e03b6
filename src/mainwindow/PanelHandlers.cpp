// The mission panel's editing handlers. Each writes MissionArray[CurMission] and then
// asks SetModify whether the mission now differs from its baseline; none stores anything
// while the window fills its own controls (Loading) or when no mission is shown.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

#include "mainwindow/AppContext.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/flights/UpDown.h"
#include "mainwindow/frmZEV.h"
#include "platform/Prompts.h"
#include "services/Clock.h"
#include "services/Numbers.h"
#include "services/Units.h"

void frmZEV::cboWeather_Click() {
    if (ctx_.Loading || !HasCurrentMission() || cboWeather->currentIndex() < 0) return;
    CurrentMission().CloudType = QString::number(cboWeather->currentIndex());
    SetModify();
}

void frmZEV::txtWeather_Change() {
    const QString text = txtWeather->text();
    if (!IsNumeric(text)) {
        txtWeather->setToolTip("Non numeric");
        return;
    }
    // A height being typed is checked when the user leaves the box or presses Enter
    // (txtWeather_Commit); "800" must not become 2500 at its first digit.
    if (txtWeather->isModified()) {
        txtWeather->setToolTip(MetersToFeet(text) + " feet");
        return;
    }
    const double height = Val(text);
    if (height > udClouds->Maximum())
        txtWeather->setText(QString::number(udClouds->Maximum()));  // runs this handler again
    else if (height < udClouds->Minimum())
        txtWeather->setText(QString::number(udClouds->Minimum()));
    if (txtWeather->text() != text) return;
    txtWeather->setToolTip(MetersToFeet(text) + " feet");
    if (ctx_.Loading || !HasCurrentMission()) return;
    CurrentMission().CloudHeight = text;
    SetModify();
}

// The typed height counts: a number is kept within the up-down's range and stored; a text
// that is no number puts the baseline back (txtWeather_Validate).
void frmZEV::txtWeather_Commit() {
    if (!txtWeather->isModified()) return;
    txtWeather->setModified(false);
    if (!IsNumeric(txtWeather->text())) {
        txtWeather_Validate();
        return;
    }
    txtWeather_Change();
}

// Leaving the box with a text that is no number puts the baseline's height back and
// keeps the focus there.
void frmZEV::txtWeather_Validate() {
    if (IsNumeric(txtWeather->text())) return;
    const MissionState& m = ctx_.missions;
    QString height = "0";
    if (m.CurMission >= 0 && m.CurMission < m.MissionSnapshot.size())
        height = QString::number(
            static_cast<qint64>(Val(m.MissionSnapshot.at(m.CurMission).CloudHeight)));
    txtWeather->setText(height);
    QTimer::singleShot(0, txtWeather, [box = txtWeather] { box->setFocus(); });
}

void frmZEV::chkST_Click() {
    if (ctx_.Loading || !HasCurrentMission()) return;
    CurrentMission().TimeConstant = chkST->isChecked() ? 1 : 0;
    SetModify();
}

void frmZEV::chkWL_Click() {
    if (ctx_.Loading || !HasCurrentMission()) return;
    CurrentMission().WeaponsConstant = chkWL->isChecked() ? 1 : 0;
    SetModify();
}

// Showing a mission sets the picker while Loading is set; that must not rewrite the
// stored time ("12" would become "12.0") nor mark the mission modified.
void frmZEV::dtMission_Change() {
    if (ctx_.Loading || !HasCurrentMission()) return;
    CurrentMission().MissionTime = ClockToHours(dtMission->time().toString("hh.mm"));
    SetModify();
    // The flight panel shows the delayed start as a clock time after the mission time.
    if (!CurrentMission().Flights.isEmpty()) flights_->LoadFlight(ctx_.missions.CurFlight);
}

void frmZEV::imgSnd_MouseUp(Qt::MouseButton button) {
    if (!HasCurrentMission()) return;
    if (button == Qt::LeftButton)
        PlayMissionSound(CurrentMission().BriefSoundPath, false);
    else if (button == Qt::RightButton)
        PlayMissionSound("", true);
}

void frmZEV::cmdCount_Click() {
    if (!HasCurrentMission()) return;
    ctx_.services.prompts.MsgBox(AircraftSummary(), MsgButtons::OK, MsgIcon::Information,
                                 CurrentMission().BaseName);
}
