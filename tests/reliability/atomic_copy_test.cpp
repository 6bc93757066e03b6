// The one atomic file copy that every copying command uses, and the containment of
// paths that missions name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestKit.h"
#include "platform/AtomicFile.h"
#include "platform/PathGuard.h"
#include "services/reference/PaintSchemes.h"

TEST(AtomicCopy, ReplacesOrKeepsAndNeverCopiesOntoItself) {
    TestEnv env;
    const QString from = env.WriteFile("a/skin.bmp", "new bytes");
    const QString to = env.WriteFile("b/skin.bmp", "old bytes");
    // The target gets owner-only read and write, so the check after the replacing copy can show
    // that no group or other bits appear on the new file.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    // With Keep an existing target is refused, the error carries the system's "File exists" text,
    // and the old bytes stay as they were.
    EXPECT_FALSE(CopyFileAtomically(from, to, IfExists::Keep, &error));
    EXPECT_TRUE(error.contains("File exists")) << error.toStdString();
    EXPECT_EQ(ReadBytes(to), "old bytes");

    EXPECT_TRUE(CopyFileAtomically(from, to, IfExists::Replace, &error));
    EXPECT_EQ(ReadBytes(to), "new bytes");
    // ReadUser and WriteUser appear beside the owner flags because Qt reports the current user's
    // access, which for the file's owner matches the owner bits.
    EXPECT_EQ(QFileInfo(to).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // "a/../a/skin.bmp" is another spelling of the source itself, so the copy must see one file
    // and refuse, leaving the source's bytes whole.
    EXPECT_FALSE(CopyFileAtomically(from, env.Path("a/../a/skin.bmp"), IfExists::Replace, &error));
    EXPECT_TRUE(error.contains("same file"));
    EXPECT_EQ(ReadBytes(from), "new bytes");

    // A source that does not exist fails without making an empty file at the target.
    EXPECT_FALSE(CopyFileAtomically(env.Path("a/none.bmp"), env.Path("b/none.bmp"),
                                    IfExists::Replace, &error));
    EXPECT_FALSE(QFileInfo::exists(env.Path("b/none.bmp")));
    // A missing target folder is not created; the system's reason is passed through in the error.
    EXPECT_FALSE(CopyFileAtomically(from, env.Path("missing/x.bmp"), IfExists::Replace, &error));
    EXPECT_TRUE(error.contains("No such file or directory")) << error.toStdString();

    // No folder may keep a temporary name after any of these cases, whether the copy succeeded,
    // was refused or failed.
    for (const QString& folder : {env.Path("a"), env.Path("b")})
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(IsAtomicTemporaryName(name)) << name.toStdString();
}

// A write that follows a link which leads nowhere would make a file wherever it points:
// it is refused. Told to replace the link, the write puts its file in the link's place.
TEST(AtomicWrite, NeverFollowsALinkThatLeadsNowhere) {
    TestEnv env;
    const QString link = env.MakeFolder("m") + "/a.properties";
    const QString away = env.Path("away/a.properties");
    // The link leads into a folder that does not exist, so following it would have to make both
    // that folder and the file.
    ASSERT_TRUE(QFile::link(away, link));
    const WriteOutcome followed = WriteFileAtomic(link, "new");
    EXPECT_FALSE(followed.ok);
    EXPECT_EQ(followed.error, link + " is a link that leads nowhere");
    EXPECT_FALSE(QFileInfo::exists(away));
    EXPECT_FALSE(QFileInfo::exists(env.Path("away")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // With AtLink::Replace the link itself gives way to a regular file, and still nothing is made
    // where it pointed.
    EXPECT_TRUE(WriteFileAtomic(link, "new", IfExists::Replace, nullptr, AtLink::Replace).ok);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(link), "new");
    EXPECT_FALSE(QFileInfo::exists(away));
}

TEST(PathContainment, NamesFromMissionsStayInTheirFolder) {
    TestEnv env;
    env.WriteFile("game/PaintSchemes/Pilots/p.bmp", "x");
    env.WriteFile("outside/x.bmp", "secret");
    const QString game = env.Path("game");
    const QString pilots = env.Path("game/PaintSchemes/Pilots");
    // One link leads out of the pilots folder and one leads to nothing; names through either must
    // count as outside.
    ASSERT_TRUE(QFile::link(env.Path("outside"), env.Path("game/PaintSchemes/Pilots/out")));
    ASSERT_TRUE(QFile::link(env.Path("nowhere"), env.Path("game/PaintSchemes/Pilots/dangling")));
    struct Case {
        QString path;
        bool inside;
    } cases[] = {
        {pilots + "/p.bmp", true},
        {pilots + "/new.bmp", true},  // not there yet, but inside
        {pilots + "/./sub/../p.bmp", true},
        {pilots + "/../../../outside/x.bmp", false},
        {pilots + "/../../../game/PaintSchemes/Pilots/p.bmp", true},
        {pilots + "/out/x.bmp", false},  // a link that leads out
        {pilots + "/dangling", false},
        {pilots + "/missing/../../../../outside/x.bmp", false},
        {pilots, false},
        {"/etc/passwd", false},
        {"", false},
    };
    // Leaving and coming back through "../../../game" stays inside, while a ".." walk through the
    // name "missing", which does not exist, still ends outside; the folder itself and an empty
    // path are not inside it.
    for (const Case& c : cases)
        EXPECT_EQ(PathInsideFolder(c.path, pilots), c.inside) << c.path.toStdString();
    // An empty folder holds nothing, and a trailing slash on the folder does not matter.
    EXPECT_FALSE(PathInsideFolder(pilots + "/p.bmp", ""));
    EXPECT_TRUE(PathInsideFolder(pilots + "/p.bmp", game + "/"));

    // A link a write would follow, and why it may not.
    ASSERT_TRUE(QFile::link(pilots + "/p.bmp", pilots + "/inside.bmp"));
    ASSERT_TRUE(QFile::link(env.Path("outside/x.bmp"), pilots + "/outx.bmp"));
    // An empty refusal means a write may go there; a name not there yet is not refused.
    const std::pair<QString, QString> links[] = {
        {pilots + "/p.bmp", ""},
        {pilots + "/none.bmp", ""},
        {pilots + "/inside.bmp", ""},
        {pilots + "/dangling", "is a link that leads nowhere"},
        {pilots + "/outx.bmp",
         "is a link to " + env.Path("outside/x.bmp") + ", outside the folder " + pilots},
    };
    for (const auto& [path, refusal] : links)
        EXPECT_EQ(LinkRefusal(path, pilots), refusal) << path.toStdString();

    // The sound and file lines of a mission.
    EXPECT_EQ(GetGameFilePath(game, "briefSound ../outside/x.bmp"), "");
    // A path through the "out" link is refused just as a ".." walk out is.
    EXPECT_EQ(GetGameFilePath(game, "briefSound PaintSchemes/Pilots/out/x.bmp"), "");
    // A leading slash is taken below the game folder, not from the system root.
    EXPECT_EQ(GetGameFilePath(game, "briefSound /etc/passwd"), game + "/etc/passwd");
    // Names match without regard to letter case, and the result uses the names as spelled on disk.
    EXPECT_EQ(GetGameFilePath(game, "briefSound paintschemes/pilots/P.BMP"), pilots + "/p.bmp");
    EXPECT_EQ(GetGameFilePath("", "briefSound samples/a.wav"), "");
}
