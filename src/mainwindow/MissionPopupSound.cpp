// "Add Sound File": copies a ".wav" into the game folder and gives the shown mission a
// briefing-sound line naming it relative to the game folder. The line is written by the
// next "Update"; the closing change check lights that button.
#include <QFileInfo>
#include <QLabel>

#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "mission/BriefSoundLine.h"
#include "mission/MissionFileCommands.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"
#include "services/reference/PaintSchemes.h"

namespace {
const QString kSoundFilter = QStringLiteral("Sound file (*.wav)|*.wav");
}

frmZEV::PopupEnd frmZEV::AddSoundFile() {
    AppServices& s = ctx_.services;
    if (!s.dialogs) return PopupEnd::Done;
    if (s.settings.Get("ZEVSoundFrom").isEmpty()) s.settings.Save("ZEVSoundFrom", ctx_.GamePath);
    const QString source =
        s.dialogs->OpenFileDialog("Choose sound file to copy", kSoundFilter, "ZEVSoundFrom");
    if (source.isEmpty()) return PopupEnd::Done;
    const QFileInfo sourceInfo(source);
    if (s.prompts.MsgBox(sourceInfo.completeBaseName() + " is ready to copy", MsgButtons::OKCancel,
                         MsgIcon::None, kAppTitle) != MsgAnswer::OK)
        return PopupEnd::Done;

    // The bare name, so that the dialog starts in the remembered destination folder. The
    // dialog asks before it lets an existing file be chosen.
    const QString target =
        s.dialogs->SaveFileDialog("Select destination to copy sound file to", sourceInfo.fileName(),
                                  kSoundFilter, s.settings.Get("ZEVSoundTo", ctx_.GamePath));
    if (target.isEmpty()) return PopupEnd::Done;
    const QString line = BriefSoundLineFor(ctx_.GamePath, target);
    if (line.isEmpty()) {
        // The game reads the sound relative to its folder; a file elsewhere cannot be named.
        s.prompts.MsgBox("The sound file must be copied into the game folder\n" + ctx_.GamePath,
                         MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return PopupEnd::Done;
    }
    if (!SameFile(source, target) && !CopyFileReplacing(source, target)) return PopupEnd::Abort;
    s.settings.Save("ZEVSoundTo", GetFolderOfPath(target));

    ctx_.document.SetHeader(MissionDocument::HeaderField::BriefSoundPath, GetGameFilePath(ctx_.GamePath, line));
    ctx_.document.SetHeader(MissionDocument::HeaderField::BriefSoundLine, line);
    imgSnd->setVisible(true);
    imgSnd->setToolTip("Click here to hear the sound file \"" + QFileInfo(target).fileName() +
                       "\" attached to this mission.");
    return PopupEnd::Done;
}
