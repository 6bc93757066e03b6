/*
 * Wraps platform queries and Launcher calls; each launch helper tries the Launcher and, only when
 * it reports failure, shows an OK message box titled with kAppTitle.
 */
#include "services/SystemHelpers.h"

#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "platform/SystemInfo.h"
#include "services/AppInfo.h"

QString GetWindowsVersion() { return OsVersionName(); }

QString GetLocaleString(int localeItem) {
    // Only item 2 is answered; every other item gives an empty text.
    return localeItem == 2 ? SystemLanguageName() : QString();
}

namespace {
// The warning box shared by the help, editor and sound helpers, shown with the exclamation icon.
void Tell(Prompts& prompts, const QString& text) {
    prompts.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
}
}  // namespace

void ShowHelpFile(const QString& helpFile, Launcher& launcher, Prompts& prompts) {
    if (!launcher.OpenHelp(helpFile))
        Tell(prompts,
             "The help pages could not be opened: no program is set up to show web pages.");
}

void OpenInTextEditor(const QString& file, Launcher& launcher, Prompts& prompts) {
    if (!launcher.StartTextEditor(file))
        Tell(prompts, "No text editor could be started for " + file +
                          ".\nName one in VISUAL or EDITOR, or choose a program for text files.");
}

void PlayWithDesktop(const QString& file, Launcher& launcher, Prompts& prompts) {
    if (!launcher.OpenDocument(file))
        Tell(prompts, "No program could be found to play " + file + ".");
}

void OpenWithAssociatedProgram(const QString& target, Launcher& launcher, Prompts& prompts) {
    // This message is shown without an icon, unlike the ones from Tell.
    if (!launcher.OpenDocument(target))
        prompts.MsgBox("No program assocationed in Windows!", MsgButtons::OK, MsgIcon::None,
                       kAppTitle);
}
