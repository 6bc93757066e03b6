#pragma once
// Shared pieces of the benchmark programs: the missions they measure, the floors they
// are compared with, and a main that prints each measurement's ratio to its floor.
//
// A ratio is taken within one run (medians when the run has repetitions), so the noise
// of a loaded machine falls on both sides. Run with, for example,
//   --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// to interleave the repetitions of measurement and floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// ---- the missions -------------------------------------------------------------------

inline QString SourceDir() { return QStringLiteral(ZEV_SOURCE_DIR); }
inline QString CorpusDir() { return QDir(SourceDir()).absoluteFilePath("../shared/corpus"); }

struct CorpusMission {
    const char* name;  // short name used in the benchmark names
    const char* path;  // below the corpus folder
};

// The largest mission (no flights), the flight-heavy ones and a small one.
inline const std::vector<CorpusMission>& CorpusMissions() {
    static const std::vector<CorpusMission> missions = {
        {"Afrika", "sturmonanny/Afrika_42194204060.mis"},
        {"Iasi", "sturmonanny/Iasi44194405010.mis"},
        {"Slovak", "il2fb-mission-parser/T_1945_Slovak.mis"},
        {"Novorossiysk", "il2fb-mission-parser/T_1943_Novorossiysk.mis"},
        {"Small", "mds-samples/RRR_Resources.mis"},
    };
    return missions;
}

inline QString CorpusPath(const CorpusMission& m) { return CorpusDir() + "/" + m.path; }

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A mission of `flights` flights as a generator writes it: a [MAIN] header, the wing
// list, each flight with four planes' keys, then every route of six points, stationary
// aircraft and a few object sections. Wing names come from the shipped squadron table so
// that the flight list finds squadrons, countries and flags; the aircraft from the shipped
// aircraft table. With routesReversed the route sections stand in reverse order.
inline QByteArray GeneratedMission(int flights, bool routesReversed = false) {
    QStringList squadrons, aircraft;
    for (const QByteArray& line : ReadAll(SourceDir() + "/data/ZEV_Squadron.txt").split('\n'))
        if (line.count(',') >= 3) squadrons << QString::fromLatin1(line.split(',')[2]).trimmed();
    for (const QByteArray& line : ReadAll(SourceDir() + "/data/ZEV_Aircraft.txt").split('\n'))
        if (line.count(',') >= 3) aircraft << QString::fromLatin1(line.split(',')[2]).trimmed();
    if (squadrons.isEmpty() || aircraft.isEmpty()) return {};

    QStringList wings;
    for (int i = 0; i < flights; ++i) {
        const int perRegiment = 40;  // squadron digit 0-9, flight digit 0-3
        const QString regiment = squadrons[(i / perRegiment) % squadrons.size()];
        const int n = i % perRegiment;
        wings << QString("%1%2%3").arg(regiment).arg(n / 4).arg(n % 4);
    }

    QStringList out = {"[MAIN]",
                       "  MAP Smolensk/load.ini",
                       "  TIME 12.5",
                       "  CloudType 1",
                       "  CloudHeight 1500.0",
                       "  player " + wings.value(0),
                       "  army 1",
                       "  playerNum 0",
                       "[SEASON]",
                       "  Year 1943",
                       "  Month 6",
                       "  Day 15",
                       "[Wing]"};
    for (const QString& wing : wings) out << "  " + wing;
    for (int i = 0; i < flights; ++i) {
        out << "[" + wings[i] + "]"
            << "  Planes 4"
            << "  Skill 1"
            << "  Class air." + aircraft[i % aircraft.size()] << "  Fuel 100"
            << "  weapons default";
        for (int p = 0; p < 4; ++p)
            out << QString("  skin%1 Summer Camo %2.bmp").arg(p).arg(i % 7)
                << QString("  numberOn%1 0").arg(p);
    }
    for (int r = 0; r < flights; ++r) {
        const int i = routesReversed ? flights - 1 - r : r;
        out << "[" + wings[i] + "_Way]";
        const double x = 10000.0 + 37.25 * i, y = 20000.0 + 11.5 * i;
        out << QString("  TAKEOFF %1 %2 0 0 &0").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
        for (int p = 1; p < 5; ++p)
            out << QString("  NORMFLY %1 %2 %3.00 300.00 &0")
                       .arg(x + 5000.0 * p, 0, 'f', 2)
                       .arg(y + 3000.0 * p, 0, 'f', 2)
                       .arg(500 + 100 * p);
        out << QString("  LANDING %1 %2 0 0 &1").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
    }
    out << "[NStationary]";
    for (int i = 0; i < 50; ++i)
        out << QString(
                   "  %1_Static vehicles.planes.Plane$I_16TYPE24 1 %2.00 %3.00 90.00 0.0 null 2 "
                   "1.0 "
                   "I-16type24 1 0")
                   .arg(i)
                   .arg(30000 + 40 * i)
                   .arg(40000 + 25 * i);
    out << "[Buildings]"
        << "[Bridge]"
        << "[House]";
    return (out.join("\r\n") + "\r\n").toLatin1();
}

// ---- the floors -----------------------------------------------------------------------

// F0: the file's bytes read and split into lines (CR LF or a lone CR ends one), each
// line its own string, in plain C++.
inline std::vector<std::string> ReadAndSplitPlain(const char* path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path, "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(size_t(std::max(0L, std::ftell(f))));
        std::fseek(f, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    std::vector<std::string> lines;
    const std::string_view text(bytes);
    size_t start = 0;
    for (size_t cr; (cr = text.find('\r', start)) != std::string_view::npos;) {
        lines.emplace_back(text.substr(start, cr - start));
        start = cr + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 2 : 1);
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// The builder's floor: a plain copy of every line (the characters, not a shared reference).
inline QStringList CopyLines(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) out.append(QString(line.constData(), line.size()));
    return out;
}

// ---- ratios -----------------------------------------------------------------------------

// One line of the closing table: measured / floor, with the goal it is held against
// (0 = no goal; the ratio is shown for the record). A line without a floor holds the
// measured time against an absolute limit in seconds instead.
struct Ratio {
    std::string measured;
    std::string floor;
    double goal = 0;
    double limitSeconds = 0;
};

// Collects each benchmark's time (the median aggregate when there are repetitions, else
// the single run) while the console reporter prints as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.function_name +
                                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = seconds;
            } else {
                singles_[name] = seconds;
            }
        }
    }

    // Seconds per iteration; negative when the benchmark did not run.
    double Time(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) return it->second;
        if (auto it = singles_.find(name); it != singles_.end()) return it->second;
        return -1;
    }

private:
    std::map<std::string, double> medians_, singles_;
};

inline std::string FormatTime(double seconds) {
    char text[32];
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.3f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

// Runs the benchmarks chosen on the command line and prints the ratios of those that ran.
inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::cout.flush();
    std::printf("\n%-34s %12s %-30s %12s %8s %s\n", "measured", "median", "floor", "median",
                "ratio", "goal");
    for (const Ratio& r : ratios) {
        const double measured = reporter.Time(r.measured);
        if (measured < 0) continue;
        char goal[48] = "";
        if (r.floor.empty()) {
            if (r.limitSeconds > 0)
                std::snprintf(goal, sizeof goal, "under %s %s", FormatTime(r.limitSeconds).c_str(),
                              measured <= r.limitSeconds ? "met" : "MISSED");
            std::printf("%-34s %12s %-30s %12s %8s %s\n", r.measured.c_str(),
                        FormatTime(measured).c_str(), "-", "-", "-", goal);
            continue;
        }
        const double floor = reporter.Time(r.floor);
        if (floor <= 0) continue;
        if (r.goal > 0)
            std::snprintf(goal, sizeof goal, "<= %.1fx %s", r.goal,
                          measured / floor <= r.goal ? "met" : "MISSED");
        std::printf("%-34s %12s %-30s %12s %7.2fx %s\n", r.measured.c_str(),
                    FormatTime(measured).c_str(), r.floor.c_str(), FormatTime(floor).c_str(),
                    measured / floor, goal);
    }
    return 0;
}

}  // namespace bench
