// Where a write to a name goes: a link is followed inside its folder (the same folder by
// device and inode, also through a second path or a bind mount), refused out of it or
// into nothing, and the user's own link is followed wherever it leads.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestKit.h"
#include "platform/AtomicFile.h"
#include "platform/PathGuard.h"

namespace resolved_name_test {

// A folder with a file in it and a link "name" to set up per case.
struct Folder {
    TestEnv env;
    QString folder = env.MakeFolder("missions");
    QString file = env.WriteFile("missions/real.mis", "old");
    QString name = env.Path("missions/name.mis");
    QString outside = env.WriteFile("shared/other.mis", "theirs");
};

TEST(ResolvedName, TheRuleOfEveryWriteFollowsALinkOnlyInsideItsFolder) {
    const struct {
        const char* what;
        std::function<QString(Folder&)> link;  // what the link at the name holds
        QString refusal;                       // "" when the write goes to the file led to
    } cases[] = {
        {"a name of the folder", [](Folder&) { return QString("real.mis"); }, ""},
        {"the folder's own path", [](Folder& f) { return f.file; }, ""},
        {"a second path to the folder",
         [](Folder& f) {
             QFile::link(f.folder, f.env.Path("alias"));
             return f.env.Path("alias/real.mis");
         },
         ""},
        {"a folder below",
         [](Folder& f) { return f.env.WriteFile("missions/sub/deep.mis", "old"); }, ""},
        {"a link to a link of the folder",
         [](Folder& f) {
             QFile::link("real.mis", f.env.Path("missions/step.mis"));
             return QString("step.mis");
         },
         ""},
        {"out of the folder", [](Folder& f) { return f.outside; }, "is a link to {out}, outside "},
        {"up and out", [](Folder&) { return QString("../shared/other.mis"); },
         "is a link to {out}, outside "},
        {"nowhere", [](Folder&) { return QString("gone.mis"); }, "is a link that leads nowhere"},
        {"a folder", [](Folder& f) { return f.env.MakeFolder("missions/dir"); }, "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        ASSERT_TRUE(QFile::link(c.link(f), f.name));
        const QString led = QFileInfo(f.name).canonicalFilePath();
        const WriteOutcome out = WriteFileAtomic(f.name, "new");
        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(out.ok) << out.error.toStdString();
            EXPECT_EQ(out.writtenPath, led);
            EXPECT_EQ(ReadBytes(led), "new");
            EXPECT_TRUE(LinkRefusal(f.name, f.folder).isEmpty());
        } else {
            const QString refusal =
                QString(c.refusal).replace("{out}", QFileInfo(f.outside).canonicalFilePath());
            EXPECT_FALSE(out.ok);
            EXPECT_TRUE(out.error.startsWith(f.name + " " + refusal)) << out.error.toStdString();
        }
        EXPECT_TRUE(QFileInfo(f.name).isSymLink());
        EXPECT_EQ(ReadBytes(f.outside), "theirs");
    }
}

// The user's own link (the mission read through it, the settings file, the log) is
// followed out of its folder; one that leads nowhere makes its target where its folder
// exists, and is refused where it does not.
TEST(ResolvedName, TheUsersOwnLinkIsFollowedWhereverItLeads) {
    Folder f;
    ASSERT_TRUE(QFile::link(f.outside, f.name));
    ASSERT_TRUE(WriteFileAtomic(f.name, "new", IfExists::Replace, nullptr, AtLink::Own).ok);
    EXPECT_EQ(ReadBytes(f.outside), "new");
    EXPECT_TRUE(QFileInfo(f.name).isSymLink());

    const QString made = f.env.Path("shared/made.mis");
    QFile::remove(f.name);
    ASSERT_TRUE(QFile::link(made, f.name));
    ASSERT_TRUE(AppendToFile(f.name, "line\n", nullptr, AtLink::Own));
    EXPECT_EQ(ReadBytes(made), "line\n");

    QFile::remove(f.name);
    ASSERT_TRUE(QFile::link(f.env.Path("no folder/x.mis"), f.name));
    const WriteOutcome out =
        WriteFileAtomic(f.name, "new", IfExists::Replace, nullptr, AtLink::Own);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.error, f.name + " is a link that leads nowhere");
    EXPECT_FALSE(QFileInfo::exists(f.env.Path("no folder")));
}

// The missions folder mounted a second time: a link to a file of the folder through the
// other mount is a link inside the folder, as the folders' device and inode say.
TEST(ResolvedName, ALinkThroughABindMountOfTheFolderStaysInside) {
    Folder f;
    const QString bound = f.env.MakeFolder("bound");
    if (::mount(QFile::encodeName(f.folder).constData(), QFile::encodeName(bound).constData(),
                nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no bind mount here: " << std::strerror(errno);
    const struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(bound)};
    ASSERT_TRUE(QFile::link(bound + "/real.mis", f.name));
    EXPECT_TRUE(LinkRefusal(f.name, f.folder).isEmpty());
    const WriteOutcome out = WriteFileAtomic(f.name, "new");
    EXPECT_TRUE(out.ok) << out.error.toStdString();
    EXPECT_EQ(ReadBytes(f.file), "new");
}

}  // namespace resolved_name_test
