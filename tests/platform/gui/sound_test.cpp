// The briefing sound is read, through the open that cannot wait, on a thread of its own:
// only a regular ".wav" file plays, a pipe swapped in as the sound is opened holds
// nothing, and the window's thread goes on while a sound loads. A sound that finishes
// loading after it was stopped, after another sound started or after the player ended
// never plays.
#include <gtest/gtest.h>

#include <QTest>
#include <QThreadPool>
#include <QtEndian>

#include "PipeAtOpenKit.h"
#include "TestKit.h"
#include "platform/gui/SoundPlayer.h"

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

// Waits until the player has nothing loading.
bool Settled(const SoundPlayer& player) {
    return QTest::qWaitFor([&player] { return !player.Loading(); }, 5000);
}

// Waits until every loading thread has ended and what they left behind was delivered.
void LoadsEnded() {
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
}

TEST(PlaySound, PlaysOnlyARegularWaveFile) {
    TestEnv env;
    SoundPlayer player;
    const struct {
        const char* name;
        QString path;
        bool loads;  // what Play answers at once
        bool plays;
    } rows[] = {
        {"a wave file", env.WriteFile("brief.wav", Wave()), true, true},
        {"no wave inside", env.WriteFile("text.wav", "just text, no sound\n"), true, false},
        {"a device", "/dev/zero", false, false},
        {"a folder", env.MakeFolder("folder.wav"), false, false},
        {"nothing there", env.Path("missing.wav"), false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.Stop();
        EXPECT_EQ(player.Play(row.path), row.loads);
        ASSERT_TRUE(Settled(player));
        EXPECT_EQ(player.Playing(), row.plays ? row.path : QString());
    }
    player.Stop();
    EXPECT_EQ(player.Playing(), "");
}

TEST(PlaySound, APipeSwappedInAsTheSoundOpensHoldsNothing) {
    TestEnv env;
    SoundPlayer player;
    const QString path = env.WriteFile("brief.wav", Wave());
    pipe_at_open::Arm(path);
    player.Play(path);
    EXPECT_TRUE(Settled(player)) << "the sound is still loading";
    EXPECT_TRUE(pipe_at_open::Swapped()) << "the sound was never opened";
    EXPECT_EQ(pipe_at_open::WaitingOpens(), 0) << "an open waited for a writer to the pipe";
    EXPECT_EQ(player.Playing(), "");
    pipe_at_open::Disarm();
}

// The open of the sound is held as a slow disk holds a large file's read: Play returns
// while the read waits, and what loads late never takes the place of what the user did
// meanwhile.
TEST(PlaySound, TheCallerGoesOnWhileASoundLoadsAndALateLoadIsDropped) {
    TestEnv env;
    const QString slow = env.WriteFile("large.wav", Wave());
    const QString quick = env.WriteFile("short.wav", Wave());
    // One thread to hold the first read, one to read the other sound.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::max(pool->maxThreadCount(), 2));
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<SoundPlayer>&)> meanwhile;
        QString plays;
    } rows[] = {
        {"nothing else", [](auto&) {}, slow},
        {"another sound started", [&](auto& player) { player->Play(quick); }, quick},
        {"stopped", [](auto& player) { player->Stop(); }, ""},
        {"the player ended", [](auto& player) { player.reset(); }, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto player = std::make_unique<SoundPlayer>();
        held_open::Hold(slow);
        EXPECT_TRUE(player->Play(slow));
        EXPECT_TRUE(QTest::qWaitFor([] { return held_open::Holding(); }, 5000));
        EXPECT_TRUE(player->Loading());
        row.meanwhile(player);
        if (row.plays == quick) {  // the other sound plays while the first is held
            EXPECT_TRUE(QTest::qWaitFor([&] { return player->Playing() == quick; }, 5000));
            EXPECT_TRUE(held_open::Holding());
        }
        held_open::Release();
        LoadsEnded();
        if (player) EXPECT_EQ(player->Playing(), row.plays);
    }
}
}  // namespace
