#pragma once
// Plays one ".wav" sound at a time, in-process. The file is read through the open that
// cannot wait (ReadRegularFile) and its header checked on a thread of the pool, so a large
// sound never holds the window; the window's thread then hands the samples, in the very
// bytes read, to the sound device. A sound library that opened the name itself would
// wait for ever on a pipe swapped in, and the program could not end; the read of a
// regular file always ends, so the program's end, which waits for the pool, does too.
// A sound that cannot be read, decoded or played ends silently; no sound device is no
// error.
//
// A sound still loading is dropped by Stop, by the start of another sound and by the
// player's end; its thread never touches the player.
#include <QAudioSink>
#include <QBuffer>
#include <QFutureWatcher>
#include <QWaveDecoder>
#include <memory>

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts loading wavFile and returns at once: false when the name is no regular file.
    // A sound that plays goes on until the new one is ready to take its place.
    bool Play(const QString& wavFile);
    // Stops what plays and drops what loads; nothing happens when neither does.
    void Stop();

    bool Loading() const { return loading_ != nullptr; }
    // The sound last handed to the device, "" after Stop or before any.
    const QString& Playing() const { return playing_; }

    // The bytes of a wave file and the format its header gives (invalid when none).
    struct Loaded {
        QByteArray bytes;
        QAudioFormat format;
    };

private:
    void Finished(QFutureWatcher<Loaded>* watcher);
    // Ends what plays and lets go of its bytes.
    void Release();

    std::unique_ptr<QFutureWatcher<Loaded>> loading_;
    QString loadingPath_;
    QString playing_;
    // What plays: the file's bytes, the decoder reading its samples from them, and the
    // sink pulling from the decoder; the sink goes first.
    std::unique_ptr<QBuffer> file_;
    std::unique_ptr<QWaveDecoder> wave_;
    std::unique_ptr<QAudioSink> sink_;
};
