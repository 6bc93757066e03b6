/*
 * Tests loading the game's paint-scheme folders: aircraft skin folders into SkinTable, pilot and
 * nose-art file lists, lookups over SkinTable, and file paths taken from a mission line. Each test
 * builds a game folder under TestEnv, often with mixed-case folder names, and calls the loaders on
 * it. The checks cover the rows, the prompts shown and the exact bytes of the error log. A missing
 * Skins folder ends the program after one critical prompt; a Skins folder with no skin folders is
 * only logged.
 */
#include "services/reference/PaintSchemes.h"

#include <gtest/gtest.h>

#include "PrintKit.h"
#include "TestKit.h"

// Only folders directly under SKINS become rows; the hidden folder and the loose bitmap are
// skipped. A row lists "default" and then its .bmp files in any case. The key drops '-' and '_',
// so "Bf-109_G2" becomes "Bf109G2".
TEST(LoadPlaneSkins, MixedCaseGameFolder) {
    TestEnv env;
    env.WriteFile("game/paintschemes/SKINS/Bf-109_G2/A.BMP", "x");
    env.WriteFile("game/paintschemes/SKINS/Bf-109_G2/b.bmp", "x");
    env.WriteFile("game/paintschemes/SKINS/Bf-109_G2/notes.txt", "x");
    env.WriteFile("game/paintschemes/SKINS/spitfire/readme.txt", "x");
    env.WriteFile("game/paintschemes/SKINS/.hidden/c.bmp", "x");
    env.WriteFile("game/paintschemes/SKINS/loose.bmp", "x");
    env.MakeFolder("game/paintschemes/SKINS/P-51.D_20");
    env.MakeFolder("game/paintschemes/SKINS/SPITFIRE");
    ReferenceTables tables;
    ASSERT_EQ(LoadPlaneSkins(tables, env.Path("game"), env.log, env.prompts, env.settings),
              LoadResult::Continue);
    const QString skins = env.Path("game/paintschemes/SKINS");
    const auto& t = tables.SkinTable;
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].FolderKey, "Bf109G2");
    EXPECT_EQ(t[0].FolderPath, skins + "/Bf-109_G2");
    EXPECT_EQ(t[0].Files,
              QStringList({"default", skins + "/Bf-109_G2/A.BMP", skins + "/Bf-109_G2/b.bmp"}));
    EXPECT_EQ(t[1].FolderKey, "P51.D20");   // "." stays in a folder key
    EXPECT_EQ(t[2].FolderKey, "SPITFIRE");  // names equal but for case: a fixed order
    EXPECT_EQ(t[3].FolderKey, "spitfire");
    EXPECT_EQ(t[3].Files, QStringList({"default"}));
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));

    // A skin copied in later is listed in name order, "default" still first.
    env.WriteFile("game/paintschemes/SKINS/Bf-109_G2/Ab.bmp", "x");
    // Rereads only row 0's folder and keeps its key.
    ReLoadSinglePlaneSkin(tables, 0, env.log);
    EXPECT_EQ(t[0].Files, QStringList({"default", skins + "/Bf-109_G2/A.BMP",
                                       skins + "/Bf-109_G2/Ab.bmp", skins + "/Bf-109_G2/b.bmp"}));
    EXPECT_EQ(t[0].FolderKey, "Bf109G2");
    // Row 4 is past the four rows, so only a log line is written.
    ReLoadSinglePlaneSkin(tables, 4, env.log);
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()), "No skin folder row 4ReLoadSinglePlaneSkin\r\n");
}

// The folder has no Skins subfolder, so the existing rows are cleared, two lines are logged and
// one critical prompt is shown. The saved GamePath is also emptied.
TEST(LoadPlaneSkins, MissingSkinsFolderEndsTheProgram) {
    TestEnv env;
    env.MakeFolder("game/PaintSchemes/Pilots");
    env.settings.Save("GamePath", env.Path("game"));
    ReferenceTables tables;
    tables.SkinTable.append(SkinRecord{});
    EXPECT_EQ(LoadPlaneSkins(tables, env.Path("game"), env.log, env.prompts, env.settings),
              LoadResult::EndProgram);
    EXPECT_TRUE(tables.SkinTable.isEmpty());
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()),
              env.Path("game/PaintSchemes/Skins/").toUtf8() +
                  "Path not found, ZEV with not run!\r\n"
                  "No aircraft skin folders foundLoadPlaneSkins\r\n");
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].text, "Check the error log file for errors.");
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(env.prompts.Records()[0].title, "ZEV");
    EXPECT_EQ(env.settings.Get("GamePath", "unset"), "unset");  // stored empty

    // An empty game path also ends the program.
    TestEnv noGame;
    EXPECT_EQ(LoadPlaneSkins(tables, "", noGame.log, noGame.prompts, noGame.settings),
              LoadResult::EndProgram);
}

// A loose file alone gives no rows; the gap is logged without a prompt and loading goes on.
TEST(LoadPlaneSkins, EmptySkinsFolderGoesOn) {
    TestEnv env;
    env.WriteFile("game/PaintSchemes/Skins/loose.bmp", "x");
    ReferenceTables tables;
    EXPECT_EQ(LoadPlaneSkins(tables, env.Path("game"), env.log, env.prompts, env.settings),
              LoadResult::Continue);
    EXPECT_TRUE(tables.SkinTable.isEmpty());
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()),
              "No aircraft skin folders foundLoadPlaneSkins\r\n");
}

// The stale entries are replaced. Only the .bmp files of PILOTS are listed, in name order, while
// a.jpg is skipped. With no nose-art folder that list is empty, and an empty game path empties the
// pilot list too.
TEST(PaintSchemes, PilotsAndNoseArt) {
    TestEnv env;
    env.WriteFile("game/paintschemes/PILOTS/b.BMP", "x");
    env.WriteFile("game/paintschemes/PILOTS/a.bmp", "x");
    env.WriteFile("game/paintschemes/PILOTS/a.jpg", "x");
    QStringList pilots{"stale"}, noseArt{"stale"};
    LoadPilotSkins(pilots, env.Path("game"));
    LoadNoseArt(noseArt, env.Path("game"));
    const QString folder = env.Path("game/paintschemes/PILOTS/");
    EXPECT_EQ(pilots, QStringList({folder + "a.bmp", folder + "b.BMP"}));
    EXPECT_TRUE(noseArt.isEmpty());
    LoadPilotSkins(pilots, "");
    EXPECT_TRUE(pilots.isEmpty());
}

// Keys match ignoring case, and the first of two case-equal keys wins, so "bf109g2" gives 0, not
// 2. Empty keys and empty tables also give 0, while SkinRowAt out of range gives an empty record.
TEST(SkinLookup, BySkinFolder) {
    ReferenceTables t;
    t.SkinTable = {{"Bf109G2", "/g/Bf-109_G2", {"default"}},
                   {"Spitfire", "/g/Spitfire", {"default", "/g/Spitfire/a.bmp"}},
                   {"bf109g2", "/g/bf109g2", {"default"}}};
    struct Case {
        QString folder;
        int index;
    } cases[] = {{"BF109G2", 0},   {"bf109g2", 0}, {"spitfire", 1},
                 {"Bf-109_G2", 0}, {"P51", 0},     {"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetSkinIndex(t, c.folder), c.index) << c.folder.toStdString();
        EXPECT_EQ(GetSkinIndex(ReferenceTables{}, c.folder), 0);
    }
    EXPECT_EQ(SkinRowAt(t, 1).Files.size(), 2);
    EXPECT_TRUE(SkinRowAt(ReferenceTables{}, 0).Files.isEmpty());
    EXPECT_TRUE(SkinRowAt(t, -1).FolderPath.isEmpty());
}

// The path is the second blank-separated field of the trimmed line, with backslashes turned into
// slashes, under the game folder. An existing file is found ignoring case and returned as it is
// spelled on disk; otherwise the written path is returned. An empty second field gives "".
TEST(GameFilePath, FromMissionLine) {
    TestEnv env;
    env.WriteFile("game/samples/BRIEF/A.wav", "x");
    const QString game = env.Path("game");
    struct Case {
        QString line, path;
    } cases[] = {
        {"  briefSound Samples/Brief/a.wav",
         env.Path("game/samples/BRIEF/A.wav")},  // found ignoring case
        {"briefSound Samples/Brief/new.wav ", game + "/Samples/Brief/new.wav"},
        {"briefSound Samples\\x.wav extra", game + "/Samples/x.wav"},
        {"briefSound", ""},
        {"briefSound  Samples/a.wav", ""},  // two blanks: the second part is empty
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetGameFilePath(game, c.line), c.path) << c.line.toStdString();
}
