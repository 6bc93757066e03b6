// Another program swaps what a name leads to while the program writes, as fast as it can:
// a link at the name re-pointed between a file inside the writer's folder and one outside
// it, a folder of the path swapped for a link out of it, and the mission itself swapped
// with a link out while the save asks whether to replace it. Thousands of writes of each
// writer, and not one byte lands outside the folder, nor a temporary file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "ReliabilityKit.h"
#include "platform/AtomicFile.h"

namespace write_race_test {
constexpr int kWrites = 2000;

// Exchanges two entries of a folder again and again in a child process (both names stand
// at every moment), until it goes out of scope.
class Swapper {
public:
    Swapper(const QString& a, const QString& b) {
        const QByteArray first = QFile::encodeName(a), second = QFile::encodeName(b);
        pid_ = ::fork();
        if (pid_ == 0) {
            for (;;)
                ::renameat2(AT_FDCWD, first.constData(), AT_FDCWD, second.constData(),
                            RENAME_EXCHANGE);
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

// The name is a link to a file of its folder; the other name holds a link out of it.
TEST(WriteRace, ALinkRepointedDuringTheWritesNeverLeadsThemOut) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        TestEnv env;
        env.WriteFile("folder/inside", "inside");
        const QString outside = env.WriteFile("outside/file", "outside");
        const QString name = env.Path("folder/name");
        ASSERT_TRUE(QFile::link("inside", name));
        ASSERT_TRUE(QFile::link(outside, env.Path("folder/other")));
        int landed = 0;
        {
            const Swapper swapper(name, env.Path("folder/other"));
            for (int i = 0; i < kWrites; ++i) landed += w.write(name, "new bytes\n");
        }
        EXPECT_EQ(ReadBytes(outside), "outside");
        EXPECT_EQ(Entries(env.Path("outside")), QStringList{"file"});
        EXPECT_GT(landed, 0) << "no write got through the race";
        EXPECT_TRUE(ReadBytes(env.Path("folder/inside")).contains("new bytes"));
    }
}

// The name is a link into a folder below its own; that folder is swapped with a link to a
// folder outside holding a file of the same name.
TEST(WriteRace, AFolderOfThePathSwappedDuringTheWritesNeverLeadsThemOut) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        TestEnv env;
        env.WriteFile("folder/sub/file", "inside");
        const QString outside = env.WriteFile("outside/file", "outside");
        const QString name = env.Path("folder/name");
        ASSERT_TRUE(QFile::link("sub/file", name));
        ASSERT_TRUE(QFile::link(env.Path("outside"), env.Path("folder/other")));
        int landed = 0;
        {
            const Swapper swapper(env.Path("folder/sub"), env.Path("folder/other"));
            for (int i = 0; i < kWrites; ++i) landed += w.write(name, "new bytes\n");
        }
        EXPECT_EQ(ReadBytes(outside), "outside");
        EXPECT_EQ(Entries(env.Path("outside")), QStringList{"file"});
        EXPECT_GT(landed, 0) << "no write got through the race";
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
        for (int i = 0; i < kWrites; ++i) {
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
