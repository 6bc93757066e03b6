// Which aircraft is preselected and which skins the list offers for it.
#include "SkinsFixture.h"

TEST_F(SkinsTest, PreselectsTheAircraftOfTheClassOrTheFirstRow) {
    ctx.tables.AircraftTable.append(ctx.tables.AircraftTable[1]);  // a second Spitfire row
    ctx.tables.AircraftTable.last().DisplayName = "Spitfire (copy)";
    const struct {
        QString plane;
        int expected;
    } cases[] = {
        {"La-5", 2},
        {"SpitfireMkVb", 5},  // the last row of that class
        {"spitfiremkvb", 0},  // the class compares with letter case
        {"NoSuchPlane", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        Open(c.plane);
        EXPECT_EQ(Planes()->count(), 6);
        EXPECT_EQ(Planes()->currentIndex(), c.expected) << c.plane.toStdString();
    }
}

TEST_F(SkinsTest, ListsTheSkinsOfTheFolderWithoutVoidAndShowsDefault) {
    Open("Bf-109G-2");
    QStringList shown;
    for (int i = 0; i < Skins()->count(); ++i) shown << Skins()->itemText(i);
    EXPECT_EQ(shown, (QStringList{"default", "default", "JG52", "Winter"}));
    EXPECT_EQ(Skins()->currentIndex(), 0);
    // The folder's own default.bmp is the picture of "default".
    EXPECT_EQ(SkinTag(), SkinFolder("Bf-109_G2/default.bmp"));

    ChooseSkin("Winter");
    EXPECT_EQ(SkinTag(), SkinFolder("Bf-109_G2/Winter.bmp"));
}

TEST_F(SkinsTest, FolderWithDefaultAloneShowsNone) {
    Open("Bf-109G-2");
    ChoosePlane("La-5");
    EXPECT_EQ(Skins()->count(), 1);
    EXPECT_EQ(Skins()->currentIndex(), -1);
    EXPECT_EQ(Skins()->placeholderText(), "None");
    EXPECT_TRUE(SkinTag().isEmpty());  // choosing an aircraft clears the skin image
    EXPECT_FALSE(Enabled("cmd_0"));
    EXPECT_FALSE(Enabled("fraInfo"));
}

TEST_F(SkinsTest, AircraftWithoutSkinFolderEmptiesTheListAndTheLink) {
    WritePicture(env.Path("photos/me109.jpg"), Qt::red);
    Open("Bf-109G-2");
    Locate(env.Path("photos/me109.jpg"));
    ASSERT_TRUE(Enabled("cmd_0"));

    ChoosePlane("Yak-1");
    EXPECT_EQ(Skins()->count(), 0);
    EXPECT_TRUE(Skins()->placeholderText().isEmpty());
    // No skin is chosen, so there is nothing to link the photo to.
    EXPECT_TRUE(PhotoTag().isEmpty());
    EXPECT_FALSE(Enabled("cmd_0"));
    EXPECT_FALSE(Enabled("fraClear"));
}

TEST_F(SkinsTest, EmptyAircraftTableLeavesBothListsEmpty) {
    ctx.tables.AircraftTable.clear();
    Open("Bf-109G-2");
    EXPECT_EQ(Planes()->count(), 0);
    EXPECT_EQ(Skins()->count(), 0);
}
