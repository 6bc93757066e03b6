// A file the program opens must be a regular file: a named pipe would hold the window
// until something writes to it. Every opener refuses anything else, with a reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PrintKit.h"
#include "TestKit.h"
#include "platform/AtomicFile.h"
#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"

namespace regular_file_test {

// A folder holding one of each kind of name.
struct Kinds {
    TestEnv env;
    QString file = env.WriteFile("f/skin.bmp", "BM");
    QString pipe = env.Path("f/pipe.bmp");
    QString folder = env.MakeFolder("f/folder.bmp");
    QString link = env.Path("f/link.bmp");
    QString dangling = env.Path("f/dangling.bmp");
    QString missing = env.Path("f/missing.bmp");
    Kinds() {
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        EXPECT_TRUE(QFile::link(file, link));
        EXPECT_TRUE(QFile::link(env.Path("gone.bmp"), dangling));
    }
};

TEST(RegularFile, OnlyARegularFileIsOneAndEveryOtherKindSaysWhy) {
    Kinds k;
    const struct {
        QString path;
        const char* refusal;
    } cases[] = {
        {k.file, ""},
        {k.link, ""},
        {k.pipe, "is not a regular file"},
        {k.folder, "is a folder"},
        {k.dangling, "is a link that leads nowhere"},
        {k.missing, "doesn't exist"},
        {QString(), "doesn't exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(FileRefusal(c.path), c.refusal);
        EXPECT_EQ(IsRegularFile(c.path), QString(c.refusal).isEmpty());
        // The file helpers' test, which skins, sounds, images and tables go through.
        EXPECT_EQ(FileExists(c.path), QString(c.refusal).isEmpty());
    }
}

// Each of these used to open the pipe and wait for a writer.
TEST(RegularFile, CopiesAndProfileFilesNeverOpenAPipe) {
    Kinds k;
    QString error;
    EXPECT_FALSE(CopyFileAtomically(k.pipe, k.env.Path("copy.bmp"), IfExists::Replace, &error));
    EXPECT_EQ(error, k.pipe + " is not a regular file");
    EXPECT_FALSE(QFile::exists(k.env.Path("copy.bmp")));

    EXPECT_EQ(GetPrivateProfileString(k.pipe, "s", "k", "default"), "default");
    EXPECT_FALSE(WritePrivateProfileString(k.pipe, "s", "k", "v"));
    EXPECT_FALSE(QFileInfo(k.pipe).isFile()) << "the pipe was replaced by a file";
}

}  // namespace regular_file_test
