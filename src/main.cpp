// ZEV Edit: makes the application object and the main window. The start-up may end the
// program before the window is shown (another instance runs, no game folder, a missing
// table); then the event loop never starts.
#include <QApplication>

#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "platform/RegistryStore.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/WidgetPrompts.h"
#include "services/gui/WidgetDialogs.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AppPaths paths = AppPaths::Resolve(QCoreApplication::applicationDirPath());
    ErrorLog log(paths.ErrorLogPath());
    RegistryStore store(RegistryStore::DefaultFilePath());
    Settings settings(store);
    WidgetPrompts prompts;
    DesktopLauncher launcher;
    WidgetDialogService dialogs(settings);
    AppContext ctx(AppServices{paths, log, settings, prompts, launcher, &dialogs});

    frmZEV window(ctx);
    prompts.SetParent(&window);
    dialogs.SetParent(&window);
    if (window.LoadForm(app.arguments().mid(1)) != frmZEV::StartResult::Run) return 0;
    window.show();
    return app.exec();
}
