// The two text conversions under every read: Val over the numbers of route points (floor:
// std::from_chars on the same bytes) and the code-page decode of a whole mission (floor:
// QString::fromLatin1, which widens bytes without a table).
#include <QCoreApplication>
#include <charconv>

#include "BenchKit.h"
#include "platform/CodePage.h"
#include "services/Numbers.h"

namespace {

const char* const kTokens[] = {"143262.34", "90582.77", "500.00", "300.00", "0",     "-12.5",
                               "1500.0",    "12.5",     "4",      "100",    "1e3",   "  7.25",
                               "37.5abc",   "&1",       "",       ".5",     "-0.75", "207655.2"};

void ValFloor(benchmark::State& state) {
    std::vector<std::string> tokens(std::begin(kTokens), std::end(kTokens));
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& t : tokens) {
            double value = 0;
            std::from_chars(t.data(), t.data() + t.size(), value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * std::size(kTokens));
}

void ValTokens(benchmark::State& state) {
    QStringList tokens;
    for (const char* t : kTokens) tokens << QString::fromLatin1(t);
    for (auto _ : state) {
        double sum = 0;
        for (const QString& t : tokens) sum += Val(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * std::size(kTokens));
}

void DecodeFloor(benchmark::State& state, QByteArray bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(QString::fromLatin1(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Decode(benchmark::State& state, QByteArray bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(DecodeAnsi(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("ValFloor", ValFloor);
    benchmark::RegisterBenchmark("Val", ValTokens);
    std::vector<bench::Ratio> ratios = {{"Val", "ValFloor"}};
    for (const bench::CorpusMission& m : bench::CorpusMissions()) {
        const std::string name = m.name;
        if (name != "Afrika" && name != "Small") continue;
        const QByteArray bytes = bench::ReadAll(bench::CorpusPath(m));
        benchmark::RegisterBenchmark(("DecodeFloor/" + name).c_str(), DecodeFloor, bytes)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DecodeAnsi/" + name).c_str(), Decode, bytes)
            ->Unit(benchmark::kMicrosecond);
        ratios.push_back({"DecodeAnsi/" + name, "DecodeFloor/" + name});
    }
    return bench::RunWithRatios(argc, argv, ratios);
}
