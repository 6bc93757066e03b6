// Building a mission's new text (BuildMissionFile) against a plain copy of its lines, for
// the corpus missions and a generated mission of 2,000 flights.
#include <QCoreApplication>

#include "BenchMissions.h"
#include "mission/MissionBuilder.h"

namespace {

// Returns the first record of what ReadMission produced, or a default record when the read left
// MissionArray empty, so the benchmarks below always get a record to work on.
MissionRecord Read(const QString& path) {
    const MissionState missions = bench::ReadMission(path);
    return missions.MissionArray.isEmpty() ? MissionRecord{} : missions.MissionArray[0];
}

void Copy(benchmark::State& state, QString path) {
    const MissionRecord mission = Read(path);
    // The floor: each iteration copies every line's characters. The "lines" counter shows how many
    // lines that is.
    for (auto _ : state) benchmark::DoNotOptimize(bench::CopyLines(mission.FileLines));
    state.counters["lines"] = double(mission.FileLines.size());
}

void Build(benchmark::State& state, QString path) {
    const MissionRecord mission = Read(path);
    // A record that did not read completely is not timed, so no build is measured against a
    // partial mission.
    if (!mission.Loaded) {
        state.SkipWithError("the mission did not read completely");
        return;
    }
    for (auto _ : state) {
        // A fresh list in each iteration, so every build is measured into an empty list.
        QStringList lines;
        if (!BuildMissionFile(lines, mission, bench::Reading().log))
            state.SkipWithError("the mission was not built");
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["flights"] = double(mission.Flights.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<bench::Ratio> ratios;
    // The pair's names match the Ratio entry below, e.g. "BuildMissionFile/Afrika" over
    // "CopyLines/Afrika".
    for (const auto& [name, path] : bench::MissionsToBuild()) {
        benchmark::RegisterBenchmark(("CopyLines/" + name).c_str(), Copy, path)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BuildMissionFile/" + name).c_str(), Build, path)
            ->Unit(benchmark::kMicrosecond);
        // Goal 1.5: with a 200 us copy, a 280 us build gives 1.40x, met.
        ratios.push_back({"BuildMissionFile/" + name, "CopyLines/" + name, 1.5});
    }
    return bench::RunWithRatios(argc, argv, ratios);
}
