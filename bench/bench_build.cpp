// Building a mission's new text (BuildMissionFile) against a plain copy of its lines, for
// the corpus missions and a generated mission of 2,000 flights.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchKit.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "services/ErrorLog.h"

namespace {

struct Workspace {
    QTemporaryDir dir;
    ErrorLog log{dir.filePath("Error.txt")};
    MissionReaderServices services{log};
};

Workspace& Work() {
    static Workspace work;
    return work;
}

MissionRecord Read(const QString& path) {
    MissionState missions;
    LoadMissionArray(missions, {path}, Work().log);
    if (LoadMission(missions, 0, Work().services) != ReadOutcome::Read) return {};
    return missions.MissionArray[0];
}

void Copy(benchmark::State& state, QString path) {
    const MissionRecord mission = Read(path);
    for (auto _ : state) benchmark::DoNotOptimize(bench::CopyLines(mission.FileLines));
    state.counters["lines"] = double(mission.FileLines.size());
}

void Build(benchmark::State& state, QString path) {
    const MissionRecord mission = Read(path);
    if (!mission.Loaded) {
        state.SkipWithError("the mission did not read completely");
        return;
    }
    for (auto _ : state) {
        QStringList lines;
        if (!BuildMissionFile(lines, mission, Work().log))
            state.SkipWithError("the mission was not built");
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["flights"] = double(mission.Flights.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::pair<std::string, QString>> missions;
    for (const bench::CorpusMission& m : bench::CorpusMissions())
        if (QFileInfo::exists(bench::CorpusPath(m)))
            missions.emplace_back(m.name, bench::CorpusPath(m));
    const QString generated = Work().dir.filePath("Flights2000.mis");
    bench::WriteAll(generated, bench::GeneratedMission(2000));
    missions.emplace_back("Flights2000", generated);

    std::vector<bench::Ratio> ratios;
    for (const auto& [name, path] : missions) {
        benchmark::RegisterBenchmark(("CopyLines/" + name).c_str(), Copy, path)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BuildMissionFile/" + name).c_str(), Build, path)
            ->Unit(benchmark::kMicrosecond);
        ratios.push_back({"BuildMissionFile/" + name, "CopyLines/" + name, 1.5});
    }
    return bench::RunWithRatios(argc, argv, ratios);
}
