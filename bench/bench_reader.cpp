// Reading missions: the largest fixture mission, and a folder of 1,000 missions made
// from the fixtures (scan, one record each, every file read). Reports bytes per second.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "mission/MissionFolder.h"
#include "mission/MissionLines.h"
#include "mission/MissionReader.h"
#include "platform/CodePage.h"
#include "services/ErrorLog.h"

namespace {

// Every *.mis file in this folder feeds the 1,000-mission folder below.
const QString kFixtures = QStringLiteral(ZEV_SOURCE_DIR "/tests/fixtures/missions");
const QString kLargest = kFixtures + "/Kursk_Campaign_Large.mis";

struct Workspace {
    QTemporaryDir dir;
    ErrorLog log{dir.filePath("Error.txt")};
    MissionReaderServices services{log, nullptr, QStringLiteral("ZEV"),
                                   [](const QString& key) { return key; },
                                   [](const QString& line) { return line; }};
};

void BM_LoadLargestMission(benchmark::State& state) {
    Workspace work;
    const QString path = work.dir.filePath("largest.mis");
    // A copy inside the temporary folder, so each run reads its own file.
    QFile::copy(kLargest, path);
    // The size is taken once, before timing, and feeds the bytes-per-second figure.
    const qint64 size = QFileInfo(path).size();
    MissionState missions;
    for (auto _ : state) {
        // The array is rebuilt from the one path on every iteration before mission 0 is read, so
        // each pass starts from a fresh listing.
        LoadMissionArray(missions, {path}, work.log);
        if (LoadMission(missions, 0, work.services) != ReadOutcome::Read)
            state.SkipWithError("the mission did not read completely");
        benchmark::DoNotOptimize(missions.MissionArray[0].Flights.size());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_LoadLargestMission)->Unit(benchmark::kMicrosecond);

// The same without the file: decode, split and the pass over the lines.
void BM_ParseLargestMission(benchmark::State& state) {
    // Used only for its log and reader services; no file is read inside the loop.
    Workspace work;
    QFile file(kLargest);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    MissionRecord mission;
    for (auto _ : state) {
        // Decoding and splitting sit inside the loop, so they are timed along with the pass over
        // the lines. The same record is passed in on every iteration.
        ReadMissionLines(mission, SplitMissionLines(DecodeAnsi(bytes)), work.services);
        benchmark::DoNotOptimize(mission.Flights.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseLargestMission)->Unit(benchmark::kMicrosecond);

void BM_LoadFolderOf1000(benchmark::State& state) {
    Workspace work;
    const QString folder = work.dir.filePath("missions");
    QDir().mkpath(folder);
    // Fixtures in name order, used in turns: with three of them, Mission_0000 comes from the
    // first, 0001 from the second, 0002 from the third and 0003 from the first again.
    const QStringList sources = QDir(kFixtures).entryList({"*.mis"}, QDir::Files, QDir::Name);
    qint64 total = 0;
    for (int i = 0; i < 1000; ++i) {
        // Zero-padded to four digits (7 gives Mission_0007), so the files sort by name in the
        // order they were made.
        const QString target = QString("%1/Mission_%2.mis").arg(folder).arg(i, 4, 10, QChar('0'));
        QFile::copy(kFixtures + "/" + sources[i % sources.size()], target);
        // The sizes of all copies are added up, so the throughput counts the whole folder.
        total += QFileInfo(target).size();
    }
    MissionState missions;
    QStringList files;
    for (auto _ : state) {
        // Each iteration scans the folder again and rebuilds the array, so the scan is timed with
        // the reads.
        GetMissionFiles(files, folder, "", work.log);
        LoadMissionArray(missions, files, work.log);
        for (int i = 0; i < missions.MissionArray.size(); ++i)
            if (LoadMission(missions, i, work.services) != ReadOutcome::Read)
                state.SkipWithError("a mission did not read completely");
    }
    state.SetBytesProcessed(state.iterations() * total);
    // The record count left by the last iteration's scan.
    state.counters["missions"] = double(missions.MissionArray.size());
}
BENCHMARK(BM_LoadFolderOf1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
