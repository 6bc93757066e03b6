#include "services/SystemHelpers.h"
#include "services/AppInfo.h"

#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "platform/SystemInfo.h"

QString GetWindowsVersion() { return OsVersionName(); }

QString GetLocaleString(int localeItem) { return localeItem == 2 ? SystemLanguageName() : QString(); }

void OpenWithAssociatedProgram(const QString& target, Launcher& launcher, Prompts& prompts) {
    if (!launcher.OpenDocument(target))
        prompts.MsgBox("No program assocationed in Windows!", MsgButtons::OK, MsgIcon::None, kAppTitle);
}
