// The mission panel's editing handlers. Each hands its value to the document, which
// compares the mission with its baseline; nothing is stored when no mission is shown. The
// panel fills these controls with their signals blocked, so no handler runs then.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

#include "app/AppContext.h"
#include "mainwindow/MissionPanel.h"
#include "mission/MissionUtilities.h"
#include "platform/Launcher.h"
#include "platform/PathGuard.h"
#include "platform/Prompts.h"
#include "platform/RegularFile.h"
#include "services/AppInfo.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"
#include "services/SystemHelpers.h"
#include "services/Units.h"
#include "widgets/FileValueItems.h"
#include "widgets/UpDown.h"
#include "windows/frmStatic/frmStatic.h"

void MissionPanel::cboWeather_Click() {
    const int index = cboWeather->currentIndex();
    if (!ctx_.document.HasCurrent() || index < 0) return;
    const std::optional<QString> fileValue = fileitems::ValueOf(cboWeather, index);
    ctx_.document.SetHeader(MissionDocument::HeaderField::CloudType,
                            fileValue ? *fileValue : QString::number(index));
}

// Holds a number the arrows put into the box to the up-down's range and shows it in feet;
// false when the text is no number or is being typed.
bool MissionPanel::ClampCloudHeight() {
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

// The arrows store their height at once: they keep to their range, and leave a height of
// the mission's own beyond it as it is unless stepped toward it.
void MissionPanel::txtWeather_Change() {
    if (ClampCloudHeight() && ctx_.document.HasCurrent())
        ctx_.document.SetHeader(MissionDocument::HeaderField::CloudHeight, txtWeather->text());
}

// A typed height counts when the user is done with the box: a number within the
// up-down's range, the mission's own height (even beyond it), or nothing where the mission
// holds no height (no line, then) is stored; anything else is refused with the range, and
// the box shows the mission's height again and keeps the focus.
bool MissionPanel::txtWeather_Commit() {
    if (!txtWeather->isModified()) return true;
    txtWeather->setModified(false);
    const MissionRecord* mission = ctx_.document.Current();
    const QString text = txtWeather->text().trimmed();
    const std::optional<QString> height =
        mission ? udClouds->TypedValue(text, mission->ReadHeader.CloudHeight, false) : std::nullopt;
    if (height) {
        ctx_.document.SetHeader(MissionDocument::HeaderField::CloudHeight, *height);
        txtWeather_Validate();
        return true;
    }
    txtWeather_Validate();
    const FieldRange range{double(udClouds->Minimum()), double(udClouds->Maximum())};
    ctx_.services.prompts.MsgBox(TypedRefusal("Cloud Height", text, RangeMessage(range, "meters")),
                                 MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    QTimer::singleShot(0, txtWeather, [box = txtWeather] { box->setFocus(); });
    return false;
}

bool MissionPanel::HasTypedValue() const { return txtWeather->isModified(); }

// The same commit as when the user leaves the box: one check, one message.
bool MissionPanel::TakeTypedValue() { return txtWeather_Commit(); }

// The box shows the mission's height again.
void MissionPanel::txtWeather_Validate() {
    if (const MissionRecord* mission = ctx_.document.Current()) ShowCloudHeight(*mission);
}

void MissionPanel::chkST_Click() { ctx_.document.SetStaticTime(chkST->isChecked()); }

void MissionPanel::chkWL_Click() { ctx_.document.SetLockWeapons(chkWL->isChecked()); }

// Showing a mission sets the picker with its signals blocked; that must not rewrite the
// stored time ("12" would become "12.0") nor mark the mission modified.
void MissionPanel::dtMission_Change() {
    if (!ctx_.document.HasCurrent()) return;
    // A time chosen on a mission without one shows as any other, midnight too.
    dtMission->setSpecialValueText({});
    ctx_.document.SetMissionTime(dtMission->time());
    emit missionTimeChanged();
}

void MissionPanel::imgSnd_MouseUp(Qt::MouseButton button) {
    if (!ctx_.document.HasCurrent()) return;
    if (button == Qt::LeftButton) {
        const MissionRecord& mission = *ctx_.document.Current();
        // A sound that is not played says why.
        const QString refusal = SoundRefusal(mission.BriefSoundPath);
        if (!refusal.isEmpty()) {
            ctx_.services.prompts.MsgBox(
                "The briefing sound " + SoundFileName(mission) + " " + refusal + ".",
                MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
            return;
        }
        PlayMissionSound(mission.BriefSoundPath, false);
    } else if (button == Qt::RightButton) {
        PlayMissionSound("", true);
    }
}

QString MissionPanel::SoundRefusal(const QString& path) const {
    // The reader gives no path for a sound named outside the game folder.
    if (path.isEmpty() || !PathInsideFolder(path, ctx_.GamePath))
        return QStringLiteral("lies outside the game folder");
    return FileRefusal(path);
}

void MissionPanel::cmdCount_Click() {
    const MissionRecord* mission = ctx_.document.Current();
    if (!mission) return;
    ctx_.services.prompts.MsgBox(BuildAircraftSummary(*mission, ctx_.tables), MsgButtons::OK,
                                 MsgIcon::Information, mission->BaseName);
}

void MissionPanel::cmdModSA_Click() {
    if (!ctx_.document.HasCurrent()) return;
    const MissionRecord& mission = *ctx_.document.Current();
    frmStatic editor(ctx_, window());
    editor.SetMission(mission.BaseName, mission.FileLines);
    editor.SetViewOnly(readOnly_);
    editor.exec();
    if (editor.Modified() && !readOnly_) ctx_.document.ReplaceFileLines(editor.FileLines());
}

// The briefing sound must lie inside the game folder (the mission names it relative to
// it); a ".wav" plays in-process unless the user asked for the desktop's player, other
// sound files always open with the desktop's handler.
void MissionPanel::PlayMissionSound(const QString& path, bool stop) {
    Launcher& launcher = ctx_.services.launcher;
    if (stop) {
        launcher.StopSound();
        return;
    }
    if (!SoundRefusal(path).isEmpty()) return;
    const bool wav = QFileInfo(path).suffix().compare("wav", Qt::CaseInsensitive) == 0;
    if (ctx_.ShellSoundPlayer || !wav)
        PlayWithDesktop(path, launcher, ctx_.services.prompts);
    else
        launcher.PlaySound(path);
}
