// The mission panel: ShowMission brings the document's current mission on screen (panel,
// flight list, plane frames) and takes the baseline for change detection; InitForm
// empties the window and fills its fixed lists. Controls are filled with their signals
// blocked, so filling stores nothing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/frmZEV.h"
#include "services/Clock.h"
#include "services/Numbers.h"

namespace {
// "H:MM" as HoursToClock gives it; "24:00" is midnight.
QTime ClockTime(const QString& clock) {
    const QStringList parts = clock.split(':');
    const int hours = parts.value(0).toInt() % 24;
    const int minutes = parts.value(1).toInt();
    const QTime time(hours, minutes);
    return time.isValid() ? time : QTime(12, 0);
}

// The cloud height as the box first shows it: its whole number, "0" when empty.
QString CloudHeightText(const QString& stored) {
    return QString::number(WholePart<qint64>(Val(stored)));
}
}  // namespace

void frmZEV::ShowMission() {
    flights_->ClearAll();
    if (!HasCurrentMission()) return;
    ctx_.document.TakeBaseline();
    if (!CurrentMission().Loaded) {
        ReadCurrentMission();
        if (shutDown_) return;
    }
    const MissionRecord& mission = CurrentMission();
    mnuMissionPop[kSpawnPoints]->setVisible(mission.HasBornPlace);

    fraMission->setTitle("Mission Map: " + mission.MapName);
    {
        const QSignalBlocker blockWeather(cboWeather), blockTime(dtMission), blockWL(chkWL), blockST(chkST);
        cboWeather->setCurrentIndex(WholePart<int>(Val(mission.CloudType)));
        {
            const QSignalBlocker block(txtWeather);
            txtWeather->setText(CloudHeightText(mission.CloudHeight));
        }
        // The box shows the height held to its range, even when its text stays the same.
        ClampCloudHeight();
        dtMission->setTime(ClockTime(HoursToClock(mission.MissionTime)));
        chkWL->setChecked(mission.WeaponsConstant != 0);
        chkST->setChecked(mission.TimeConstant != 0);
    }

    const bool hasSound = !mission.BriefSoundLine.trimmed().isEmpty();
    imgSnd->setVisible(hasSound);
    // A sound named outside the game folder has no path; the tip still names its file.
    const QString soundFile = mission.BriefSoundPath.isEmpty()
                                  ? mission.BriefSoundLine.trimmed().section(' ', 1, 1).replace('\\', '/')
                                  : mission.BriefSoundPath;
    if (hasSound)
        imgSnd->setToolTip("Click here to hear the sound file \"" + QFileInfo(soundFile).fileName() +
                           "\" attached to this mission.");

    const int statics = StaticPlaneCount();
    if (statics == 0) {
        lbl[9]->setToolTip("No stationary aircraft for this mission");
    } else {
        const QString tip = QString::number(statics) + " stationary aircraft in this mission";
        cmdModSA->setToolTip(tip);
        lbl[9]->setToolTip(tip);
    }
    cmdModSA->setEnabled(statics >= 1);

    cmdCount->setEnabled(!mission.Flights.isEmpty());
    if (!mission.Flights.isEmpty()) flights_->PlaneChg();
    ShowReadOnlyState();
}

void frmZEV::InitForm() {
    lstMission->clear();
    fraMission->setTitle("Mission Map:");
    {
        const QSignalBlocker block(cboWeather);
        cboWeather->clear();
        cboWeather->addItems({"Clear", "Good", "Hazy", "Poor", "Blind", "Rain/Snow", "Thunder"});
        cboWeather->setCurrentIndex(0);
    }
    flights_->InitLists();
    staPanel[0]->setText(ctx_.MissionFolder);
    staPanel[1]->clear();
    ShowUpdateState(ctx_.document.IsModified());
}
