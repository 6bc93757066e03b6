// Building and writing the largest mission fixture, and the change comparison that runs
// after every edit.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "mission/ChangeDetection.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionLines.h"
#include "mission/MissionReader.h"
#include "mission/MissionSave.h"
#include "platform/CodePage.h"
#include "platform/ScriptedPrompts.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"

namespace {
const QString kLargest =
    QStringLiteral(ZEV_SOURCE_DIR "/tests/fixtures/missions/Kursk_Campaign_Large.mis");

struct Fixture {
    QTemporaryDir dir;
    ErrorLog log{dir.filePath("Error.txt")};
    AppPaths paths{dir.path(), dir.path()};
    ScriptedPrompts prompts;
    MissionState state;

    Fixture() {
        QFile file(kLargest);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QFile copy(dir.filePath("large.mis"));
        copy.open(QIODevice::WriteOnly);
        copy.write(bytes);
        copy.close();

        MissionRecord mission;
        mission.Folder = dir.path() + "/";
        mission.MissionFile = "large.mis";
        MissionReaderServices services{log};
        ReadMissionLines(mission, SplitMissionLines(DecodeAnsi(bytes)), services);
        mission.Loaded = true;
        state.MissionArray = {mission};
        state.MissionSnapshot = state.MissionArray;
    }
};

void BM_BuildMissionFile(benchmark::State& st) {
    Fixture f;
    const MissionRecord& mission = f.state.MissionArray[0];
    for (auto _ : st) {
        QStringList lines;
        benchmark::DoNotOptimize(BuildMissionFile(lines, mission, f.log));
    }
    st.counters["lines"] = double(mission.FileLines.size());
}
BENCHMARK(BM_BuildMissionFile)->Unit(benchmark::kMillisecond);

void BM_BuildAndWrite(benchmark::State& st) {
    Fixture f;
    SaveContext context{f.paths, f.log, f.prompts, st.range(0) != 0, "ZEV", {}};
    const MissionRecord& mission = f.state.MissionArray[0];
    for (auto _ : st) {
        QStringList lines;
        BuildMissionFile(lines, mission, f.log);
        if (!WriteMissionFile(lines, mission, context)) st.SkipWithError("write failed");
    }
}
BENCHMARK(BM_BuildAndWrite)->Arg(0)->Arg(1)->ArgName("backup")->Unit(benchmark::kMillisecond);

// Nothing edited: the record is compared with its baseline, every line included.
void BM_IsMissionModified(benchmark::State& st) {
    Fixture f;
    // A detached copy, as after a real edit, so the lines are compared character by character.
    f.state.MissionSnapshot[0].FileLines = QStringList(f.state.MissionArray[0].FileLines);
    for (QString& line : f.state.MissionSnapshot[0].FileLines) line.detach();
    for (auto _ : st) benchmark::DoNotOptimize(IsMissionModified(f.state, 0));
}
BENCHMARK(BM_IsMissionModified)->Unit(benchmark::kMicrosecond);

// After an edit the comparison builds the text a save would write and compares it with
// the lines read: the cost of every edit of the largest mission.
void BM_IsMissionModifiedAfterAnEdit(benchmark::State& st) {
    Fixture f;
    MissionRecord& live = f.state.MissionArray[0];
    if (live.Flights.isEmpty()) st.SkipWithError("no flight to edit");
    live.Flights[0].Fuel = "37";
    for (auto _ : st) benchmark::DoNotOptimize(IsMissionModified(f.state, 0));
    st.counters["lines"] = double(live.FileLines.size());
}
BENCHMARK(BM_IsMissionModifiedAfterAnEdit)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
