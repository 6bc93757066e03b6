/*
 * ScriptedDialogs answers each dialog call from a queue of scripted answers (cancel, one or more
 * paths, a colour) and records each call as a DialogCall with the folder and title it would show.
 * When a caller names a setting, the chosen folder is stored there in Settings and shown as the
 * start folder next time. A cancel, an answer of the wrong kind or an empty queue gives back an
 * empty result or the initial colour, and stores nothing. QtNameFilters and CaseInsensitivePattern
 * turn "name|patterns" filters into Qt filters that match any letter case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "TestKit.h"
#include "services/DialogFilter.h"
#include "services/ScriptedDialogs.h"

namespace {

TEST(DialogServices, CancelGivesNoChoice) {
    TestEnv env;
    ScriptedDialogs dialogs(env.settings);
    env.settings.Save("CopyToDir", "/old");
    // One cancel is queued for each of the five calls below; each call uses up one answer, so none
    // is left at the end.
    for (int i = 0; i < 5; ++i) dialogs.QueueCancel();

    EXPECT_EQ(dialogs.OpenFileDialog("Plane Skins", "Skins (*.bmp)|*.bmp", "SkinDirTemp"), "");
    QStringList files{"left over"};
    // The list comes in non-empty, and a cancel must clear it rather than leave "left over" in it.
    dialogs.OpenFilesDialog(files, "Select files to copy", "Mission Files(*.mis)|*.mis", "CopyToDir");
    EXPECT_TRUE(files.isEmpty());
    EXPECT_EQ(dialogs.SaveFileDialog("SaveAs", "/m/a.mis", "Mission Files |*.mis", "/m"), "");
    EXPECT_EQ(dialogs.ColorDialog(0x8000000Fu), 0x8000000Fu);
    EXPECT_EQ(dialogs.FolderDialog("Select a mission directory", true, "/m"), "");

    // Nothing remembered after a cancel.
    EXPECT_EQ(env.settings.Get("SkinDirTemp"), "");
    EXPECT_EQ(env.settings.Get("CopyToDir"), "/old");
    EXPECT_EQ(dialogs.Calls().size(), 5);
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(DialogServices, OpenFileRemembersItsFolderUnderTheCallersSetting) {
    TestEnv env;
    ScriptedDialogs dialogs(env.settings);
    dialogs.QueuePath("/data/Skins/a.bmp");
    EXPECT_EQ(dialogs.OpenFileDialog("Plane Skins", "Skins (*.bmp)|*.bmp", "SkinDirTemp"),
              "/data/Skins/a.bmp");
    // Nothing stored yet: the dialog started in the home folder.
    EXPECT_EQ(dialogs.Calls().at(0).ShownFolder, QDir::homePath());
    EXPECT_EQ(env.settings.Get("SkinDirTemp"), "/data/Skins");

    dialogs.QueuePath("/a.bmp");
    // An empty title is recorded as given, while the dialog shows the default "Please select a
    // file".
    dialogs.OpenFileDialog("", "Skins (*.bmp)|*.bmp", "SkinDirTemp");
    const DialogCall& second = dialogs.Calls().at(1);
    EXPECT_EQ(second.ShownFolder, "/data/Skins");
    EXPECT_EQ(second.ShownTitle, "Please select a file");
    EXPECT_EQ(second.Title, "");
    EXPECT_EQ(second.SettingName, "SkinDirTemp");
    // The folder of "/a.bmp" is the root, stored as "/".
    EXPECT_EQ(env.settings.Get("SkinDirTemp"), "/");

    // Without a setting name nothing is stored.
    dialogs.QueuePath("/x/b.bmp");
    // With no setting name, no folder is read either, so the dialog starts in the home folder.
    EXPECT_EQ(dialogs.OpenFileDialog("t", "", ""), "/x/b.bmp");
    EXPECT_EQ(dialogs.Calls().at(2).ShownFolder, QDir::homePath());
}

TEST(DialogServices, OpenFilesStoresTheFolderOfTheSelection) {
    TestEnv env;
    ScriptedDialogs dialogs(env.settings);
    QStringList files;

    dialogs.QueuePath("/in/one.mis");
    dialogs.OpenFilesDialog(files, "Select files to copy", "Mission Files(*.mis)|*.mis", "CopyToDir");
    EXPECT_EQ(files, QStringList{"/in/one.mis"});
    EXPECT_EQ(env.settings.Get("CopyToDir"), "/in/");  // one file: with a separator

    dialogs.QueuePaths({"/two/b.mis", "/two/a.mis"});
    dialogs.OpenFilesDialog(files, "Select files to copy", "Mission Files(*.mis)|*.mis", "CopyToDir");
    EXPECT_EQ(files, (QStringList{"/two/b.mis", "/two/a.mis"}));  // in the dialog's order
    // The second call starts in the folder stored by the first call, trailing separator included.
    EXPECT_EQ(dialogs.Calls().at(1).ShownFolder, "/in/");
    EXPECT_EQ(env.settings.Get("CopyToDir"), "/two");  // several: as the dialog gives it
}

TEST(DialogServices, SaveFileAndFolderDefaults) {
    TestEnv env;
    ScriptedDialogs dialogs(env.settings);
    dialogs.QueuePath("/m/new.mis");
    // An empty start folder falls back to the home folder.
    EXPECT_EQ(dialogs.SaveFileDialog("SaveAs", "/m/a.mis", "Mission Files |*.mis", ""), "/m/new.mis");
    const DialogCall& save = dialogs.Calls().at(0);
    EXPECT_EQ(save.Service, "SaveFileDialog");
    EXPECT_EQ(save.DefaultName, "/m/a.mis");
    EXPECT_EQ(save.StartFolder, "");
    EXPECT_EQ(save.ShownFolder, QDir::homePath());

    // The folder comes back with one trailing separator; the root stays "/".
    const std::pair<const char*, const char*> folders[] = {
        {"/games/IL2", "/games/IL2/"}, {"/games/IL2/", "/games/IL2/"}, {"/", "/"}};
    for (const auto& [chosen, expected] : folders) {
        dialogs.QueuePath(chosen);
        EXPECT_EQ(dialogs.FolderDialog("", false, ""), expected) << chosen;
    }
    // Index 1 is the first FolderDialog call, since index 0 is the save call above.
    const DialogCall& folder = dialogs.Calls().at(1);
    EXPECT_EQ(folder.ShownTitle, "Please select a folder");
    EXPECT_EQ(folder.ShownFolder, QDir::homePath());
    EXPECT_FALSE(folder.AllowNewUI);
}

TEST(DialogServices, ColorAnswerAndWrongKindOfAnswer) {
    TestEnv env;
    ScriptedDialogs dialogs(env.settings);
    dialogs.QueueColor(0x00FF00);
    EXPECT_EQ(dialogs.ColorDialog(0xFFFFFF), 0x00FF00u);
    EXPECT_EQ(dialogs.Calls().at(0).InitialColor, 0xFFFFFFu);
    // A path where a colour was expected, and an empty queue, both count as cancel.
    dialogs.QueuePath("/x");
    EXPECT_EQ(dialogs.ColorDialog(0x800000), 0x800000u);
    // The path queued above was used up by the colour call, so the queue is empty here and the
    // folder dialog counts as cancelled.
    EXPECT_EQ(dialogs.FolderDialog("t", true, "/"), "");
}

TEST(DialogFilter, TranslatesToQtFormWithoutLetterCase) {
    // Patterns joined by ';' become space-separated, "*.*" becomes "*", an empty name takes the
    // pattern text as its name, and a filter without '|' gives no filter.
    const std::pair<const char*, QStringList> cases[] = {
        {"Sound file (*.wav)|*.wav", {"Sound file (*.wav) (*.[wW][aA][vV])"}},
        {"Mission Files |*.mis", {"Mission Files (*.[mM][iI][sS])"}},
        {"Image jpg|*.jpg", {"Image jpg (*.[jJ][pP][gG])"}},
        {"Pictures|*.bmp;*.JPG|All|*.*", {"Pictures (*.[bB][mM][pP] *.[jJ][pP][gG])", "All (*)"}},
        {"|*.mis", {"*.mis (*.[mM][iI][sS])"}},
        {"", {}},
        {"No pattern", {}},
    };
    for (const auto& [filter, expected] : cases) EXPECT_EQ(QtNameFilters(filter), expected) << filter;
}

TEST(DialogFilter, PatternsMatchAnyLetterCase) {
    // Matched as the file dialogs do, letter case counting.
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(CaseInsensitivePattern("il2*.?x1")));
    for (const char* name : {"il2fb.ex1", "IL2FB.EX1", "Il2.Dx1"})
        EXPECT_TRUE(pattern.match(name).hasMatch()) << name;
    EXPECT_FALSE(pattern.match("il3fb.ex1").hasMatch());
}
}  // namespace
