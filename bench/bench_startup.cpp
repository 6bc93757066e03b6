// Start-up (the main window made and its start-up run: settings, the shipped tables, the
// folder scan, the mission list and the first mission shown), the folder load alone
// (Start: scan, list, first mission) and the folder scan alone (the mission files listed
// and a record made for each), over a folder of 1,000 missions made from the test
// fixtures. Floors in plain C++: the folder listed; for the folder load also the first
// mission read and split; for the start-up also the tables read and split.
#include <QApplication>
#include <filesystem>

#include "BenchWindow.h"
#include "mission/MissionFolder.h"

namespace {

bench::Installation* install = nullptr;

// The paths of the folder's ".mis" files, sorted.
std::vector<std::string> ListMissions(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".mis") names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The folder listed and its first mission (by name) read and split into lines.
void ListAndReadFirst(const std::string& folder) {
    const std::vector<std::string> names = ListMissions(folder);
    if (!names.empty())
        benchmark::DoNotOptimize(bench::ReadAndSplitPlain(names.front().c_str()).size());
}

void FolderFloor(benchmark::State& state) {
    const std::string folder = install->MissionFolder().toStdString();
    for (auto _ : state) ListAndReadFirst(folder);
}

// The same after the tables were read and split.
void StartUpFloor(benchmark::State& state) {
    const std::string tables = install->TablesFolder().toStdString();
    const std::string folder = install->MissionFolder().toStdString();
    for (auto _ : state) {
        for (const auto& entry : std::filesystem::directory_iterator(tables))
            if (entry.path().extension() == ".txt")
                benchmark::DoNotOptimize(bench::ReadAndSplitPlain(entry.path().c_str()).size());
        ListAndReadFirst(folder);
    }
}

void ScanFloor(benchmark::State& state) {
    const std::string folder = install->MissionFolder().toStdString();
    for (auto _ : state) benchmark::DoNotOptimize(ListMissions(folder).size());
}

void FolderScan(benchmark::State& state) {
    MissionState missions;
    for (auto _ : state) {
        QStringList files;
        GetMissionFiles(files, install->MissionFolder(), "", install->log);
        LoadMissionArray(missions, files, install->log);
    }
    state.counters["missions"] = double(missions.MissionArray.size());
}

void FolderLoad(benchmark::State& state) {
    for (auto _ : state) install->window->Start();
    state.counters["missions"] = double(install->ctx.document.Missions().size());
}

void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        if (!install->Launch()) state.SkipWithError("the start-up ended the program");
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    bench::Installation installation;
    install = &installation;

    const QString fixtures = bench::SourceDir() + "/tests/fixtures/missions";
    const QStringList sources = QDir(fixtures).entryList({"*.mis"}, QDir::Files, QDir::Name);
    for (int i = 0; i < 1000 && !sources.isEmpty(); ++i)
        QFile::copy(fixtures + "/" + sources[i % sources.size()],
                    QString("%1/Mission_%2.mis")
                        .arg(installation.MissionFolder())
                        .arg(i, 4, 10, QChar('0')));
    if (!installation.Launch()) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }

    benchmark::RegisterBenchmark("ScanFloor", ScanFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FolderScan/1000", FolderScan)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FolderFloor", FolderFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FolderLoad/1000", FolderLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUpFloor", StartUpFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/1000", StartUp)->Unit(benchmark::kMillisecond);
    const int result = bench::RunWithRatios(argc, argv,
                                            {{"FolderScan/1000", "ScanFloor"},
                                             {"FolderLoad/1000", "FolderFloor"},
                                             {"StartUp/1000", "StartUpFloor"}});
    installation.window.reset();
    return result;
}
