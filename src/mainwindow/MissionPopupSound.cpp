// "Add Sound File": copies a ".wav" into the game folder and gives the shown mission a
// briefing-sound line naming it relative to the game folder. The line is written by the
// next "Update"; the closing change check lights that button.
#include <QFileInfo>

#include "app/AppContext.h"
#include "mainwindow/MissionPopup.h"
#include "mission/BriefSoundLine.h"
#include "mission/MissionFileCommands.h"
#include "platform/PathGuard.h"
#include "platform/Prompts.h"
#include "platform/RegularFile.h"
#include "services/AppInfo.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"
#include "services/reference/PaintSchemes.h"

namespace {
const QString kSoundFilter = QStringLiteral("Sound file (*.wav)|*.wav");
}

MissionPopupCommands::End MissionPopupCommands::AddSoundFile() {
    AppServices& s = ctx_.services;
    if (!s.dialogs) return End::Done;
    if (s.settings.Get("ZEVSoundFrom").isEmpty()) s.settings.Save("ZEVSoundFrom", ctx_.GamePath);
    const QString source =
        s.dialogs->OpenFileDialog("Choose sound file to copy", kSoundFilter, "ZEVSoundFrom");
    if (source.isEmpty()) return End::Done;
    if (const QString refusal = FileRefusal(source); !refusal.isEmpty()) {
        s.prompts.MsgBox(source + " " + refusal + ".", MsgButtons::OK, MsgIcon::Exclamation,
                         kAppTitle);
        return End::Done;
    }
    const QFileInfo sourceInfo(source);
    if (s.prompts.MsgBox(sourceInfo.completeBaseName() + " is ready to copy", MsgButtons::OKCancel,
                         MsgIcon::None, kAppTitle) != MsgAnswer::OK)
        return End::Done;

    // The bare name, so that the dialog starts in the remembered destination folder. The
    // dialog asks before it lets an existing file be chosen.
    const QString target =
        s.dialogs->SaveFileDialog("Select destination to copy sound file to", sourceInfo.fileName(),
                                  kSoundFilter, s.settings.Get("ZEVSoundTo", ctx_.GamePath));
    if (target.isEmpty()) return End::Done;
    const QString line = BriefSoundLineFor(ctx_.GamePath, target);
    if (line.isEmpty()) {
        // The game reads the sound relative to its folder; a file elsewhere cannot be named.
        s.prompts.MsgBox("The sound file must be copied into the game folder\n" + ctx_.GamePath,
                         MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return End::Done;
    }
    // The line is one line of the mission, in the game's code page: a path that holds a
    // line break would split it, one the code page cannot hold would name no file.
    if (const QString refusal = MissionNameRefusal(line); !refusal.isEmpty()) {
        s.prompts.MsgBox("The sound file's path " + refusal + ".\nIt was not attached.",
                         MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return End::Done;
    }
    // The sound is written under its name in the game folder: a link standing there is
    // replaced, never written through. The dialog asked about a file it saw there; a link
    // that leads nowhere or out of the game folder is asked about here.
    const QString link = LinkRefusal(target, ctx_.GamePath);
    if (!link.isEmpty() &&
        s.prompts.MsgBox(QFileInfo(target).fileName() + " " + link +
                             ".\nDo you want to replace the link with the sound file?",
                         MsgButtons::YesNo, MsgIcon::Question, kAppTitle) != MsgAnswer::Yes)
        return End::Done;
    const bool inPlace = link.isEmpty() && SameFile(source, target);
    QString error;
    if (!inPlace && !CopyFileIntoFolder(source, target, IfExists::Replace, &error)) {
        s.prompts.MsgBox("The sound file was not copied: " + error + ".", MsgButtons::OK,
                         MsgIcon::Exclamation, kAppTitle);
        return End::Abort;
    }
    s.settings.Save("ZEVSoundTo", GetFolderOfPath(target));

    ctx_.document.SetHeader(MissionDocument::HeaderField::BriefSoundPath,
                            GetGameFilePath(ctx_.GamePath, line));
    ctx_.document.SetHeader(MissionDocument::HeaderField::BriefSoundLine, line);
    emit soundFileAdded(QFileInfo(target).fileName());
    return End::Done;
}
