// ZEV Edit: makes the application object and the main window.
#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include "mainwindow/AppContext.h"
#include "platform/RegistryStore.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/WidgetPrompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AppPaths paths = AppPaths::Resolve(QCoreApplication::applicationDirPath());
    ErrorLog log(paths.ErrorLogPath());
    RegistryStore store(RegistryStore::DefaultFilePath());
    Settings settings(store);
    WidgetPrompts prompts;
    DesktopLauncher launcher;
    AppContext ctx(AppServices{paths, log, settings, prompts, launcher});

    QMainWindow window;
    window.setObjectName("frmZEV");
    window.setWindowTitle("ZEV - 2.0.9");
    window.show();
    return app.exec();
}
