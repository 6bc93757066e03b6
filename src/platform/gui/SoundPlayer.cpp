#include "platform/gui/SoundPlayer.h"

#include <QMediaDevices>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/RegularFile.h"

namespace {
// A decoder over the whole file in file; its format is invalid when the file holds no
// wave. The header is read at once, as the bytes are all there.
std::unique_ptr<QWaveDecoder> OpenWave(QBuffer& file) {
    file.open(QIODevice::ReadOnly);
    auto wave = std::make_unique<QWaveDecoder>(&file);
    if (!wave->open(QIODevice::ReadOnly)) return nullptr;
    return wave;
}

// Runs on a thread of the pool.
SoundPlayer::Loaded LoadSound(const QString& path) {
    const FileRead read = ReadRegularFile(path);
    if (!read.ok) return {};
    QBuffer file;
    file.setData(read.bytes);  // shared, as everywhere below: the bytes are never copied
    const std::unique_ptr<QWaveDecoder> wave = OpenWave(file);
    if (!wave || !wave->audioFormat().isValid()) return {};
    return {read.bytes, wave->audioFormat()};
}
}  // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() { Stop(); }

bool SoundPlayer::Play(const QString& wavFile) {
    loading_.reset();
    if (!IsRegularFile(wavFile)) return false;
    loading_ = std::make_unique<QFutureWatcher<Loaded>>();
    loadingPath_ = wavFile;
    QFutureWatcher<Loaded>* watcher = loading_.get();
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [this, watcher] { Finished(watcher); });
    watcher->setFuture(QtConcurrent::run(LoadSound, wavFile));
    return true;
}

void SoundPlayer::Stop() {
    loading_.reset();
    Release();
    playing_.clear();
}

void SoundPlayer::Release() {
    sink_.reset();
    wave_.reset();
    if (!file_) return;
    // Giving back the memory of a large sound takes tens of milliseconds: a thread of the
    // pool lets go of the last reference.
    QByteArray bytes = file_->data();
    file_.reset();
    QThreadPool::globalInstance()->start([bytes = std::move(bytes)]() mutable { bytes = {}; });
}

void SoundPlayer::Finished(QFutureWatcher<Loaded>* watcher) {
    const Loaded loaded = watcher->result();
    // The watcher is inside its own signal: it goes once that has returned.
    loading_.release()->deleteLater();
    if (!loaded.format.isValid()) return;
    auto file = std::make_unique<QBuffer>();
    file->setData(loaded.bytes);
    std::unique_ptr<QWaveDecoder> wave = OpenWave(*file);
    if (!wave) return;
    Release();
    wave_ = std::move(wave);
    file_ = std::move(file);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), loaded.format);
    sink_->start(wave_.get());
    playing_ = loadingPath_;
}
