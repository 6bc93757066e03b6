// The dialog's checks without a window: the game-folder search and stored Booleans.
#include <gtest/gtest.h>

#include "PrefsKit.h"
#include "windows/frmPrefs/PrefsChecks.h"

// A trailing separator is dropped before climbing, so "/games/IL2/" and "/games/IL2" give the same
// parent; the root and the empty path both give "".
TEST(ParentFolder, ClimbsLikeWindows) {
    EXPECT_EQ(ParentFolder("/games/IL2/"), "/games");
    EXPECT_EQ(ParentFolder("/games/IL2"), "/games");
    EXPECT_EQ(ParentFolder("/games"), "/");
    EXPECT_EQ(ParentFolder("/"), "");
    EXPECT_EQ(ParentFolder(""), "");
}

TEST(FindGameFolderUp, FindsTheFolderHoldingTheSkinsUpTo20LevelsAbove) {
    TestEnv env;
    const QString game = MakeGame(env, "IL2 1946", "g");
    QString deep = "IL2 1946";
    // Builds 21 nested folders d1 to d21 under the game folder, so the search can start at every
    // depth up to one past its limit.
    for (int i = 1; i <= 21; ++i) deep += QString("/d%1").arg(i);
    env.MakeFolder(deep);
    auto below = [&](int levels) {
        QString path = game;
        for (int i = 1; i <= levels; ++i) path += QString("/d%1").arg(i);
        return path;
    };

    // A start that is itself the game folder comes back as given, trailing "/" included; a folder
    // found above it is returned without one.
    EXPECT_EQ(FindGameFolderUp(game + "/"), game + "/");  // as chosen, separator kept
    EXPECT_EQ(FindGameFolderUp(below(1)), game);
    EXPECT_EQ(FindGameFolderUp(below(20) + "/"), game);
    // Twenty levels down is the deepest start that still finds the game; from 21 levels down the
    // result is "".
    EXPECT_EQ(FindGameFolderUp(below(21)), "");
    EXPECT_EQ(FindGameFolderUp(game + "/PaintSchemes/Skins/Bf-109G-2"), game);
    EXPECT_EQ(FindGameFolderUp(env.MakeFolder("elsewhere")), "");
}

TEST(FindGameFolderUp, IgnoresLetterCaseAndWantsAFolder) {
    TestEnv env;
    // The folder names differ from "PaintSchemes/Skins" only in letter case, and they still match.
    env.MakeFolder("upper/PAINTSCHEMES/skins");
    // A file at the skins path does not count, so "file" is not a game folder.
    env.WriteFile("file/PaintSchemes/Skins", "not a folder");
    EXPECT_EQ(FindGameFolderUp(env.Path("upper")), env.Path("upper"));
    EXPECT_EQ(FindGameFolderUp(env.Path("file")), "");
}

TEST(StoredBool, ReadsWordsAndNumbersAndRejectsTheRest) {
    TestEnv env;
    const struct {
        const char* stored;  // nullptr: not stored
        std::optional<bool> expected;
    } cases[] = {
        {nullptr, true}, {"", true},       {"True", true}, {"FALSE", false},
        {"0", false},    {"-1", true},     {"maybe", std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty program key, so a value stored by the case before cannot
        // leak in; a nullptr case stores nothing.
        env.store.DeleteTree(RootKey::CurrentUser, kProgramKey);
        if (c.stored) env.settings.Save("Backup", c.stored);
        // The third argument is the default: missing or empty gives true, "-1" reads as true, "0"
        // as false, and a word that is neither gives nullopt.
        EXPECT_EQ(StoredBool(env.settings, "Backup", "True"), c.expected)
            << (c.stored ? c.stored : "(none)");
    }
}
