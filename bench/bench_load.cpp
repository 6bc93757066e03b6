// Reading one mission (LoadMission: the file from disk into its record) against F0, the
// file's bytes read and split into lines in plain C++. The corpus missions (the largest,
// flight-heavy ones, a small one) and a generated mission of 2,000 flights. Routes may
// stand in any order in a file: the same generated mission with its routes reversed
// shows whether matching them to their flights stays linear.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchKit.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "services/ErrorLog.h"

namespace {

struct Workspace {
    QTemporaryDir dir;
    ErrorLog log{dir.filePath("Error.txt")};
    MissionReaderServices services{log, nullptr, QStringLiteral("ZEV"),
                                   [](const QString& key) { return key; },
                                   [](const QString& line) { return line; }};
};

Workspace& Work() {
    static Workspace work;
    return work;
}

void Floor(benchmark::State& state, QString path) {
    const QByteArray local = path.toLocal8Bit();
    for (auto _ : state) {
        auto lines = bench::ReadAndSplitPlain(local.constData());
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void Load(benchmark::State& state, QString path) {
    MissionState missions;
    LoadMissionArray(missions, {path}, Work().log);
    const MissionRecord fresh = missions.MissionArray[0];
    for (auto _ : state) {
        missions.MissionArray[0] = fresh;
        if (LoadMission(missions, 0, Work().services) != ReadOutcome::Read)
            state.SkipWithError("the mission did not read completely");
        benchmark::DoNotOptimize(missions.MissionArray[0].Flights.size());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["flights"] = double(missions.MissionArray[0].Flights.size());
    state.counters["lines"] = double(missions.MissionArray[0].FileLines.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<bench::Ratio> ratios;
    for (const bench::CorpusMission& m : bench::CorpusMissions()) {
        const QString path = bench::CorpusPath(m);
        if (!QFileInfo::exists(path)) continue;
        const std::string name = m.name;
        benchmark::RegisterBenchmark(("F0/" + name).c_str(), Floor, path)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LoadMission/" + name).c_str(), Load, path)
            ->Unit(benchmark::kMicrosecond);
        ratios.push_back({"LoadMission/" + name, "F0/" + name, 2.0});
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } made[] = {{"Flights2000", bench::GeneratedMission(2000)},
                {"Flights2000Reversed", bench::GeneratedMission(2000, true)}};
    for (const auto& g : made) {
        const QString path = Work().dir.filePath(QString(g.name) + ".mis");
        bench::WriteAll(path, g.bytes);
        const std::string name = g.name;
        benchmark::RegisterBenchmark(("F0/" + name).c_str(), Floor, path)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LoadMission/" + name).c_str(), Load, path)
            ->Unit(benchmark::kMicrosecond);
        ratios.push_back({"LoadMission/" + name, "F0/" + name, 2.0});
    }
    ratios.push_back({"LoadMission/Flights2000Reversed", "LoadMission/Flights2000", 0});
    return bench::RunWithRatios(argc, argv, ratios);
}
