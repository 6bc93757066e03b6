// Another program swaps what a name leads to while the program writes, as fast as it can:
// a link at the name re-pointed between a file inside the writer's folder and one outside
// it, a folder of the path swapped for a link out of it, and the mission itself swapped
// with a link out while the save asks whether to replace it. Thousands of writes of each
// writer, and not one byte lands outside the folder, nor a temporary file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <functional>

#include "ReliabilityKit.h"
#include "platform/AtomicFile.h"

namespace write_race_test {
constexpr int kWrites = 2000;
constexpr int kSaves = 3000;

// Exchanges two entries of a folder again and again in a child process (both names stand
// at every moment), until it goes out of scope.
class Swapper {
public:
    Swapper(const QString& a, const QString& b) {
        const QByteArray first = QFile::encodeName(a), second = QFile::encodeName(b);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Bursts of swaps as fast as they go, between pauses of up to a tenth of a
            // millisecond: the swaps fall between every two steps of a write, and some
            // writes meet one state from start to end.
            for (unsigned seed = 1;; seed = seed * 1103515245u + 12345u) {
                ::renameat2(AT_FDCWD, first.constData(), AT_FDCWD, second.constData(),
                            RENAME_EXCHANGE);
                const long draw = long((seed >> 16) % 200);
                if (draw < 100) continue;
                const timespec pause{0, (draw - 100) * 1000};
                ::nanosleep(&pause, nullptr);
            }
        }
    }
    ~Swapper() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

private:
    pid_t pid_ = -1;
};

struct Writer {
    const char* what;
    std::function<bool(const QString&, const QByteArray&)> write;
};

const Writer kWriters[] = {
    {"atomic", [](const QString& p, const QByteArray& b) { return WriteFileAtomic(p, b).ok; }},
    {"in place", [](const QString& p, const QByteArray& b) { return WriteFileInPlace(p, b).ok; }},
    {"append", [](const QString& p, const QByteArray& b) { return AppendToFile(p, b); }},
};

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The name is a link to a file of its folder, and another program swaps, with a name that
// leads out of the folder, the link itself or a folder on the link's way.
TEST(WriteRace, ALinkOrAFolderSwappedDuringTheWritesNeverLeadsThemOut) {
    const struct {
        const char* what;
        const char* file;      // the file the link leads to, in the folder
        const char* linkText;  // what the link at the name holds
        const char* swapped;   // the entry swapped with "other", a link out of the folder
        bool otherIsFolder;    // "other" leads to the outside folder, else to its file
    } races[] = {
        {"the link re-pointed", "folder/inside", "inside", "folder/name", false},
        {"a folder of its way swapped", "folder/sub/file", "sub/file", "folder/sub", true},
    };
    for (const auto& race : races) {
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(race.what) + ", " + w.what);
            TestEnv env;
            const QString inside = env.WriteFile(race.file, "inside");
            const QString outside = env.WriteFile("outside/file", "outside");
            const QString name = env.Path("folder/name");
            ASSERT_TRUE(QFile::link(race.linkText, name));
            ASSERT_TRUE(QFile::link(race.otherIsFolder ? env.Path("outside") : outside,
                                    env.Path("folder/other")));
            int landed = 0;
            {
                const Swapper swapper(env.Path(race.swapped), env.Path("folder/other"));
                for (int i = 0; i < kWrites; ++i) landed += w.write(name, "new bytes\n");
            }
            EXPECT_EQ(ReadBytes(outside), "outside");
            EXPECT_EQ(Entries(env.Path("outside")), QStringList{"file"});
            EXPECT_GT(landed, 0) << "no write got through the race";
        }
    }
}

// The mission read as a file is swapped with a link to a mission outside its folder, while
// every save finds it changed on disk and the user answers Yes: the save writes the file
// it checked or stops, and the outside mission keeps its bytes.
TEST(WriteRace, AMissionSwappedWithALinkOutDuringTheSaveIsNeverWrittenThrough) {
    SavedMissionKit kit(ReadBytes(FixturePath("save/Coop_Edit.mis")));
    const QByteArray theirs = "[MAIN]\r\n  MAP Other/load.ini\r\n";
    const QString outside = kit.env.WriteFile("outside/other.mis", theirs);
    ASSERT_TRUE(QFile::link(outside, kit.env.Path("missions/other.mis")));
    int saved = 0;
    {
        const Swapper swapper(kit.path, kit.env.Path("missions/other.mis"));
        for (int i = 0; i < kSaves; ++i) {
            kit.Edit(i % 2 ? "3" : "2");
            // Changed on disk, as far as the save knows: it asks, and Yes is the answer.
            kit.state.MissionArray[0].Stamp.Hash = "changed";
            SaveContext context = kit.Context(false);
            saved += UpdateChanges(kit.state, context);
            kit.env.prompts.Clear();
        }
    }
    EXPECT_EQ(ReadBytes(outside), theirs);
    EXPECT_EQ(Entries(kit.env.Path("outside")), QStringList{"other.mis"});
    EXPECT_GT(saved, 0) << "no save got through the race";
}

}  // namespace write_race_test
