#pragma once
// The main window over a throw-away installation, for the benchmarks that show missions:
// HOME, the XDG folders and the settings store point into a temporary folder; the game
// folder, the shipped tables beside the program and a mission folder are made there.
// Prompts and dialogs are scripted, so nothing waits for a user.
#include <QTemporaryDir>
#include <memory>

#include "BenchKit.h"
#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "platform/Launcher.h"
#include "platform/RegistryStore.h"
#include "platform/ScriptedPrompts.h"
#include "services/ScriptedDialogs.h"

namespace bench {

// Before the application object: windows need no display.
inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline QString PrepareRoot(QTemporaryDir& dir)
{
    const QString root = dir.path();
    for (const char* sub : {"home", "config", "data", "runtime", "app", "game/PaintSchemes/Skins/I-16type24",
                            "missions"})
        QDir(root).mkpath(sub);
    qputenv("HOME", (root + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteAll(root + "/game/il2fb.exe", "MZ");
    const QDir data(SourceDir() + "/data");
    for (const QString& name : data.entryList({"*.txt"}, QDir::Files))
        QFile::copy(data.filePath(name), root + "/app/" + name);
    return root;
}

struct Installation {
    QTemporaryDir dir;
    QString root = PrepareRoot(dir);
    AppPaths paths = AppPaths::Resolve(root + "/app");
    ErrorLog log{paths.ErrorLogPath()};
    RegistryStore store{root + "/config/ZEV Edit/registry.json"};
    Settings settings{store};
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedDialogs dialogs{settings};
    AppContext ctx{AppServices{paths, log, settings, prompts, launcher, &dialogs}};
    std::unique_ptr<frmZEV> window;

    QString MissionFolder() const { return root + "/missions"; }
    QString TablesFolder() const { return root + "/app"; }

    // Makes the window and runs its start-up over the mission folder; false when the
    // start-up ended the program.
    bool Launch()
    {
        settings.SetSettingsKeyPath(kProgramKey);
        settings.Save("GamePath", root + "/game");
        settings.Save("LastDirPath", MissionFolder());
        window.reset();
        window = std::make_unique<frmZEV>(ctx);
        if (window->LoadForm({}) == frmZEV::StartResult::Run)
            return true;
        for (const QString& text : prompts.Texts())
            std::fprintf(stderr, "prompt: %s\n", qPrintable(text));
        return false;
    }

    // The index of the mission with this base name; -1 when the folder has none.
    int IndexOf(const QString& baseName) const
    {
        const QList<MissionRecord>& missions = ctx.document.Missions();
        for (int i = 0; i < missions.size(); ++i)
            if (missions[i].BaseName == baseName)
                return i;
        return -1;
    }
};

}  // namespace bench
