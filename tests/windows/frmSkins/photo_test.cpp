// Locating, linking and clearing photos in "Aircraft Images".
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "SkinsFixture.h"

TEST_F(SkinsTest, SkinWithoutLinkedPhotoShowsNoPhotoAndDisablesTheFrames) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    // The Tag property of imgPic holds the path of the photo shown.
    EXPECT_EQ(PhotoTag(), Images("Winter.jpg"));
    // cmd_0 is Link, which is off once the skin has its photo.
    EXPECT_FALSE(Enabled("cmd_0"));  // already linked
    EXPECT_TRUE(Enabled("fraClear"));
    EXPECT_TRUE(Enabled("fraInfo"));

    // JG52 has no .jpg in Aircraft Images, so the tag is empty and every photo control turns off.
    ChooseSkin("JG52");
    EXPECT_TRUE(PhotoTag().isEmpty());
    EXPECT_FALSE(Enabled("cmd_0"));
    EXPECT_FALSE(Enabled("lblLink"));
    EXPECT_FALSE(Enabled("fraClear"));
    EXPECT_FALSE(Enabled("fraInfo"));
}

TEST_F(SkinsTest, LocateThenLinkCopiesThePhotoUnderTheSkinName) {
    const QString located = env.Path("photos/me109.jpg");
    WritePicture(located, Qt::red);
    Open("Bf-109G-2");
    ChooseSkin("JG52");
    Locate(located);

    // Locate opens exactly one dialog, and its title, filter and setting name are checked as
    // passed.
    ASSERT_EQ(env.dialogs.Calls().size(), 1);
    EXPECT_EQ(env.dialogs.Calls()[0].Title, "Locate aircarft image");
    EXPECT_EQ(env.dialogs.Calls()[0].Filter, "Image jpg|*.jpg");
    EXPECT_EQ(env.dialogs.Calls()[0].SettingName, "LastImagePath");
    // Comparing through QDir does not depend on the exact spelling of the stored folder.
    EXPECT_EQ(QDir(env.settings.Get("LastImagePath")), QDir(env.Path("photos")));
    // Until Link, the tag points at the located file itself.
    EXPECT_EQ(PhotoTag(), located);
    EXPECT_TRUE(Enabled("cmd_0"));
    EXPECT_TRUE(Enabled("lblLink"));

    Click(0);
    // Link copies the located file byte for byte to the skin's name.
    EXPECT_EQ(ReadBytes(Images("JG52.jpg")), ReadBytes(located));
    EXPECT_EQ(PhotoTag(), Images("JG52.jpg"));
    EXPECT_FALSE(Enabled("cmd_0"));
    // The same skin name of another aircraft shows the same photo.
    ChoosePlane("Spitfire Mk.Vb");
    ChooseSkin("JG52");
    // The photo is named by the skin alone, so the Spitfire's JG52 finds the Bf-109's photo.
    EXPECT_EQ(PhotoTag(), Images("JG52.jpg"));
}

TEST_F(SkinsTest, LinkNeverReplacesAPhotoThatAppearedMeanwhile) {
    const QString located = env.Path("photos/me109.jpg");
    WritePicture(located, Qt::red);
    Open("Bf-109G-2");
    ChooseSkin("JG52");
    Locate(located);
    ASSERT_TRUE(Enabled("cmd_0"));

    // A photo written after Locate must survive Link unchanged; cmd_0 then turns off because the
    // skin has a photo.
    WritePicture(Images("JG52.jpg"), Qt::green);
    const QByteArray theirs = ReadBytes(Images("JG52.jpg"));
    Click(0);
    EXPECT_EQ(ReadBytes(Images("JG52.jpg")), theirs);
    EXPECT_FALSE(Enabled("cmd_0"));
}

TEST_F(SkinsTest, CancelledOrUnreadableLocateClearsThePhoto) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    env.WriteFile("photos/notes.jpg", "not a picture");
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    // The queued cancel makes the dialog return no path, and the shown photo clears even though
    // Winter.jpg exists.
    env.dialogs.QueueCancel();
    Click(1);
    EXPECT_TRUE(PhotoTag().isEmpty());
    EXPECT_FALSE(Enabled("fraInfo"));

    // A .jpg holding text cannot load, so the photo stays empty, Link stays off and the linked
    // Winter.jpg is not touched.
    Locate(env.Path("photos/notes.jpg"));
    EXPECT_TRUE(PhotoTag().isEmpty());
    EXPECT_FALSE(Enabled("cmd_0"));
    EXPECT_TRUE(QFile::exists(Images("Winter.jpg")));
}

TEST_F(SkinsTest, ClearKeepsOnlyTheLatestClearedPhoto) {
    const QString first = env.Path("photos/first.jpg");
    const QString second = env.Path("photos/second.jpg");
    WritePicture(first, Qt::red);
    WritePicture(second, Qt::green);
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    for (const QString& photo : {first, second}) {
        Locate(photo);
        Click(0);
        ASSERT_TRUE(QFile::exists(Images("Winter.jpg")));
        // cmd_3 is Clear. It moves Winter.jpg to Winter-bak.jpg, replacing the previous round's
        // backup, so after two rounds only the second photo's bytes remain.
        Click(3);
        EXPECT_FALSE(QFile::exists(Images("Winter.jpg")));
        EXPECT_EQ(ReadBytes(Images("Winter-bak.jpg")), ReadBytes(photo));
        EXPECT_TRUE(PhotoTag().isEmpty());
        EXPECT_FALSE(Enabled("fraClear"));
    }
    EXPECT_EQ(QDir(ctx.AircraftImagesPath).entryList({"*.jpg"}, QDir::Files),
              QStringList{"Winter-bak.jpg"});
    // The located source files outlive both links and clears.
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
}

TEST_F(SkinsTest, ClearOfALocatedPhotoLeavesItsFileAndTheLinkedPhoto) {
    const QString located = env.Path("photos/other.jpg");
    WritePicture(located, Qt::red);
    WritePicture(Images("Winter.jpg"), Qt::blue);
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    Locate(located);
    // Clear while the tag points at a located file only forgets it: there is no backup, and the
    // linked photo stays.
    Click(3);
    EXPECT_TRUE(PhotoTag().isEmpty());
    EXPECT_TRUE(QFile::exists(located));
    EXPECT_TRUE(QFile::exists(Images("Winter.jpg")));
    EXPECT_FALSE(QFile::exists(Images("Winter-bak.jpg")));
}

TEST_F(SkinsTest, LinkedPhotoThatIsNoPictureCanStillBeCleared) {
    // "app/Aircraft Images" is where Images() points, so this broken file is the skin's linked
    // photo.
    env.WriteFile("app/Aircraft Images/Winter.jpg", "broken");
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    EXPECT_EQ(PhotoTag(), Images("Winter.jpg"));
    EXPECT_TRUE(Enabled("fraClear"));
    Click(3);
    EXPECT_EQ(ReadBytes(Images("Winter-bak.jpg")), "broken");
}

// A pipe holding a skin's photo name in "Aircraft Images" is never read: the manager names
// it when it opens (once a run) and the photo area says why nothing can be linked.
TEST_F(SkinsTest, APipeInAircraftImagesIsNamedAndSaysWhyNoPhotoCanBeLinked) {
    // mkfifo returns 0 on success; the pipe takes the photo name of skin JG52.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Images("JG52.jpg")).constData(), 0600), 0);
    Open("Bf-109G-2");
    // The window names the pipe in a single prompt as it opens.
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"These files of the folder " + ctx.AircraftImagesPath +
                          " are not listed:\n\nJG52.jpg (not a regular file)"});
    ChooseSkin("JG52");
    EXPECT_EQ(PhotoTag(), "");
    EXPECT_FALSE(Enabled("cmd_0"));
    EXPECT_EQ(Find<QLabel>("imgPic")->text(),
              "JG52.jpg in " + ctx.AircraftImagesPath +
                  " is not a regular file: no photo can be linked to this skin.");
    ChooseSkin("Winter");
    // Choosing a skin without the pipe clears the label text.
    EXPECT_EQ(Find<QLabel>("imgPic")->text(), "");
    window->close();
    Open("Bf-109G-2");
    // Reopening in the same run adds no prompt, so the count stays 1.
    EXPECT_EQ(env.prompts.Texts().size(), 1);
}

// A located "photo" that is a pipe would hold the window while it is read: it is refused
// with the reason.
TEST_F(SkinsTest, ALocatedPipeIsRefusedWithItsReason) {
    const QString pipe = env.Path("photos/pipe.jpg");
    env.MakeFolder("photos");
    // The photos folder is made first because mkfifo makes no parent folders.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Open("Bf-109G-2");
    ChooseSkin("JG52");
    Locate(pipe);
    // The refusal comes as one prompt, and the tag and Link stay empty and off.
    EXPECT_EQ(env.prompts.Texts(), QStringList{pipe + " is not a regular file."});
    EXPECT_EQ(PhotoTag(), "");
    EXPECT_FALSE(Enabled("cmd_0"));
}
