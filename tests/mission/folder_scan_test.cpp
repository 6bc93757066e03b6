// GetMissionFiles and LoadMissionArray.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "ReaderKit.h"

// The exclusion text is split at commas; empty items are skipped, and each other item removes any
// name holding it anywhere, ignoring case. ".mis" matches in any case; other extensions and a
// folder named "sub.mis" are left out, and names come sorted without regard to case.
TEST(FolderScan, ListsMissionFilesWithoutExcludedNames) {
    const struct {
        const char* name;
        const char* exclude;
        QStringList expected;
    } cases[] = {
        {"no exclusion", "", {"a1.mis", "Mission_test.mis", "TestRun.MIS"}},
        {"item anywhere, any case", "TEST", {"a1.mis"}},
        {"trailing comma excludes nothing more", "test,", {"a1.mis"}},
        {"only commas", ",,", {"a1.mis", "Mission_test.mis", "TestRun.MIS"}},
    };
    for (const auto& c : cases) {
        ReaderKit kit;
        for (const char* file :
             {"a1.mis", "a1.properties", "Mission_test.mis", "TestRun.MIS", "notes.txt"})
            kit.env.WriteFile(QString("m/") + file, "[MAIN]");
        kit.env.MakeFolder("m/sub.mis");
        // "stale" shows the call replaces the list rather than appending to it.
        QStringList files{"stale"};
        EXPECT_TRUE(GetMissionFiles(files, kit.env.Path("m"), c.exclude, kit.env.log)) << c.name;
        QStringList names;
        for (const QString& path : files) {
            // Each entry is a full path inside the scanned folder.
            EXPECT_EQ(QFileInfo(path).absolutePath(), kit.env.Path("m")) << c.name;
            names << QFileInfo(path).fileName();
        }
        EXPECT_EQ(names, c.expected) << c.name;
    }
}

// A folder without missions and a missing folder both return false; the first also leaves the list
// empty.
TEST(FolderScan, NoMissionFiles) {
    ReaderKit kit;
    kit.env.WriteFile("m/a.properties", "x");
    QStringList files{"stale"};
    EXPECT_FALSE(GetMissionFiles(files, kit.env.Path("m"), "", kit.env.log));
    EXPECT_TRUE(files.isEmpty());
    EXPECT_FALSE(GetMissionFiles(files, kit.env.Path("missing"), "", kit.env.log));
}

// The five earlier records are replaced by one unloaded record per path. Folder is the file's
// parent with a separator, even when that parent is named "a.mis", and BaseName drops only the
// last ".mis", so "Op.Barbarossa" stays whole.
TEST(FolderScan, OneUnloadedRecordPerFile) {
    ReaderKit kit;
    kit.state.MissionArray.resize(5);
    const QString nested = kit.env.WriteFile("m/a.mis/a.mis", "[MAIN]");
    const QString dotted = kit.env.WriteFile("m/Op.Barbarossa.mis", "[MAIN]");
    LoadMissionArray(kit.state, {nested, dotted}, kit.env.log);
    ASSERT_EQ(kit.state.MissionArray.size(), 2);
    const MissionRecord& first = kit.state.MissionArray[0];
    EXPECT_EQ(first.Folder, kit.env.Path("m/a.mis") + QDir::separator());
    EXPECT_EQ(first.MissionFile, "a.mis");
    EXPECT_EQ(first.BaseName, "a");
    EXPECT_FALSE(first.Loaded);
    EXPECT_TRUE(first.FileLines.isEmpty());
    EXPECT_EQ(kit.state.MissionArray[1].BaseName, "Op.Barbarossa");

    // An empty path list empties the array.
    LoadMissionArray(kit.state, {}, kit.env.log);
    EXPECT_TRUE(kit.state.MissionArray.isEmpty());
}

// Only regular files are missions: a pipe would hang the reader, a dangling link cannot
// be read, a name the system's encoding cannot carry cannot be opened. What is left out
// is logged.
TEST(FolderScan, RegularFilesOnlyAndWhatIsLeftOutIsLogged) {
    ReaderKit kit;
    const QString folder = kit.env.MakeFolder("m");
    const QByteArray raw = QFile::encodeName(folder);
    kit.env.WriteFile("m/real.mis", "[MAIN]");
    kit.env.WriteFile("elsewhere/target.mis", "[MAIN]");
    kit.env.MakeFolder("elsewhere/dir");
    // A named pipe called "x.mis".
    ASSERT_EQ(::mkfifo((raw + "/x.mis").constData(), 0600), 0);
    // A link to a file that was never made.
    ASSERT_TRUE(QFile::link(kit.env.Path("gone.mis"), folder + "/a_dangling.mis"));
    ASSERT_TRUE(QFile::link(kit.env.Path("elsewhere/target.mis"), folder + "/linked.mis"));
    // A link to a folder; it does not appear among the listed names.
    ASSERT_TRUE(QFile::link(kit.env.Path("elsewhere/dir"), folder + "/dirlink.mis"));
    // "café.mis" in Latin-1 bytes: no valid UTF-8.
    const int fd = ::open((raw + "/caf\xe9.mis").constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);

    QStringList files;
    // The scan succeeds because two entries qualify: a real file and a link to one.
    ASSERT_TRUE(GetMissionFiles(files, folder, "", kit.env.log));
    QStringList names;
    for (const QString& path : files) names << QFileInfo(path).fileName();
    EXPECT_EQ(names, QStringList({"linked.mis", "real.mis"}));

    const QString log = QString::fromUtf8(ReadBytes(kit.env.log.Path()));
    // Each left-out name gets one log line "Not listed: name (reason) GetMissionFiles" ending in
    // CR LF; the byte the encoding cannot carry is shown escaped as \xE9.
    for (const QString& line : {QString("a_dangling.mis (a link that leads nowhere)"),
                                QString("x.mis (not a regular file)"),
                                QString("caf\\xE9.mis (name not valid in the system's encoding)")})
        EXPECT_TRUE(log.contains("Not listed: " + line + " GetMissionFiles\r\n"))
            << line.toStdString() << "\n"
            << log.toStdString();
}
