// The two text conversions under every read: Val over the numbers of route points (floor:
// std::from_chars on the same bytes) and the code-page decode of a whole mission (floor:
// QString::fromLatin1, which widens bytes without a table); and the read of a briefing
// too long to open (floor: reading and decoding its bytes).
#include <QCoreApplication>
#include <charconv>

#include "BenchKit.h"
#include "mission/BriefingFile.h"
#include "platform/CodePage.h"
#include "services/ErrorLog.h"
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

// A briefing of 10 MB whose description is one paragraph, as a paste of a whole document
// leaves it: what the editor does before it refuses to open it (read, then measure the
// longest paragraph). With lines, the paragraph is written over many short lines of the
// file, which the reader joins.
QByteArray LongBriefing(bool lines) {
    QByteArray paragraph(10 << 20, 'a');
    if (lines)
        for (qsizetype i = 6; i < paragraph.size(); i += 8) paragraph.replace(i, 2, "\r\n");
    return "Name Long\r\nShort one\\n\r\nDescription " + paragraph + "\\n\r\n";
}

QString LongBriefingPath(bool lines) {
    return QDir::temp().absoluteFilePath(lines ? "zev_bench_long_briefing_lines.properties"
                                               : "zev_bench_long_briefing.properties");
}

void BriefingRefused(benchmark::State& state, bool lines) {
    const QString path = LongBriefingPath(lines);
    if (!bench::WriteAll(path, LongBriefing(lines))) {
        state.SkipWithError("cannot write the briefing");
        return;
    }
    const ErrorLog log;
    for (auto _ : state) {
        BriefingText text;
        ReadBriefingFile(path, text, log);
        benchmark::DoNotOptimize(LongestParagraph(text));
    }
    QFile::remove(path);
}

// Its floor: the same file's bytes read and decoded, nothing more.
void BriefingFloor(benchmark::State& state, bool lines) {
    const QString path = LongBriefingPath(lines);
    if (!bench::WriteAll(path, LongBriefing(lines))) {
        state.SkipWithError("cannot write the briefing");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(DecodeAnsi(bench::ReadAll(path)));
    QFile::remove(path);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("ValFloor", ValFloor);
    benchmark::RegisterBenchmark("Val", ValTokens);
    for (const bool lines : {false, true}) {
        const std::string name = lines ? "/10MB_in_lines" : "/10MB";
        benchmark::RegisterBenchmark(("BriefingFloor" + name).c_str(), BriefingFloor, lines)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BriefingRefused" + name).c_str(), BriefingRefused, lines)
            ->Unit(benchmark::kMillisecond);
    }
    // A paragraph in a million short lines is held to its old limit; its ratio to the
    // floor is shown for the record (joining the lines costs a few times the floor).
    std::vector<bench::Ratio> ratios = {
        {"Val", "ValFloor"},
        {"BriefingRefused/10MB", "BriefingFloor/10MB", 3},
        {"BriefingRefused/10MB_in_lines", "BriefingFloor/10MB_in_lines"},
        {"BriefingRefused/10MB_in_lines", "", 0, 0.2}};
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
