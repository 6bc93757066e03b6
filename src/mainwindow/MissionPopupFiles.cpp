// The mission pop-up's file commands on the shown mission's pair of files (the mission
// and its briefings): "SaveAs", "Delete", "Move" and the "Rename" sub-menu. The work on
// disk is done by mission/MissionFileCommands; here are the questions, which name every
// file a command deletes, moves, renames or replaces, the remembered folders, the message
// when a command changed nothing or only part, and the folder load that shows the
// result. A name typed by the user stays a name inside the mission's folder.
#include <QDir>
#include <QFileInfo>

#include "app/AppContext.h"
#include "mainwindow/MissionPopup.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionFileCommands.h"
#include "mission/MissionSave.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"

namespace {
const QString kMis = QStringLiteral(".mis");

// Files changed on disk, all or some (a part done is told, never shown as done): the
// folder is loaded again to show what is there.
bool Changed(PairOutcome outcome) {
    return outcome == PairOutcome::Done || outcome == PairOutcome::Partial;
}
}  // namespace

void TellShortfall(Prompts& prompts, const QString& doing, PairOutcome outcome,
                   const PairReport& report) {
    const QString text = ShortfallText(doing, outcome, report);
    if (!text.isEmpty()) prompts.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
}

MissionPopupCommands::End MissionPopupCommands::SaveMissionAs() {
    AppServices& s = ctx_.services;
    if (!s.dialogs) return End::Done;
    const QString missionPath = ShownPath();
    const QString start = s.settings.Get("LastSavAsPath", Shown().Folder);
    QString chosen = s.dialogs->SaveFileDialog("SaveAs", QFileInfo(missionPath).fileName(),
                                               "Mission Files |*.mis", start);
    if (chosen.isEmpty()) return End::Done;
    // A name with a line break in it would never be listed again.
    if (const QString name = QFileInfo(chosen).fileName(); !IsPlainFileName(name)) {
        s.prompts.MsgBox(NotAFileNameText(name), MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return End::Done;
    }
    // A name typed without the extension would make the briefing's name the mission's.
    bool agreed = true;  // the dialog asked before an existing file could be chosen
    if (!chosen.endsWith(kMis, Qt::CaseInsensitive)) {
        chosen += kMis;
        agreed = false;
    }
    const auto confirm = [&s](const QStringList& replaced, const QStringList& removed) {
        QStringList parts;
        if (!replaced.isEmpty()) parts << "These files are replaced:\n" + FileNameLines(replaced);
        if (!removed.isEmpty())
            parts << "These briefings of the mission replaced are deleted, as the copy has "
                     "none in their place:\n" +
                         FileNameLines(removed);
        return s.prompts.MsgBox(parts.join("\n\n") + "\n\nDo you want to go on?", MsgButtons::YesNo,
                                MsgIcon::Exclamation, kAppTitle) == MsgAnswer::Yes;
    };
    // Saved first, the copy holds the edits; either way the reload would drop them. When
    // the mission's own file cannot take them, the copy holds them all the same and the
    // file stays as it is.
    bool saveFailed = false;
    if (!KeepOrDropEdits(&saveFailed) && !saveFailed) return End::Abort;
    QByteArray edited;
    if (saveFailed) {
        QStringList lines;
        QString reason;
        if (!BuildMissionFile(lines, Shown(), s.log, &reason)) {
            s.prompts.MsgBox(reason, MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
            return End::Abort;
        }
        edited = MissionFileBytes(lines);
    }
    PairReport report;
    const PairOutcome outcome = SaveMissionPairAs(missionPath, chosen, agreed, confirm, &report,
                                                  saveFailed ? &edited : nullptr);
    if (outcome == PairOutcome::NameTaken)
        s.prompts.MsgBox(QFileInfo(chosen).fileName() +
                             " differs only in letter case from a file already in that "
                             "folder; the game would take the two for one file.",
                         MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    TellShortfall(s.prompts, "Saving " + Shown().BaseName + " as " + QFileInfo(chosen).fileName(),
                  outcome, report);
    if (!Changed(outcome)) return End::Abort;
    s.settings.Save("LastSavAsPath", GetFolderOfPath(chosen));
    return End::Reload;
}

MissionPopupCommands::End MissionPopupCommands::DeleteMission() {
    Prompts& prompts = ctx_.services.prompts;
    if (prompts.MsgBox("Are you sure you want to delete\n" + Shown().BaseName +
                           "?\n\nThese files are deleted:\n" +
                           FileNameLines(PairFilesOf(ShownPath())),
                       MsgButtons::YesNo, MsgIcon::Exclamation, "Confirm Delete") != MsgAnswer::Yes)
        return End::Done;
    if (!KeepOrDropEdits()) return End::Abort;
    PairReport report;
    const PairOutcome outcome = DeleteMissionPair(ShownPath(), &report);
    TellShortfall(prompts, "Deleting " + Shown().BaseName, outcome, report);
    return Changed(outcome) ? End::Reload : End::Abort;
}

MissionPopupCommands::End MissionPopupCommands::MoveMission() {
    AppServices& s = ctx_.services;
    const QString start = s.settings.Get("LastMovePath", Shown().Folder);
    const QString folder = AskFolder("Select a directory to move the mission to", start);
    if (folder.isEmpty()) return End::Done;
    if (s.prompts.MsgBox("Move these files to " + QDir::cleanPath(folder) + "?\n\n" +
                             FileNameLines(PairFilesOf(ShownPath())),
                         MsgButtons::YesNo, MsgIcon::Question, kAppTitle) != MsgAnswer::Yes)
        return End::Done;
    if (!KeepOrDropEdits()) return End::Abort;
    PairReport report;
    const PairOutcome outcome = MoveMissionPair(ShownPath(), folder, &report);
    if (outcome == PairOutcome::NameTaken)
        s.prompts.MsgBox(Shown().BaseName +
                             " or one of its briefings already exists in that folder, or a name "
                             "that differs from it only in letter case.",
                         MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    TellShortfall(s.prompts, "Moving " + Shown().BaseName, outcome, report);
    if (!Changed(outcome)) return End::Abort;
    s.settings.Save("LastMovePath", folder);
    return End::Reload;
}

// "Manual" renames to a typed name and loads the folder again; the three case commands
// change only the letters and show the new name at once.
void MissionPopupCommands::Rename(MissionList::RenameCase how) {
    using RenameCase = MissionList::RenameCase;
    const QString missionPath = ShownPath();
    if (missionPath.isEmpty()) return;
    Prompts& prompts = ctx_.services.prompts;
    const QString baseName = Shown().BaseName;
    QString newName;
    switch (how) {
        case RenameCase::Manual:
            newName = prompts.InputBox("Enter the new name for " + baseName +
                                           "\n\nThese files take it:\n" +
                                           FileNameLines(PairFilesOf(missionPath)),
                                       kAppTitle, baseName);
            if (newName.isEmpty()) return;
            if (!IsPlainFileName(newName)) {
                prompts.MsgBox(NotAFileNameText(newName), MsgButtons::OK, MsgIcon::Exclamation,
                               kAppTitle);
                return;
            }
            // The folder load after the rename would drop the edits.
            if (!KeepOrDropEdits()) return;
            break;
        case RenameCase::Proper:
            newName = ProperCase(baseName);
            break;
        case RenameCase::Lower:
            newName = baseName.toLower();
            break;
        case RenameCase::Upper:
            newName = baseName.toUpper();
            break;
    }
    PairReport report;
    const PairOutcome outcome = RenameMissionPair(missionPath, newName, &report);
    if (outcome == PairOutcome::NameTaken) {
        // The game's file system ignores letter case: "Binary" collides with "binary.mis".
        prompts.MsgBox(newName + " already exists in this folder.", MsgButtons::OK,
                       MsgIcon::Exclamation, kAppTitle);
        return;
    }
    TellShortfall(prompts, "Renaming " + baseName, outcome, report);
    if (!Changed(outcome)) return;
    if (how == RenameCase::Manual || outcome == PairOutcome::Partial)
        emit folderChanged();
    else
        ShowRenamedMission(newName);
}

// After a change of letter case the shown mission keeps its record, edits included; its
// file names follow the disk, in the baseline too, so the change alone marks nothing.
void MissionPopupCommands::ShowRenamedMission(const QString& newBaseName) {
    const int cur = ctx_.document.CurMission();
    const QString fileName = newBaseName + kMis;
    ctx_.document.RenameCurrent(fileName, newBaseName);
    if (cur < ctx_.MissionFiles.size()) ctx_.MissionFiles[cur] = Shown().Folder + fileName;
    emit missionRenamed(cur, newBaseName);
}
