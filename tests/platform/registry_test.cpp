#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestKit.h"

TEST(RegistryStore, TextRoundTripAndLetterCaseOfNames) {
    TestEnv env;
    env.store.WriteText(RootKey::CurrentUser, "Software\\Orlenwick\\ZEV Edit", "BackUp", "False");
    EXPECT_EQ(env.store.Read(RootKey::CurrentUser, "software\\orlenwick\\zev edit", "backup"),
              QVariant(QString("False")));
    // "Backup" and "BackUp" are one value.
    env.store.WriteText(RootKey::CurrentUser, "Software\\Orlenwick\\ZEV Edit", "Backup", "True");
    EXPECT_EQ(env.settings.Get("BackUp", "x"), "True");
    env.store.WriteText(RootKey::CurrentUser, "K", "Path", "C:\\Program Files\\Ubi Soft");
    EXPECT_EQ(env.store.Read(RootKey::CurrentUser, "K", "Path").toString(),
              "C:\\Program Files\\Ubi Soft");
    // The roots are apart.
    EXPECT_FALSE(env.store.Read(RootKey::ClassesRoot, "K", "Path").isValid());
}

TEST(RegistryStore, DeleteTreeRemovesSubKeys) {
    TestEnv env;
    env.store.WriteText(RootKey::CurrentUser, "A\\B\\C", "v", "1");
    env.store.WriteText(RootKey::CurrentUser, "A\\Other", "w", "2");
    env.store.DeleteTree(RootKey::CurrentUser, "a\\b");
    EXPECT_FALSE(env.store.KeyExists(RootKey::CurrentUser, "A\\B\\C"));
    EXPECT_FALSE(env.store.KeyExists(RootKey::CurrentUser, "A\\B"));
    EXPECT_EQ(env.store.Read(RootKey::CurrentUser, "A\\Other", "w").toString(), "2");
    env.store.DeleteTree(RootKey::CurrentUser, "Missing\\Key");  // nothing happens
}

TEST(Settings, DefaultsAndKinds) {
    TestEnv env;
    struct Case {
        const char* stored;  // nullptr = missing
        QString expected;
    } cases[] = {{nullptr, "dflt"}, {"", "dflt"}, {"2", "2"}, {"  ", "  "}};
    for (const Case& c : cases) {
        env.settings.DeleteRegKeyTree(kProgramKey, RootKey::CurrentUser);
        if (c.stored) env.settings.Save("ZEVSaveWarn", c.stored);
        EXPECT_EQ(env.settings.Get("ZEVSaveWarn", "dflt"), c.expected)
            << (c.stored ? c.stored : "-");
    }
    env.settings.SaveRegSetting("12", "Num", kSetPath, RootKey::CurrentUser, 1);
    EXPECT_EQ(env.settings.GetRegSetting("Num", kSetPath, RootKey::CurrentUser, {}),
              QVariant(quint32(12)));
    env.settings.SaveRegSetting("x", "Nothing", "Made\\Key", RootKey::CurrentUser, 7);
    EXPECT_TRUE(env.store.KeyExists(RootKey::CurrentUser, "Made\\Key"));
    EXPECT_FALSE(
        env.settings.GetRegSetting("Nothing", "Made\\Key", RootKey::CurrentUser, {}).isValid());
}

TEST(Settings, NoKeyPathReadsNothingAndWritesNothing) {
    TestEnv env;
    Settings bare(env.store);
    EXPECT_FALSE(bare.GetRegSetting("GamePath", kSetPath, RootKey::CurrentUser, "d").isValid());
    bare.Save("GamePath", "/x");
    EXPECT_EQ(env.settings.Get("GamePath", "none"), "none");
}

TEST(Settings, TextToBool) {
    EXPECT_TRUE(TextToBool("True", false));
    EXPECT_TRUE(TextToBool("true", false));
    EXPECT_FALSE(TextToBool("False", true));
    EXPECT_TRUE(TextToBool("-1", false));
    EXPECT_FALSE(TextToBool("0", true));
    EXPECT_TRUE(TextToBool("maybe", true));
}

// A settings file that is not a store (a stray ",", a cut-off write, not readable) is
// never written over: it is kept byte for byte as a dated copy and the store starts empty.
TEST(RegistryStore, UnreadableFileIsKeptAsADatedCopy) {
    struct Row {
        const char* name;
        QByteArray bytes;
        bool keptAside;
    };
    const Row rows[] = {
        {"stray_comma", R"({"2147483649": {"keys": {}},})", true},
        {"cut_off", R"({"2147483649": {"ke)", true},
        {"not_an_object", "[1, 2]", true},
        {"binary", QByteArray("\x00\xff\x10", 3), true},
        {"empty", "", false},
    };
    for (const Row& row : rows) {
        TestEnv env;
        const QString path = env.store.FilePath();
        env.WriteFile("config/ZEV Edit/registry.json", row.bytes);
        EXPECT_EQ(env.settings.Get("GamePath", "dflt"), "dflt") << row.name;
        env.settings.Save("GamePath", "/games/il2");
        EXPECT_EQ(env.settings.Get("GamePath"), "/games/il2") << row.name;
        const QString copy = env.store.SetAsideCopy();
        EXPECT_EQ(!copy.isEmpty(), row.keptAside) << row.name;
        if (!row.keptAside) continue;
        EXPECT_TRUE(QFileInfo(copy).fileName().startsWith("registry.json.unreadable-")) << row.name;
        EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(path).absolutePath());
        EXPECT_EQ(ReadBytes(copy), row.bytes) << row.name;
    }
}

// The file is written only when a change leaves the store different; within a batch the
// changes are seen at once and written together when it ends.
TEST(RegistryStore, WritesOnlyChangesAndABatchAtItsEnd) {
    TestEnv env;
    RegistryStore& store = env.store;
    const QString key = "Software\\Orlenwick\\ZEV Edit";
    store.WriteText(RootKey::CurrentUser, key, "GamePath", "/games/il2");
    store.WriteDword(RootKey::CurrentUser, key, "Count", 3);
    EXPECT_EQ(store.Writes(), 2);
    store.WriteText(RootKey::CurrentUser, key, "GamePath", "/games/il2");
    store.WriteDword(RootKey::CurrentUser, key, "Count", 3);
    store.CreateKey(RootKey::CurrentUser, key);
    store.DeleteTree(RootKey::CurrentUser, "Missing\\Key");
    EXPECT_EQ(store.Writes(), 2);
    store.WriteText(RootKey::CurrentUser, key, "GamePath", "/games/other");
    EXPECT_EQ(store.Writes(), 3);

    const QByteArray before = ReadBytes(store.FilePath());
    {
        const RegistryStore::Batch outer(store);
        const RegistryStore::Batch inner(store);
        store.WriteText(RootKey::CurrentUser, key, "WorkDir", "/opt/zev");
        store.WriteDword(RootKey::CurrentUser, key, "Count", 4);
        store.DeleteTree(RootKey::CurrentUser, key + "\\Sub");
        EXPECT_EQ(store.Read(RootKey::CurrentUser, key, "WorkDir"), QVariant(QString("/opt/zev")));
        EXPECT_EQ(store.Read(RootKey::CurrentUser, key, "Count"), QVariant(quint32(4)));
        EXPECT_EQ(ReadBytes(store.FilePath()), before);
    }
    EXPECT_EQ(store.Writes(), 4);
    RegistryStore other(store.FilePath());
    EXPECT_EQ(other.Read(RootKey::CurrentUser, key, "WorkDir"), QVariant(QString("/opt/zev")));
    EXPECT_EQ(other.Read(RootKey::CurrentUser, key, "Count"), QVariant(quint32(4)));
    EXPECT_EQ(other.Read(RootKey::CurrentUser, key, "GamePath"), QVariant(QString("/games/other")));

    {
        const RegistryStore::Batch unchanged(store);
        store.WriteText(RootKey::CurrentUser, key, "WorkDir", "/opt/zev");
    }
    EXPECT_EQ(store.Writes(), 4);
}

// A settings file kept as a link (a dotfiles folder) is the user's own: the settings are
// written where it leads, and the link stays; one that leads nowhere makes its target in
// a folder that exists. Read again by a new store, as at the next start.
TEST(RegistryStore, ASettingsFileKeptAsALinkIsWrittenWhereItLeads) {
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "a link to the dotfiles' copy" : "a link that leads nowhere");
        TestEnv env;
        const QString dotfile = env.Path("dotfiles/zev/registry.json");
        env.MakeFolder("dotfiles/zev");
        if (targetExists) {
            RegistryStore(dotfile).WriteText(RootKey::CurrentUser, "K", "Kept", "yes");
        }
        const QString path = env.store.FilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(QFile::link(dotfile, path));
        env.store.WriteText(RootKey::CurrentUser, "K", "LastDirPath", "/missions/Пример");
        EXPECT_TRUE(env.store.WriteError().isEmpty()) << env.store.WriteError().toStdString();
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        RegistryStore next(path);
        EXPECT_EQ(next.Read(RootKey::CurrentUser, "K", "LastDirPath").toString(),
                  "/missions/Пример");
        EXPECT_EQ(next.Read(RootKey::CurrentUser, "K", "Kept").toString(),
                  targetExists ? "yes" : "");
        EXPECT_EQ(QDir(env.Path("dotfiles/zev")).entryList(QDir::Files),
                  QStringList{"registry.json"});
    }
}

// A write that fails is never silent: the first failure of a run goes to the handler with
// the reason, once, however many writes fail after it.
TEST(RegistryStore, AFailedWriteIsToldOnceWithTheReason) {
    TestEnv env;
    const QString path = env.store.FilePath();
    QDir().mkpath(path);  // a folder where the file should be
    QStringList told;
    env.store.OnWriteFailed([&told](const QString& reason) { told << reason; });
    env.store.WriteText(RootKey::CurrentUser, "K", "A", "1");
    env.store.WriteText(RootKey::CurrentUser, "K", "B", "2");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], path + " is a folder");
    EXPECT_EQ(env.store.WriteError(), told[0]);
}

// An unreadable settings file kept as a link: the file it leads to is set aside beside
// itself, and the link stays and leads to the new settings.
TEST(RegistryStore, AnUnreadableLinkedFileIsSetAsideAndTheLinkStays) {
    TestEnv env;
    const QString dotfile = env.WriteFile("dotfiles/registry.json", "{ cut");
    const QString path = env.store.FilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::link(dotfile, path));
    env.settings.Save("GamePath", "/games/il2");
    const QString copy = env.store.SetAsideCopy();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(dotfile).absolutePath());
    EXPECT_EQ(ReadBytes(copy), "{ cut");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(RegistryStore(dotfile).Read(RootKey::CurrentUser, kProgramKey, "GamePath").toString(),
              "/games/il2");
}
