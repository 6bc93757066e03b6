// The file association: the emulated HKEY_CLASSES_ROOT keys and the desktop entry with
// its MIME package, written and removed together.
#include "services/Associations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "DesktopToolsKit.h"
#include "TestKit.h"
#include "services/DesktopEntry.h"

namespace {
// Reads the key's unnamed value (value name "") from the emulated classes root as text. A key that
// was removed reads back as "", which the removal checks below rely on.
QString Default(const TestEnv& env, const QString& key) {
    return env.store.Read(RootKey::ClassesRoot, key, "").toString();
}

// Members are built in declaration order, so env, tools, program and dataHome exist before assoc
// is built from them. Moving assoc above any of them would build it from unconstructed members.
struct AssocFixture : ::testing::Test {
    TestEnv env;
    RecordingTools tools;
    QString dataHome = UserDataHome();  // XDG_DATA_HOME, which TestEnv points at "data"
    // The program path holds a space, so the checks below show how each side writes it: unquoted
    // in the key command, quoted in the desktop entry's Exec line.
    QString program = env.Path("app dir/zev");
    AssociationEnv assoc{env.settings, env.log, tools, program, dataHome};

    // Expects exactly two tool runs: the MIME database first, then the desktop database, each
    // given its folder under dataHome. ASSERT stops the check before the runs are indexed when the
    // count differs.
    void ExpectNotifiedOnce() {
        ASSERT_EQ(tools.runs.size(), 2);
        EXPECT_EQ(tools.runs[0].first, "update-mime-database");
        EXPECT_EQ(tools.runs[0].second, QStringList{dataHome + "/mime"});
        EXPECT_EQ(tools.runs[1].first, "update-desktop-database");
        EXPECT_EQ(tools.runs[1].second, QStringList{dataHome + "/applications"});
    }
};
}  // namespace

// The extension of the file name is dropped ("ZEV.exe" gives "ZEV"), spaces stay unquoted, and a
// name without an extension stays as it is.
TEST(AssociationCommand, FolderJoinedWithNameWithoutExtensionUnquoted) {
    EXPECT_EQ(AssociationCommand("/opt/My Tools/ZEV.exe"), "/opt/My Tools/ZEV %1");
    EXPECT_EQ(AssociationCommand("/usr/lib/zev/zev"), "/usr/lib/zev/zev %1");
}

TEST_F(AssocFixture, RegisterWritesTheSixKeysAndBothDesktopFiles) {
    ASSERT_EQ(dataHome, env.Path("data"));
    EXPECT_FALSE(IsAssociated(env.settings));
    RegisterAssociations(assoc);

    EXPECT_EQ(Default(env, "ZEV.mis"), "ZEV");
    EXPECT_EQ(Default(env, "ZEV.properties"), "ZEV Briefing");
    EXPECT_EQ(Default(env, ".mis"), "ZEV.mis");
    EXPECT_EQ(Default(env, ".properties"), "ZEV.properties");
    EXPECT_EQ(Default(env, "ZEV.mis\\shell\\open\\command"), program + " %1");
    EXPECT_EQ(Default(env, "ZEV.properties\\shell\\open\\command"), program + " %1");
    EXPECT_TRUE(IsAssociated(env.settings));

    const QString entry = QString::fromUtf8(ReadBytes(DesktopEntryPath(dataHome)));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"" + program + "\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(
        entry.contains("\nMimeType=application/x-zev-mission;application/x-zev-briefing;\n"));
    const QString mime = QString::fromUtf8(ReadBytes(MimePackagePath(dataHome)));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.mis\"/>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.properties\" weight=\"10\"/>"));
    EXPECT_TRUE(mime.contains("<comment>ZEV Briefing</comment>"));
    ExpectNotifiedOnce();
    // A register that succeeds writes nothing to the error log, so the log file is not even
    // created.
    EXPECT_FALSE(QFile::exists(env.log.Path()));
}

TEST_F(AssocFixture, RemoveTakesEverythingOutAgain) {
    RegisterAssociations(assoc);
    // The runs are cleared after registering, so ExpectNotifiedOnce counts only the two
    // notifications that the removal sends.
    tools.runs.clear();
    RemoveAssociations(assoc);

    for (const char* key :
         {".mis", ".properties", "ZEV.mis", "ZEV.properties", "ZEV.mis\\shell\\open\\command"})
        EXPECT_EQ(Default(env, key), "") << key;
    EXPECT_FALSE(env.store.KeyExists(RootKey::ClassesRoot, "ZEV.mis"));
    EXPECT_FALSE(env.store.KeyExists(RootKey::ClassesRoot, "ZEV.properties"));
    EXPECT_FALSE(IsAssociated(env.settings));
    EXPECT_FALSE(QFile::exists(DesktopEntryPath(dataHome)));
    EXPECT_FALSE(QFile::exists(MimePackagePath(dataHome)));
    ExpectNotifiedOnce();
}

TEST_F(AssocFixture, RemoveLeavesAnotherProgramsExtensionEntry) {
    RegisterAssociations(assoc);
    // Another program takes over the .properties default and adds a named value to .mis after ZEV
    // registered; removal must keep both.
    env.store.WriteText(RootKey::ClassesRoot, ".properties", "", "JavaProperties");
    env.store.WriteText(RootKey::ClassesRoot, ".mis", "Content Type", "text/plain");
    RemoveAssociations(assoc);

    EXPECT_EQ(Default(env, ".properties"), "JavaProperties");
    // The .mis default that ZEV set is cleared, while the Content Type value beside it survives,
    // so removal deletes values, not the whole key.
    EXPECT_EQ(Default(env, ".mis"), "");
    EXPECT_EQ(env.store.Read(RootKey::ClassesRoot, ".mis", "Content Type").toString(),
              "text/plain");
}

// Another program's ".properties" (or ".mis") is never taken, and removing the association
// leaves every extension as it was before; the desktop side claims only our own types.
TEST_F(AssocFixture, OtherProgramsTypesAreNeverTakenAndRemovalRestores) {
    struct Row {
        QString mis, properties;            // before
        QString misAfter, propertiesAfter;  // while associated
    };
    // Example, second row: .properties already belongs to JavaProperties, so only .mis is taken.
    // In the fourth row, the lowercase "zev.properties" counts as ZEV's own and is rewritten as
    // "ZEV.properties".
    const QList<Row> rows = {
        {"", "", "ZEV.mis", "ZEV.properties"},
        {"", "JavaProperties", "ZEV.mis", "JavaProperties"},
        {"OtherEditor.mis", "JavaProperties", "OtherEditor.mis", "JavaProperties"},
        {"ZEV.mis", "zev.properties", "ZEV.mis", "ZEV.properties"},
    };
    for (const Row& row : rows) {
        // The classes root tree is deleted before each row, so keys left by the previous row do
        // not carry over.
        env.settings.DeleteRegKeyTree("", RootKey::ClassesRoot);
        if (!row.mis.isEmpty()) env.store.WriteText(RootKey::ClassesRoot, ".mis", "", row.mis);
        if (!row.properties.isEmpty())
            env.store.WriteText(RootKey::ClassesRoot, ".properties", "", row.properties);
        RegisterAssociations(assoc);
        EXPECT_EQ(Default(env, ".mis"), row.misAfter);
        EXPECT_EQ(Default(env, ".properties"), row.propertiesAfter);
        EXPECT_TRUE(IsAssociated(env.settings));
        const QString entry = QString::fromUtf8(ReadBytes(DesktopEntryPath(dataHome)));
        EXPECT_FALSE(entry.contains("text/")) << entry.toStdString();
        RemoveAssociations(assoc);
        // Whether the types are "ours" is decided by .mis alone. In the fourth row both extensions
        // end up cleared, .properties too, because registering had rewritten it to ZEV's own
        // value.
        const bool ours = row.mis.startsWith("ZEV");
        EXPECT_EQ(Default(env, ".mis"), ours ? QString() : row.mis);
        EXPECT_EQ(Default(env, ".properties"), ours ? QString() : row.properties);
        EXPECT_FALSE(QFile::exists(DesktopEntryPath(dataHome)));
        EXPECT_FALSE(QFile::exists(MimePackagePath(dataHome)));
    }
}

// A turn that cannot be done whole is not done: the reason comes back and is logged, the
// keys and both desktop files stay as they were, and the desktop is not told. A file
// standing where a folder must be made, or a folder where a file must be removed, stands
// in for a folder that cannot be written.
TEST(AssociationFailure, ATurnThatCannotBeDoneWholeLeavesEverythingAsItWas) {
    struct Row {
        const char* name;
        bool associated;  // before
        // A path under env that is blocked before the turn. For "on" rows a plain file stands at
        // it; for "off" rows it becomes a folder holding a file "x", so the desktop file to be
        // removed is a non-empty folder.
        QString blocked;
    };
    const Row rows[] = {
        {"on, no applications folder", false, "data/applications"},
        {"on, settings file not kept", false, "lost"},
        {"off, entry not removed", true, "data/applications/zev-edit.desktop"},
        {"off, package not removed", true, "data/mime/packages/zev-edit.xml"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestEnv env;
        RecordingTools tools;
        // This store lives under "lost", which the "lost" row turns into a plain file, so these
        // settings cannot be saved there.
        RegistryStore lostStore(env.Path("lost/registry.json"));
        Settings lost(lostStore);
        const QString home = env.Path("data");
        const AssociationEnv assoc{row.blocked == "lost" ? lost : env.settings, env.log, tools,
                                   env.Path("app/zev"), home};
        // Rows that start associated must register cleanly first; an empty failure text means
        // success.
        if (row.associated) ASSERT_EQ(RegisterAssociations(assoc), "");
        const QByteArray entry = ReadBytes(DesktopEntryPath(home));
        const QByteArray package = ReadBytes(MimePackagePath(home));
        QFile::remove(env.Path(row.blocked));
        env.WriteFile(row.blocked + (row.associated ? "/x" : ""), "");
        tools.runs.clear();

        const QString failure =
            row.associated ? RemoveAssociations(assoc) : RegisterAssociations(assoc);
        EXPECT_FALSE(failure.isEmpty());
        // The log line must end with the failure text followed straight away by the name of the
        // function that failed and CRLF.
        EXPECT_TRUE(QString::fromUtf8(ReadBytes(env.log.Path()))
                        .endsWith(failure + (row.associated ? "RemoveAssociations\r\n"
                                                            : "RegisterAssociations\r\n")));
        EXPECT_EQ(IsAssociated(assoc.settings), row.associated);
        EXPECT_TRUE(tools.runs.isEmpty());
        const QList<std::pair<QString, QByteArray>> files = {{DesktopEntryPath(home), entry},
                                                             {MimePackagePath(home), package}};
        for (const auto& [path, before] : files)
            if (!path.endsWith(row.blocked))
                EXPECT_EQ(ReadBytes(path), before) << path.toStdString();
        // The package exists afterwards exactly when it existed before: present for "off" rows,
        // absent for "on" rows.
        EXPECT_EQ(QFileInfo::exists(MimePackagePath(home)), row.associated);
    }
}

// The path is wrapped in double quotes. Each of " $ ` gets two backslashes in front, a backslash
// becomes four, and % is doubled. For example, /opt/a"b/zev gives "/opt/a\\"b/zev", while ' ; ( )
// pass through unchanged.
TEST(DesktopExecArgument, QuotesAndEscapesWhatTheExecKeyReserves) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/usr/bin/zev", R"("/usr/bin/zev")"},
        {"/home/me/My Games/zev", R"("/home/me/My Games/zev")"},
        {"/opt/a\"b/zev", R"("/opt/a\\"b/zev")"},
        {"/opt/$HOME/zev", R"("/opt/\\$HOME/zev")"},
        {"/opt/a`b/zev", R"("/opt/a\\`b/zev")"},
        {"/opt/back\\slash/zev", R"("/opt/back\\\\slash/zev")"},
        {"/opt/100%/zev", R"("/opt/100%%/zev")"},
        {"/opt/it's;(x)/zev", R"("/opt/it's;(x)/zev")"},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopExecArgument(c.path), c.expected) << c.path;
}
