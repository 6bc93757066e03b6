// The briefing sound plays from the bytes of one open that cannot wait: only a regular
// ".wav" file plays, and a pipe swapped in as the sound is opened holds nothing, neither
// the window nor, through a loading thread, the program's end.
#include <gtest/gtest.h>

#include <QTest>
#include <QtEndian>

#include "PipeAtOpenKit.h"
#include "TestKit.h"
#include "platform/gui/DesktopLauncher.h"

namespace {
// A tenth of a second of 8 kHz 16-bit mono silence.
QByteArray Wave() {
    const quint32 dataSize = 1600;
    QByteArray bytes;
    auto put32 = [&bytes](quint32 v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&bytes](quint16 v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes.append("RIFF");
    put32(qToLittleEndian<quint32>(36 + dataSize));
    bytes.append("WAVEfmt ");
    put32(qToLittleEndian<quint32>(16));
    put16(qToLittleEndian<quint16>(1));  // PCM
    put16(qToLittleEndian<quint16>(1));
    put32(qToLittleEndian<quint32>(8000));
    put32(qToLittleEndian<quint32>(16000));
    put16(qToLittleEndian<quint16>(2));
    put16(qToLittleEndian<quint16>(16));
    bytes.append("data");
    put32(qToLittleEndian<quint32>(dataSize));
    bytes.append(QByteArray(dataSize, '\0'));
    return bytes;
}

TEST(PlaySound, PlaysOnlyARegularWaveFile) {
    TestEnv env;
    DesktopLauncher launcher;
    const struct {
        const char* name;
        QString path;
        bool plays;
    } rows[] = {
        {"a wave file", env.WriteFile("brief.wav", Wave()), true},
        {"no wave inside", env.WriteFile("text.wav", "just text, no sound\n"), false},
        {"a device", "/dev/zero", false},
        {"a folder", env.MakeFolder("folder.wav"), false},
        {"nothing there", env.Path("missing.wav"), false},
    };
    for (const auto& row : rows) EXPECT_EQ(launcher.PlaySound(row.path), row.plays) << row.name;
    launcher.StopSound();
}

TEST(PlaySound, APipeSwappedInAsTheSoundOpensHoldsNothing) {
    TestEnv env;
    DesktopLauncher launcher;
    const QString path = env.WriteFile("brief.wav", Wave());
    pipe_at_open::Arm(path);
    EXPECT_FALSE(launcher.PlaySound(path));
    // A loading thread of a sound library would come to the name a little later.
    EXPECT_TRUE(QTest::qWaitFor([] { return pipe_at_open::Swapped(); }, 5000))
        << "the sound was never opened";
    QTest::qWait(100);
    EXPECT_EQ(pipe_at_open::WaitingOpens(), 0) << "an open waited for a writer to the pipe";
    pipe_at_open::Disarm();
}
}  // namespace
