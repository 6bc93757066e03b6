#pragma once
// The one application object's state: made in main (or by a test), handed by reference
// to the main window and the secondary windows. Nothing here is global. The services are
// held by reference so that tests can hand in their doubles.
#include <QString>
#include <QStringList>

#include "mission/MissionDocument.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"
#include "services/LeftOutFiles.h"
#include "services/Settings.h"
#include "services/reference/ReferenceTables.h"

class Prompts;
class Launcher;
class DialogService;

struct AppServices {
    AppPaths& paths;
    ErrorLog& log;
    Settings& settings;
    Prompts& prompts;
    Launcher& launcher;
    DialogService* dialogs = nullptr;
};

struct AppContext {
    explicit AppContext(AppServices s) : services(s) {}

    AppServices services;
    ReferenceTables tables;
    // The missions of the current folder: read through it, changed only through its operations.
    MissionDocument document;

    // Process-wide values.
    QString GamePath;
    quint32 UserForeColor = 0x800000;
    quint32 UserBackColor = 0xFFFFFF;
    QString AircraftImagesPath;
    // What the folder listings left out, told once per folder and run.
    LeftOutFiles LeftOut;

    // The main window's state fields.
    QStringList MissionFiles;
    QStringList PilotSkinFiles;
    QStringList NoseArtFiles;
    QString MissionFolder;
    QString CmdLineFolder;
    QString CmdLineFile;
    QString AppFolder;
    bool BackupOn = false;
    QString ExcludeList;
    bool LockWeaponsTime = false;
    bool AssociationOn = false;
    bool OpenBriefing = false;
    int SaveWarn = 0;
    bool ShellSoundPlayer = false;
    bool FlightSupported = false;
};
