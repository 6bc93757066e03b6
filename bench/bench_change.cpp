// The change check that runs after every edit (IsMissionModified, which lights "Update"),
// for the corpus missions and a generated mission of 2,000 flights, in two cases:
//  - Edited: one value changed near the end of the file (the last route point's altitude,
//    else the last home base's radius, else the cloud type), so the check finds the
//    difference late;
//  - Unwritten: a value a save does not write (a flight's army, else the map's display
//    name), so the record differs from its baseline but the whole text equals the file.
// Held against a limit on the largest missions: it must stay well under a frame.
#include <QCoreApplication>

#include "BenchMissions.h"
#include "mission/ChangeDetection.h"

namespace {

// The flight whose route stands last in the file, -1 when no flight has points.
int LastRoutedFlight(const MissionRecord& m) {
    for (qsizetype s = m.FlightSpans.size() - 1; s >= 0; --s) {
        const LineSpan& span = m.FlightSpans[s];
        if (!span.Route) continue;
        for (int f = 0; f < m.Flights.size(); ++f)
            if (m.Flights[f].ReadIndex == span.Owner && !m.Flights[f].Waypoints.isEmpty()) return f;
    }
    return -1;
}

void EditLate(MissionRecord& m) {
    if (const int f = LastRoutedFlight(m); f >= 0) {
        WaypointRecord& point = m.Flights[f].Waypoints.last();
        point.Altitude = point.Altitude == u"700" ? QStringLiteral("800") : QStringLiteral("700");
    } else if (!m.BornPlaces.isEmpty()) {
        m.BornPlaces.last().Radius += 1000;
    } else {
        m.CloudType = m.CloudType == u"4" ? QStringLiteral("3") : QStringLiteral("4");
    }
}

void EditUnwritten(MissionRecord& m) {
    if (!m.Flights.isEmpty())
        m.Flights.last().FlightArmy += u'x';
    else
        m.MapName += u'x';
}

void Check(benchmark::State& state, QString path, bool unwritten) {
    MissionState missions = bench::ReadMission(path);
    missions.MissionSnapshot = missions.MissionArray;  // the baseline, as when it is shown
    if (missions.MissionArray.isEmpty() || !missions.MissionArray[0].Loaded) {
        state.SkipWithError("the mission did not read completely");
        return;
    }
    MissionRecord& live = missions.MissionArray[0];
    unwritten ? EditUnwritten(live) : EditLate(live);
    if (IsMissionModified(missions, 0) == unwritten) state.SkipWithError("wrong answer");
    for (auto _ : state) benchmark::DoNotOptimize(IsMissionModified(missions, 0));
    state.counters["lines"] = double(live.FileLines.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Well under a frame after every edit of the largest missions.
    const std::map<std::string, double> limits = {{"Afrika", 0.5e-3}, {"Flights2000", 5e-3}};
    std::vector<bench::Ratio> ratios;
    for (const auto& [name, path] : bench::MissionsToBuild()) {
        for (const bool unwritten : {false, true}) {
            const std::string bench = (unwritten ? "Unwritten/" : "Edited/") + name;
            benchmark::RegisterBenchmark(("ChangeCheck/" + bench).c_str(), Check, path, unwritten)
                ->Unit(benchmark::kMicrosecond);
            const auto limit = limits.find(name);
            ratios.push_back(
                {"ChangeCheck/" + bench, "", 0, limit == limits.end() ? 0 : limit->second});
        }
    }
    return bench::RunWithRatios(argc, argv, ratios);
}
