// The window's thread while a large briefing sound loads: the longest time it spends in one
// step (the call that starts the sound, one turn of the event loop, the hand-over to the
// device) from the button to the sound playing, held against the 100 ms in which a window
// must answer. For comparison, the same file read and its samples copied on one thread,
// as the window once did. The sound files are written into a temporary folder; the second
// and later reads come from the page cache. Runs headless (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWaveDecoder>
#include <QtEndian>

#include "BenchKit.h"
#include "platform/RegularFile.h"
#include "platform/gui/SoundPlayer.h"

namespace {

// A wave file of about `megabytes` MB of 44.1 kHz 16-bit stereo silence.
QString WaveFile(int megabytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString("sound-%1MB.wav").arg(megabytes));
    if (QFileInfo::exists(path)) return path;
    const quint32 dataSize = quint32(megabytes) * 1024 * 1024;
    QByteArray header;
    auto put32 = [&header](quint32 v) {
        v = qToLittleEndian(v);
        header.append(reinterpret_cast<const char*>(&v), 4);
    };
    auto put16 = [&header](quint16 v) {
        v = qToLittleEndian(v);
        header.append(reinterpret_cast<const char*>(&v), 2);
    };
    header.append("RIFF");
    put32(36 + dataSize);
    header.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(2);
    put32(44100);
    put32(44100 * 4);
    put16(4);
    put16(16);
    header.append("data");
    put32(dataSize);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(header);
    const QByteArray chunk(1024 * 1024, '\0');
    for (int i = 0; i < megabytes; ++i) file.write(chunk);
    return path;
}

void BM_SoundLongestStall(benchmark::State& state) {
    const QString path = WaveFile(int(state.range(0)));
    SoundPlayer player;
    double toPlaying = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        player.Play(path);
        qint64 longest = clock.nsecsElapsed();
        while (player.Loading()) {
            const qint64 before = clock.nsecsElapsed();
            QCoreApplication::processEvents();
            longest = std::max(longest, clock.nsecsElapsed() - before);
        }
        if (player.Playing() != path) state.SkipWithError("the sound did not play");
        toPlaying += double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(double(longest) / 1e9);
    }
    player.Stop();
    state.counters["to_playing_ms"] =
        benchmark::Counter(toPlaying * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SoundLongestStall)
    ->Arg(20)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The whole file read and its samples copied on the calling thread.
void BM_SoundReadAndCopiedOnOneThread(benchmark::State& state) {
    const QString path = WaveFile(int(state.range(0)));
    for (auto _ : state) {
        const FileRead read = ReadRegularFile(path);
        QBuffer file;
        file.setData(read.bytes);
        file.open(QIODevice::ReadOnly);
        QWaveDecoder wave(&file);
        wave.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(wave.readAll());
    }
}
BENCHMARK(BM_SoundReadAndCopiedOnOneThread)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithRatios(argc, argv, {{"BM_SoundLongestStall/200", "", 0, 0.1}});
}
