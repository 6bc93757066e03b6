// Moving a mission's pair of files to another file system: a copy that is checked before
// any source goes, on a disk with too little room and on one with room.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FileSizeLimit.h"
#include "PrintKit.h"
#include "SecondDisk.h"
#include "TestKit.h"
#include "mission/MissionFileCommands.h"
#include "services/FileHelpers.h"

namespace {

// size bytes of mission-like text, different for each seed.
QByteArray Filler(qint64 size, char seed) {
    QByteArray line = "  MAP Seed" + QByteArray(1, seed) + "/load.ini\r\n";
    QByteArray bytes = line.repeated(int(size / line.size()) + 1);
    bytes.truncate(size);
    return bytes;
}

// Every entry of a folder, hidden ones and temporary files included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct Pair {
    QMap<QString, QByteArray> files;  // name -> bytes
    QString mission;                  // its path
};

Pair WritePair(const TestEnv& env, qint64 mission, qint64 briefing, qint64 translated) {
    Pair pair;
    pair.files = {{"Big Raid.mis", Filler(mission, 'm')},
                  {"Big Raid.properties", Filler(briefing, 'b')},
                  {"Big Raid_ru.properties", Filler(translated, 'r')}};
    for (auto it = pair.files.cbegin(); it != pair.files.cend(); ++it)
        env.WriteFile("m/" + it.key(), it.value());
    pair.mission = env.Path("m/Big Raid.mis");
    return pair;
}

// A disk that fills up part way: at the mission, at once, or at its last briefing. The
// pair stays whole where it was, the destination holds nothing, not even a temporary
// file, and the user is told the system's reason. Without a disk of that size (not
// root), a limit on the file size stands in for the full disk.
TEST(MoveToAnotherDisk, TooLittleRoomLeavesThePairWhole) {
    struct Row {
        const char* size;
        qint64 mission, briefing, translated;
        rlim_t limit;
        const char* failing;
    };
    const Row rows[] = {
        {"320k", 335507, 2000, 900, 16, "Big Raid.mis"},
        {"4k", 335507, 2000, 900, 16, "Big Raid.mis"},
        {"160k", 60000, 1000, 120000, 90000, "Big Raid_ru.properties"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        TestEnv env;
        const Pair pair = WritePair(env, row.mission, row.briefing, row.translated);
        SecondDisk disk(env.Path("disk"), row.size);
        if (disk.Path().isEmpty()) GTEST_SKIP() << "no second file system here";

        PairReport report;
        PairOutcome outcome;
        if (disk.Sized()) {
            outcome = MoveMissionPair(pair.mission, disk.Path(), &report);
        } else {
            FileSizeLimit full(row.limit);
            outcome = MoveMissionPair(pair.mission, disk.Path(), &report);
        }
        EXPECT_EQ(outcome, PairOutcome::Unchanged);
        const QString reason = disk.Sized() ? "No space left on device" : "File too large";
        EXPECT_EQ(ShortfallText("Moving Big Raid", outcome, report),
                  "Moving Big Raid changed no file.\n\n" + QString(row.failing) + ": " + reason);
        EXPECT_EQ(Entries(env.Path("m")), pair.files.keys());
        for (auto it = pair.files.cbegin(); it != pair.files.cend(); ++it)
            EXPECT_EQ(ReadBytes(env.Path("m/" + it.key())), it.value()) << it.key().toStdString();
        EXPECT_EQ(Entries(disk.Path()), QStringList());
    }
}

// With room, every file arrives with its bytes and its permission bits, and the sources
// go. A single file moves the same way, and never onto a name that is taken.
TEST(MoveToAnotherDisk, WithRoomEveryByteArrives) {
    TestEnv env;
    const Pair pair = WritePair(env, 335507, 2000, 900);
    ASSERT_TRUE(QFile::setPermissions(
        pair.mission, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    SecondDisk disk(env.Path("disk"), "4m");
    if (disk.Path().isEmpty()) GTEST_SKIP() << "no second file system here";

    PairReport report;
    EXPECT_EQ(MoveMissionPair(pair.mission, disk.Path(), &report), PairOutcome::Done)
        << report.Reason.toStdString();
    EXPECT_EQ(Entries(env.Path("m")), QStringList());
    EXPECT_EQ(Entries(disk.Path()), pair.files.keys());
    for (auto it = pair.files.cbegin(); it != pair.files.cend(); ++it)
        EXPECT_EQ(ReadBytes(disk.Path() + "/" + it.key()), it.value()) << it.key().toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(disk.Path() + "/Big Raid.mis").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    const QString single = env.WriteFile("m/photo.jpg", Filler(70000, 'p'));
    const QString taken = env.WriteFile("m/taken.jpg", "own");
    ASSERT_TRUE(QFile::copy(taken, disk.Path() + "/taken.jpg"));
    EXPECT_EQ(RenameFile(taken, disk.Path() + "/taken.jpg"), "File already exists");
    EXPECT_EQ(ReadBytes(taken), "own");
    EXPECT_EQ(RenameFile(single, disk.Path() + "/photo.jpg"), "");
    EXPECT_FALSE(QFileInfo::exists(single));
    EXPECT_EQ(ReadBytes(disk.Path() + "/photo.jpg"), Filler(70000, 'p'));
}

}  // namespace
