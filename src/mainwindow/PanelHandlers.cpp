// The mission panel's editing handlers. Each hands its value to the document, which
// compares the mission with its baseline; nothing is stored when no mission is shown. The
// window fills these controls with their signals blocked, so no handler runs then.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightsPane.h"
#include "widgets/UpDown.h"
#include "mainwindow/frmZEV.h"
#include "platform/Prompts.h"
#include "services/Clock.h"
#include "services/Numbers.h"
#include "services/Units.h"

void frmZEV::cboWeather_Click() {
    if (!HasCurrentMission() || cboWeather->currentIndex() < 0) return;
    ctx_.document.SetHeader(MissionDocument::HeaderField::CloudType, QString::number(cboWeather->currentIndex()));
}

// Holds the box's number to the up-down's range and shows it in feet; false when the
// text is no number.
bool frmZEV::ClampCloudHeight() {
    const QString text = txtWeather->text();
    if (!IsNumeric(text)) {
        txtWeather->setToolTip("Non numeric");
        return false;
    }
    // A height being typed is checked when the user leaves the box or presses Enter
    // (txtWeather_Commit); "800" must not become 2500 at its first digit.
    if (txtWeather->isModified()) {
        txtWeather->setToolTip(MetersToFeet(text) + " feet");
        return false;
    }
    const double height = Val(text);
    const QSignalBlocker block(txtWeather);
    if (height > udClouds->Maximum())
        txtWeather->setText(QString::number(udClouds->Maximum()));
    else if (height < udClouds->Minimum())
        txtWeather->setText(QString::number(udClouds->Minimum()));
    txtWeather->setToolTip(MetersToFeet(txtWeather->text()) + " feet");
    return true;
}

void frmZEV::txtWeather_Change() {
    if (ClampCloudHeight() && HasCurrentMission())
        ctx_.document.SetHeader(MissionDocument::HeaderField::CloudHeight, txtWeather->text());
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
    QString height = "0";
    if (const MissionRecord* base = ctx_.document.CurrentBaseline())
        height = QString::number(WholePart<qint64>(Val(base->CloudHeight)));
    txtWeather->setText(height);
    QTimer::singleShot(0, txtWeather, [box = txtWeather] { box->setFocus(); });
}

void frmZEV::chkST_Click() {
    ctx_.document.SetStaticTime(chkST->isChecked());
}

void frmZEV::chkWL_Click() {
    ctx_.document.SetLockWeapons(chkWL->isChecked());
}

// Showing a mission sets the picker with its signals blocked; that must not rewrite the
// stored time ("12" would become "12.0") nor mark the mission modified.
void frmZEV::dtMission_Change() {
    if (!HasCurrentMission()) return;
    ctx_.document.SetHeader(MissionDocument::HeaderField::MissionTime,
                            ClockToHours(dtMission->time().toString("hh.mm")));
    // The flight panel shows the delayed start as a clock time after the mission time.
    if (!CurrentMission().Flights.isEmpty()) flights_->LoadFlight(ctx_.document.CurFlight());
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
