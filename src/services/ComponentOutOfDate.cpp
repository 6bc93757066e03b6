/*
 * Shows the critical message, then runs the caller's ending if one is given, else std::_Exit,
 * which skips exit handlers and destructors.
 */
#include "services/ComponentOutOfDate.h"

#include <cstdlib>

#include "platform/Prompts.h"
#include "services/AppInfo.h"

void ShowComponentOutOfDate(Prompts& prompts, const std::function<void()>& endProgram) {
    prompts.MsgBox(kComponentOutOfDateText, MsgButtons::OK, MsgIcon::Critical, kAppTitle);
    if (endProgram) {
        endProgram();
        return;
    }
    std::_Exit(EXIT_FAILURE);
}
