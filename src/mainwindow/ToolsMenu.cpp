// The Tools menu: the skin manager, "Rename All", "Convert Mission Folder", "Copy From"
// and the preferences. The file commands end with a folder load, so the save rule is
// applied first (Cancel ends the command). A command that stops short says which files
// it handled, which not, and why; the folder is loaded again when any file changed. No
// command replaces a file without asking, and every file it writes stays inside the
// folder it writes to.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

#include "app/AppContext.h"
#include "mainwindow/MissionPopup.h"
#include "mainwindow/frmZEV.h"
#include "mainwindow/prefs/SetPrefs.h"
#include "mission/BriefingOwners.h"
#include "mission/MissionPairs.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"
#include "windows/frmSkins/frmSkins.h"

namespace {
// Up to ten file names of paths, one a line.
QString NameList(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths.mid(0, 10)) names << QFileInfo(path).fileName();
    if (paths.size() > 10) names << "...";
    return names.join("\n");
}

QString ContainingFolder(const QString& folder) {
    QString trimmed = folder;
    while (trimmed.size() > 1 && (trimmed.endsWith('/') || trimmed.endsWith('\\'))) trimmed.chop(1);
    return QFileInfo(trimmed).path();
}
}  // namespace

void frmZEV::Preferences() {
    PrefsHooks hooks;
    hooks.window = this;
    hooks.Start = [this] { Start(); };
    hooks.KeepOrDropEdits = [this] { return KeepOrDropEdits(); };
    hooks.EndProgram = [this] { close(); };
    SetPrefs(ctx_, hooks);
}

void frmZEV::SkinManager() {
    QString plane;
    if (const FlightRecord* flight = ctx_.document.CurrentFlight()) plane = flight->AircraftClass;
    frmSkins window(ctx_);
    window.SetPlane(plane);
    window.exec();
}

void frmZEV::RenameAll() {
    Prompts& prompts = ctx_.services.prompts;
    const QString name = prompts.InputBox(
        "Enter the new mission name.\nThe format will be - NewNameXX.\nWhere XX is an incremented "
        "number.",
        kAppTitle, "");
    if (name.isEmpty()) return;
    // A name with a folder in it would move the missions out of their folder.
    if (!IsPlainFileName(name)) {
        prompts.MsgBox(NotAFileNameText(name), MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return;
    }
    const QString startText = prompts.InputBox("Please enter a starting number.", kAppTitle, "1");
    if (startText.isEmpty()) return;
    const double start = std::nearbyint(Val(startText));
    if (!IsNumeric(startText) || start < -32768 || start > 32767) {
        prompts.MsgBox("\"" + startText + "\" is no whole number from -32768 to 32767.",
                       MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return;
    }
    if (ctx_.MissionFiles.isEmpty()) return;

    const QList<FileMove> plan = PlanRenameAll(ctx_.MissionFiles, name, int(start));
    const QStringList blocked = BlockedTargets(plan);
    if (!blocked.isEmpty()) {
        prompts.MsgBox(
            "These names, or names that differ only in letter case, are already "
            "taken in the mission folder:\n" +
                NameList(blocked) + "\n\nNo mission was renamed.",
            MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return;
    }
    if (!KeepOrDropEdits()) return;
    PairReport report;
    const PairOutcome outcome = RunRenamePlan(plan, &report);
    TellShortfall(prompts, "Rename All", outcome, report);
    if (outcome != PairOutcome::Unchanged) Start();
}

void frmZEV::ConvertMissionFolder() {
    AppServices& s = ctx_.services;
    const QString campaign = AskFolder("Please select the campaign directory", true,
                                       s.settings.Get("CampaignPath", ctx_.GamePath));
    if (campaign.isEmpty()) return;
    s.settings.Save("CampaignPath", campaign);
    const QString destination =
        AskFolder("Please select the destination directory", true, ContainingFolder(campaign));
    if (destination.isEmpty()) return;
    // An empty name keeps the file names; Cancel ends the command.
    const std::optional<QString> answer = s.prompts.AskInput(
        "You may enter a new mission name for the converted mission(s).", kAppTitle, "");
    if (!answer) return;
    const QString name = *answer;
    // The copies must land inside the destination folder.
    if (!name.isEmpty() && !IsPlainFileName(name)) {
        s.prompts.MsgBox(NotAFileNameText(name), MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return;
    }

    QStringList missions, unlisted;
    GetFileList(missions, campaign, "*.mis", false, "", &unlisted);
    // A mission left out (a pipe, a name with a line break) is named, not skipped silently.
    ctx_.LeftOut.Note(campaign, unlisted, {}, "ConvertMissionFolder");
    ctx_.LeftOut.Tell(s.prompts, s.log);
    const QList<CopyJob> jobs = PlanConversion(missions, destination, name);
    // "Op-01.mis" beside "op-01.mis" would be one file where the game runs.
    if (const QStringList twinned = CaseTwinTargets(jobs); !twinned.isEmpty()) {
        s.prompts.MsgBox(
            "These names differ only in letter case from files already in the destination "
            "folder; the game would take each two for one file:\n" +
                NameList(twinned) + "\n\nNo mission was converted.",
            MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return;
    }
    // A folder at a name, or a name of another mission's briefing, refuses the whole
    // conversion before anything is written.
    QStringList refusals = NonFileTargets(jobs);
    if (const QStringList foreign = ConversionForeignBriefings(jobs); !foreign.isEmpty())
        refusals << ForeignBriefingsText(foreign);
    if (!refusals.isEmpty()) {
        s.prompts.MsgBox(refusals.join("\n\n") + "\n\nNo mission was converted.", MsgButtons::OK,
                         MsgIcon::Exclamation, kAppTitle);
        return;
    }
    // A mission replaced is replaced whole: its briefings that no copy replaces go too.
    const QStringList existing = ExistingTargets(jobs);
    const QStringList removed = BriefingsLeftBehind(jobs);
    QString question =
        "These files already exist in the destination folder:\n" + NameList(existing);
    if (!removed.isEmpty())
        question +=
            "\n\nThese briefings of the missions replaced are deleted, as the copies have "
            "none in their place:\n" +
            NameList(removed);
    if (!existing.isEmpty() &&
        s.prompts.MsgBox(question + "\n\nDo you want to replace them?", MsgButtons::YesNo,
                         MsgIcon::Question, kAppTitle) != MsgAnswer::Yes)
        return;
    if (!KeepOrDropEdits()) return;
    PairReport report;
    const PairOutcome outcome = RunConversion(jobs, removed, &report);
    TellShortfall(s.prompts, "Convert Mission Folder", outcome, report);
    if (outcome == PairOutcome::Unchanged) return;

    ctx_.MissionFolder = destination;
    staPanel[0]->setText(destination);
    s.settings.Save("LastDirPath", destination);
    ctx_.document.Reset({});
    Start();
}

void frmZEV::CopyFrom() {
    AppServices& s = ctx_.services;
    QStringList files;
    if (s.dialogs)
        s.dialogs->OpenFilesDialog(files, "Select files to copy", "Mission Files(*.mis)|*.mis",
                                   "CopyToDir");
    // Cancel ends the command; the copies come with a folder load, which would drop edits.
    if (files.isEmpty() || !KeepOrDropEdits()) return;
    const CopyFromResult result = CopyMissionPairs(files, ctx_.MissionFolder);
    if (!result.Skipped.isEmpty())
        s.prompts.MsgBox(
            "These files, or files whose names differ from them only in letter "
            "case, already exist in the mission folder and were not copied:\n" +
                NameList(result.Skipped),
            MsgButtons::OK, MsgIcon::Information, kAppTitle);
    TellShortfall(s.prompts, "Copy From", result.Outcome, result.Report);
    if (result.Outcome != PairOutcome::Unchanged) Start();
}
