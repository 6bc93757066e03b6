// The largest real mission of the shared corpus (../shared/corpus), read from a copy and
// built again for a save. Reports bytes per second; skipped when the corpus is absent.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "mission/MissionBuilder.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "services/ErrorLog.h"

namespace {

// The same file the corpus list names "Afrika", located from the source directory given at build
// time.
const QString kLargest =
    QStringLiteral(ZEV_SOURCE_DIR "/../shared/corpus/sturmonanny/Afrika_42194204060.mis");

// Each benchmark makes its own Workspace, so its temporary folder and the copied mission go away
// when the benchmark returns.
struct Workspace {
    QTemporaryDir dir;
    ErrorLog log{dir.filePath("Error.txt")};
    // Both lambdas return their argument unchanged.
    MissionReaderServices services{log, nullptr, QStringLiteral("ZEV"),
                                   [](const QString& key) { return key; },
                                   [](const QString& line) { return line; }};
    // The mission is read from this copy, never from the corpus folder itself.
    QString path = dir.filePath("largest.mis");
    MissionState missions;

    bool Ready() {
        // The copy is made only when none exists yet, so a second call does not fail on
        // QFile::copy's refusal to overwrite. A missing corpus makes Ready false, and the
        // benchmark is skipped.
        if (!QFile::exists(path) && !QFile::copy(kLargest, path)) return false;
        LoadMissionArray(missions, {path}, log);
        // Ready holds only when mission 0 read to ReadOutcome::Read, which leaves MissionArray[0]
        // filled for the build benchmark.
        return LoadMission(missions, 0, services) == ReadOutcome::Read;
    }
};

void BM_LoadLargestCorpusMission(benchmark::State& state) {
    Workspace work;
    if (!work.Ready()) {
        state.SkipWithError("no readable corpus mission");
        return;
    }
    for (auto _ : state) {
        // Each iteration repeats both steps, so the time covers filling the array from the path as
        // well as reading the file.
        LoadMissionArray(work.missions, {work.path}, work.log);
        LoadMission(work.missions, 0, work.services);
        benchmark::DoNotOptimize(work.missions.MissionArray[0].Flights.size());
    }
    // Throughput from the copy's size: 100 iterations over a 2 MB file count as 200 MB processed.
    state.SetBytesProcessed(state.iterations() * QFileInfo(work.path).size());
}
BENCHMARK(BM_LoadLargestCorpusMission)->Unit(benchmark::kMillisecond);

void BM_BuildLargestCorpusMission(benchmark::State& state) {
    Workspace work;
    if (!work.Ready()) {
        state.SkipWithError("no readable corpus mission");
        return;
    }
    // A copy, so the edit below leaves the record that was read untouched.
    MissionRecord mission = work.missions.MissionArray[0];
    // "1" becomes "2" and any other value becomes "1", so the built record always differs from the
    // file.
    mission.CloudType = mission.CloudType == "1" ? "2" : "1";  // one edit, as a save has
    for (auto _ : state) {
        QStringList lines;
        if (!BuildMissionFile(lines, mission, work.log))
            state.SkipWithError("the mission did not build");
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(work.path).size());
}
BENCHMARK(BM_BuildLargestCorpusMission)->Unit(benchmark::kMillisecond);

}  // namespace

// The library's own main, with no QCoreApplication created.
BENCHMARK_MAIN();
