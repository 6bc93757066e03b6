// The reference tables at work: loading the shipped tables, a folder load of the main
// window (scan, records, the current mission read and shown with its flight list), and
// refilling the flight list of the mission with the most flights. Missions come from
// the shared corpus of real missions (when it is beside the checkout) and the test
// fixtures. Runs headless (offscreen) with its own settings, HOME and program folder.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchWindow.h"
#include "app/AppContext.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mainwindow/frmZEV.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "platform/Launcher.h"
#include "platform/RegistryStore.h"
#include "platform/ScriptedPrompts.h"
#include "services/FileHelpers.h"
#include "services/ScriptedDialogs.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/SquadronTables.h"

namespace {

QStringList SourceMissions() {
    QStringList paths;
    for (const char* root : {"/../shared/corpus", "/tests/fixtures/missions"}) {
        QDirIterator it(QStringLiteral(ZEV_SOURCE_DIR) + root, {"*.mis"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) paths << it.next();
    }
    paths.sort();
    return paths;
}

// A program folder with the shipped tables, a game folder and a mission folder of copies.
struct Workspace {
    QTemporaryDir dir;
    QString root = bench::PrepareRoot(dir);
    AppPaths paths = AppPaths::Resolve(root + "/app");
    ErrorLog log{paths.ErrorLogPath()};
    RegistryStore store{root + "/config/registry.json"};
    Settings settings{store};
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedDialogs dialogs{settings};
    AppContext ctx{AppServices{paths, log, settings, prompts, launcher, &dialogs}};
    QString missions = root + "/missions";

    Workspace() {
        settings.SetSettingsKeyPath(kProgramKey);
        // Names may repeat across corpus folders; a prefix keeps every copy.
        int n = 0;
        for (const QString& path : SourceMissions())
            QFile::copy(path, QString("%1/%2_%3").arg(missions).arg(n++).arg(QFileInfo(path).fileName()));
        settings.Save("GamePath", root + "/game/");
        settings.Save("LastDirPath", missions + "/");
    }

    void LoadTables() {
        LoadRegiments(ctx.tables, paths, log);
        LoadAC(ctx.tables, paths, log);
        LoadMaps(ctx.tables, paths, log);
        LoadAircraftArray(ctx.tables, paths, log, prompts);
    }
};

void BM_LoadShippedTables(benchmark::State& state) {
    Workspace work;
    for (auto _ : state) {
        work.LoadTables();
        benchmark::DoNotOptimize(work.ctx.tables.AircraftTable.size());
    }
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

// "Update" without changes: the folder is loaded again and the current mission, the
// largest file (named on the command line), read and shown.
void BM_FolderLoad(benchmark::State& state) {
    Workspace work;
    frmZEV window(work.ctx);
    const QFileInfoList files = QDir(work.missions).entryInfoList({"*.mis"}, QDir::Files, QDir::Size);
    if (files.isEmpty() || window.LoadForm({files.first().absoluteFilePath()}) != frmZEV::StartResult::Run) {
        state.SkipWithError(qPrintable("the main window did not start: " + work.prompts.Texts().join(" | ")));
        return;
    }
    for (auto _ : state) {
        window.Start();
        benchmark::DoNotOptimize(work.ctx.document.Missions().size());
    }
    state.counters["missions"] = double(work.ctx.document.Missions().size());
}
BENCHMARK(BM_FolderLoad)->Unit(benchmark::kMillisecond);

// The flight list of the mission with the most flights, filled again.
void BM_ShowFlightList(benchmark::State& state) {
    Workspace work;
    work.LoadTables();
    QStringList files;
    for (const QString& name : QDir(work.missions).entryList({"*.mis"}, QDir::Files, QDir::Name))
        files << work.missions + "/" + name;
    MissionState missions;
    LoadMissionArray(missions, files, work.log);
    const MissionReaderServices reader{work.log, nullptr, "ZEV",
                                       [&](const QString& key) { return GetMapName(work.ctx.tables, key); },
                                       [](const QString& line) { return line; }};
    int largest = 0;
    for (int i = 0; i < missions.MissionArray.size(); ++i) {
        LoadMission(missions, i, reader);
        if (missions.MissionArray[i].Flights.size() > missions.MissionArray[largest].Flights.size()) largest = i;
    }
    missions.MissionArray = {missions.MissionArray[largest]};
    missions.MissionSnapshot = missions.MissionArray;
    missions.CurMission = 0;
    work.ctx.document.Reset(missions);
    FlightsPane pane(work.ctx);
    pane.resize(620, 640);
    pane.InitLists();
    for (auto _ : state) pane.PlaneChg();
    state.counters["flights"] = double(work.ctx.document.Missions()[0].Flights.size());
}
BENCHMARK(BM_ShowFlightList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
