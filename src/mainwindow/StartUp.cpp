// Start-up and shut-down of the main window. The start-up reads the settings, makes sure
// the game folder is known, reads the command line, loads the reference tables and the
// first mission folder; it returns how the program goes on instead of ending the process
// itself, so that nothing of the sequence runs after an ending.
#include <QDir>
#include <QLabel>
#include <QStatusBar>

#include "app/AppContext.h"
#include "mainwindow/CommandLine.h"
#include "mainwindow/frmZEV.h"
#include "mission/MissionSave.h"
#include "platform/Prompts.h"
#include "platform/SingleInstance.h"
#include "services/AppInfo.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"
#include "services/SystemHelpers.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/WindowPlacement.h"

namespace {
// A stored number; a text that is no number is logged and leaves value as it was.
template <typename T>
void ReadNumber(AppContext& ctx, const QString& name, const QString& fallback, T& value) {
    const QString text = ctx.services.settings.Get(name, fallback);
    if (IsNumeric(text))
        value = static_cast<T>(WholePart<qint64>(Val(text)));
    else
        ctx.services.log.LogError("Type mismatch", "LoadForm");
}
}  // namespace

frmZEV::StartResult frmZEV::LoadForm(const QStringList& args) {
    AppServices& s = ctx_.services;
    // Another instance comes first, so that a second start leaves the running one's log
    // and settings alone.
    instance_ = std::make_unique<SingleInstance>();
    if (!instance_->TryAcquire()) {
        s.prompts.MsgBox("Only one instance may be running at one time.", MsgButtons::OK,
                         MsgIcon::Information, kAppTitle);
        return StartResult::EndQuietly;
    }
    s.settings.Store().OnWriteFailed(
        [this](const QString& reason) { TellSettingsNotSaved(reason); });
    // What the start-up changes in the settings goes to disk in one write, at its end.
    const RegistryStore::Batch settingsBatch(s.settings.Store());

    s.log.Delete();
    s.settings.SetSettingsKeyPath(kProgramKey);
    s.settings.Save("WorkDir", QDir::toNativeSeparators(s.paths.AppFolder));
    ReadStartSettings();
    TellSettingsSetAside();
    s.log.LogError(GetLocaleString(2), "Start Up");
    s.log.LogError(QDir::toNativeSeparators(s.paths.AppFolder), "Start Up");
    s.log.LogError(GetWindowsVersion(), "Start Up");

    RestoreFormPosition(*this, s.settings);
    ctx_.AppFolder = s.paths.AppFolder;
    staPanel[0]->setToolTip("Current mission directory");
    staPanel[1]->setToolTip("Player select");
    setWindowTitle(
        QString("%1 - %2.%3.%4").arg(kAppTitle).arg(kAppMajor).arg(kAppMinor).arg(kAppRevision));

    ctx_.BackupOn = s.settings.GetBool("BackUp", true);
    ctx_.GamePath = s.settings.Get("GamePath", "");
    s.log.LogError(ctx_.GamePath, "Start Up");
    if (!FindGameFolder()) {
        close();
        return StartResult::Unloaded;
    }
    s.settings.Save("GamePath", ctx_.GamePath);

    ctx_.AircraftImagesPath = s.paths.AircraftImagesFolder();
    QDir().mkpath(ctx_.AircraftImagesPath);

    const QString notTaken = ChkComLine(ctx_, args);
    {
        // One empty record until the folder is read.
        MissionState empty;
        empty.MissionArray = {MissionRecord{}};
        ctx_.document.Reset(empty);
    }
    ctx_.MissionFolder = !ctx_.CmdLineFolder.isEmpty()
                             ? ctx_.CmdLineFolder
                             : s.settings.Get("LastDirPath", ctx_.GamePath);
    if (!notTaken.isEmpty())
        s.prompts.MsgBox(notTaken + ".\n\nZEV opens " + ctx_.MissionFolder + " instead.",
                         MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);

    if (!LoadTables()) {
        close();
        return StartResult::Unloaded;
    }
    // What a save killed in the last run left behind.
    RemoveStaleSaveFiles(s.paths, ctx_.MissionFolder);

    Start();
    if (shutDown_) return StartResult::Unloaded;  // a mission file vanished

    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    resize(width(), 590);  // 8850 twips
    return StartResult::Run;
}

void frmZEV::ReadStartSettings() {
    Settings& settings = ctx_.services.settings;
    ReadNumber(ctx_, "ZEVSaveWarn", "0", ctx_.SaveWarn);
    ReadNumber(ctx_, "ZEVForeColor", QString::number(0x800000), ctx_.UserForeColor);
    ReadNumber(ctx_, "ZEVBackColor", QString::number(0xFFFFFF), ctx_.UserBackColor);
    ctx_.LockWeaponsTime = settings.GetBool("ZEVLockWT", false);
    const QString association =
        settings.GetRegSetting("", QString(kAppTitle) + ".mis", RootKey::ClassesRoot, "")
            .toString();
    ctx_.AssociationOn = !association.isEmpty();
    ctx_.ShellSoundPlayer = settings.GetBool("ZEVSndPlayer", false);
}

// A settings file that could not be read was kept aside by the store; the user learns
// where, and that this run starts from the defaults.
void frmZEV::TellSettingsSetAside() {
    AppServices& s = ctx_.services;
    const QString copy = s.settings.Store().SetAsideCopy();
    if (copy.isEmpty()) return;
    s.log.LogError("Unreadable settings kept as " + copy + " ", "LoadForm");
    s.prompts.MsgBox("The settings file could not be read:\n" + s.settings.Store().FilePath() +
                         "\n\nIt was kept as:\n" + copy +
                         "\n\nZEV starts with its default settings.",
                     MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
}

// A settings write failed: said once a run, with the reason, and logged; the store keeps
// trying at every later change.
void frmZEV::TellSettingsNotSaved(const QString& reason) {
    AppServices& s = ctx_.services;
    s.log.LogError("The settings could not be saved: " + reason + " ", "SaveRegSetting");
    s.prompts.MsgBox("The settings could not be saved to:\n" + s.settings.Store().FilePath() +
                         "\n\n" + reason +
                         "\n\nChanged settings (folders, preferences, window places) are not "
                         "kept after ZEV ends.",
                     MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
}

// Until the game folder is valid, lets the user locate it. False when the user gave up.
bool frmZEV::FindGameFolder() {
    for (;;) {
        if (!IsGamePath(ctx_.GamePath)) LocateGamePath(ctx_.GamePath);
        if (IsGamePath(ctx_.GamePath)) return true;
        const MsgAnswer answer =
            ctx_.services.prompts.MsgBox("Game path error.\nDo you want to locate the game path?",
                                         MsgButtons::YesNo, MsgIcon::Critical, "ZEV V2");
        if (answer != MsgAnswer::Yes) return false;
    }
}

bool frmZEV::IsGamePath(const QString& folder) {
    if (folder.isEmpty()) return false;  // never the working folder
    QStringList files;
    return GetFileList(files, folder, "il2*.*", false, "") >= 0;
}

void frmZEV::LocateGamePath(QString& path) {
    if (!path.isEmpty() && !FindPathNoCase(path, "conf.ini").isEmpty()) {
        if (!IsGamePath(path)) path.clear();
        return;
    }
    const QString chosen = AskFolder("Please locate the install directory for IL2", false, "");
    path = IsGamePath(chosen) ? chosen : QString();
}

void frmZEV::ShutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    Settings& settings = ctx_.services.settings;
    const RegistryStore::Batch settingsBatch(settings.Store());
    if (ctx_.CmdLineFolder.isEmpty()) SaveFormPosition(*this, settings);
    settings.Save("ZEVForeColor", QString::number(ctx_.UserForeColor));
    settings.Save("ZEVBackColor", QString::number(ctx_.UserBackColor));
}
