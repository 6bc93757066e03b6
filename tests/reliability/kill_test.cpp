// Saves killed at random moments: a child process saves an edited copy of a real mission
// in a loop and is killed with SIGKILL; after each kill the mission holds exactly the old
// or the new bytes, every file under a backup name is a whole copy, nothing is left under
// a name the program uses, and the next save succeeds and leaves nothing behind.
// ZEV_KILLS sets the number of kills (20 by default; CI runs 200, the long run 1,000),
// ZEV_KILL_SEED the random moments.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <random>

#include "ReliabilityKit.h"
#include "mission/MissionReader.h"
#include "platform/ScriptedPrompts.h"
#include "services/AppPaths.h"
#include "services/ErrorLog.h"

namespace {
const char* const kChildVariable = "ZEV_KILL_CHILD";

AppPaths PathsIn(const QString& root) {
    AppPaths paths;
    paths.AppFolder = paths.DataFolder = root + "/app";
    return paths;
}

MissionRecord ReadMission(const QString& path, ErrorLog& log) {
    MissionRecord mission;
    mission.Folder = QFileInfo(path).absolutePath() + "/";
    mission.MissionFile = QFileInfo(path).fileName();
    MissionReaderServices services{log};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    ReadMissionLines(mission, SplitMissionLines(DecodeAnsi(file.readAll())), services);
    mission.Loaded = true;
    return mission;
}

QByteArray BytesWithSkill(MissionRecord mission, const QString& skill, ErrorLog& log) {
    mission.Flights[0].Skill = skill;
    QStringList lines;
    BuildMissionFile(lines, mission, log);
    return MissionFileBytes(lines);
}

// The largest real mission that reads completely, else our largest fixture.
QString MissionToKill() {
    QString best;
    qint64 size = 0;
    ErrorLog log;
    for (const QString& path : CorpusMissions()) {
        const MissionRecord m = ReadMission(path, log);
        if (!m.ReadFailed && !m.Flights.isEmpty() && QFileInfo(path).size() > size) {
            best = path;
            size = QFileInfo(path).size();
        }
    }
    return best.isEmpty() ? FixturePath("missions/Kursk_Campaign_Large.mis") : best;
}
}  // namespace

// The child: saves forever until it is killed; skipped in a normal run.
TEST(KillChild, SaveLoop) {
    const QString root = qEnvironmentVariable(kChildVariable);
    if (root.isEmpty()) GTEST_SKIP() << "runs only as the kill test's child";
    const AppPaths paths = PathsIn(root);
    ErrorLog log(paths.ErrorLogPath());
    ScriptedPrompts prompts;
    MissionState state;
    state.MissionArray = {ReadMission(root + "/missions/a.mis", log)};
    SaveContext context{paths, log, prompts, true, "ZEV", nullptr};
    QFile ready(root + "/ready");
    ready.open(QIODevice::WriteOnly);
    ready.close();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; timer.elapsed() < 60000; ++i) {
        state.MissionArray[0].Flights[0].Skill = i % 2 ? "2" : "3";
        state.MissionArray[0].IsModified = true;
        UpdateChanges(state, context);
    }
}

TEST(KillTest, KilledSavesLeaveTheOldOrTheNewFile) {
    const int kills =
        qEnvironmentVariableIsSet("ZEV_KILLS") ? qEnvironmentVariableIntValue("ZEV_KILLS") : 20;
    const unsigned seed = qEnvironmentVariableIsSet("ZEV_KILL_SEED")
                              ? qEnvironmentVariableIntValue("ZEV_KILL_SEED")
                              : std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("ZEV_KILL_SEED=" + std::to_string(seed));

    TestEnv env;
    const QString root = env.Root();
    const AppPaths paths = PathsIn(root);
    const QString path = env.WriteFile("missions/a.mis", ReadBytes(MissionToKill()));
    ErrorLog log(paths.ErrorLogPath());
    const MissionRecord read = ReadMission(path, log);
    ASSERT_FALSE(read.ReadFailed);
    // Every text a save may leave: the file, and what reading and saving it with either
    // edit gives, again and again (a build need not reach its fixed point at once).
    QList<QByteArray> versions{ReadBytes(path)};
    for (int i = 0; i < versions.size() && i < 16; ++i) {
        const QString copy = env.WriteFile("versions/v.mis", versions[i]);
        const MissionRecord m = ReadMission(copy, log);
        for (const char* skill : {"2", "3"}) {
            const QByteArray bytes = BytesWithSkill(m, skill, log);
            if (!versions.contains(bytes)) versions << bytes;
        }
    }
    QDir(root + "/versions").removeRecursively();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, root);
    int midSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QFile::remove(root + "/ready");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KillChild.SaveLoop"});
        ASSERT_TRUE(child.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(root + "/ready") && waited.elapsed() < 60000) QThread::msleep(1);
        QThread::usleep(std::uniform_int_distribution<int>(0, 40000)(random));
        child.kill();
        child.waitForFinished();

        // Right after the kill.
        ASSERT_TRUE(versions.contains(ReadBytes(path)))
            << "the mission holds neither the old nor the new text";
        bool caught = false;
        for (const QString& name : SavedMissionKit::Files(root + "/missions")) {
            if (name == "a.mis") continue;
            EXPECT_TRUE(IsAtomicTemporaryName(name)) << name.toStdString();
            caught = true;
        }
        for (const QString& name : SavedMissionKit::Files(paths.BackupFolder())) {
            if (IsAtomicTemporaryName(name)) {
                caught = true;
                continue;
            }
            EXPECT_TRUE(versions.contains(ReadBytes(paths.BackupFolder() + "/" + name)))
                << "partial backup " << name.toStdString();
            QFile::remove(paths.BackupFolder() + "/" + name);
        }
        for (const QString& name : SavedMissionKit::Files(paths.DataFolder)) {
            if (name == "$$$TEMP") {
                EXPECT_TRUE(versions.contains(ReadBytes(paths.TempCopyPath())));
                caught = true;
            } else if (IsAtomicTemporaryName(name)) {
                caught = true;
            } else {
                EXPECT_EQ(name, "Error.txt");
            }
        }
        midSave += caught;

        // The next save, by another process, succeeds and cleans up.
        MissionState state;
        state.MissionArray = {ReadMission(path, log)};
        const QString skill = kill % 2 ? "2" : "3";
        const QByteArray expected = BytesWithSkill(state.MissionArray[0], skill, log);
        state.MissionArray[0].Flights[0].Skill = skill;
        state.MissionArray[0].IsModified = true;
        ScriptedPrompts prompts;
        SaveContext context{paths, log, prompts, true, "ZEV", nullptr};
        ASSERT_TRUE(UpdateChanges(state, context)) << prompts.Texts().join(" | ").toStdString();
        ASSERT_EQ(ReadBytes(path), expected);
        EXPECT_EQ(SavedMissionKit::Files(root + "/missions"), QStringList{"a.mis"});
        for (const QString& name : SavedMissionKit::Files(paths.DataFolder))
            EXPECT_EQ(name, "Error.txt");
        for (const QString& name : SavedMissionKit::Files(paths.BackupFolder()))
            EXPECT_FALSE(IsAtomicTemporaryName(name)) << name.toStdString();
        if (HasFailure()) break;
    }
    std::printf("kills: %d, caught while writing: %d, seed %u\n", kills, midSave, seed);
    RecordProperty("kills", kills);
    RecordProperty("caught_while_writing", midSave);
}
