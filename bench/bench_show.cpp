// Showing a mission in the main window (ShowMission: the mission panel, the flight list
// with its icons, the flight panel and plane frames of the first flight). A first visit
// reads the mission and is held against LoadMission of the same file; a revisit shows the
// record already read and is held against an absolute limit. Missions: the largest of the
// corpus, a flight-heavy one, and generated missions of 250 and 2,000 flights.
#include <QApplication>

#include "BenchWindow.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"

namespace {

bench::Installation* install = nullptr;

void Load(benchmark::State& state, QString baseName) {
    const int index = install->IndexOf(baseName);
    if (index < 0) {
        state.SkipWithError("the mission is not in the folder");
        return;
    }
    MissionState missions;
    missions.MissionArray = {install->ctx.document.Missions()[index]};
    missions.MissionArray[0].Loaded = false;
    const MissionRecord fresh = missions.MissionArray[0];
    const MissionReaderServices services =
        ReaderServicesFor(install->log, nullptr, install->ctx.tables, install->ctx.GamePath);
    for (auto _ : state) {
        missions.MissionArray[0] = fresh;
        if (LoadMission(missions, 0, services) != ReadOutcome::Read)
            state.SkipWithError("the mission did not read completely");
    }
}

void Show(benchmark::State& state, QString baseName, bool firstVisit) {
    MissionDocument& document = install->ctx.document;
    const int index = install->IndexOf(baseName);
    if (index < 0) {
        state.SkipWithError("the mission is not in the folder");
        return;
    }
    // As after a folder load: the mission not read yet.
    MissionState unread = document.State();
    unread.MissionArray[index].Loaded = false;
    unread.CurMission = index;
    unread.CurFlight = 0;
    document.SetCurMission(index);
    install->window->ShowMission();  // read once, for the revisits
    for (auto _ : state) {
        if (firstVisit) {
            state.PauseTiming();
            document.Reset(unread);
            state.ResumeTiming();
        } else {
            document.SetCurMission(index);
        }
        install->window->ShowMission();
    }
    state.counters["flights"] = double(document.Missions()[index].Flights.size());
}

}  // namespace

int main(int argc, char** argv) {
    bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    bench::Installation installation;
    install = &installation;

    std::vector<std::string> names;
    for (const bench::CorpusMission& m : bench::CorpusMissions()) {
        if (std::string(m.name) != "Afrika" && std::string(m.name) != "Slovak") continue;
        if (QFile::copy(bench::CorpusPath(m), installation.MissionFolder() + "/" + m.name + ".mis"))
            names.push_back(m.name);
    }
    for (int flights : {250, 2000}) {
        const std::string name = "Flights" + std::to_string(flights);
        bench::WriteAll(installation.MissionFolder() + "/" + QString::fromStdString(name) + ".mis",
                        bench::GeneratedMission(flights));
        names.push_back(name);
    }
    if (!installation.Launch()) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }

    std::vector<bench::Ratio> ratios;
    for (const std::string& name : names) {
        const QString base = QString::fromStdString(name);
        benchmark::RegisterBenchmark(("LoadMission/" + name).c_str(), Load, base)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ShowFirst/" + name).c_str(), Show, base, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ShowRevisit/" + name).c_str(), Show, base, false)
            ->Unit(benchmark::kMillisecond);
        ratios.push_back({"ShowFirst/" + name, "LoadMission/" + name, 3.0});
    }
    for (const std::string& name : names)
        ratios.push_back({"ShowRevisit/" + name, "", 0, name == "Flights2000" ? 0.1 : 0});
    const int result = bench::RunWithRatios(argc, argv, ratios);
    installation.window.reset();
    return result;
}
