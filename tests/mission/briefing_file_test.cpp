// The briefing file: reading the entries, writing the three lines, and the safe save
// with its backup.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/BriefingFile.h"

namespace {
BriefingText Parse(const QString& fixture) {
    return ParseBriefing(ReadBytes(FixturePath("windows_brief/" + fixture)));
}
}  // namespace

TEST(BriefingFile, ThreeLineFileFillsTheEntriesWithoutTheClosingBreak) {
    const BriefingText t = Parse("three_lines.properties");
    EXPECT_EQ(t.Name, "Black Sea Patrol");
    EXPECT_EQ(t.Short, "Escort the Il-2s to Novorossiysk.");
    EXPECT_EQ(t.Description, "Take off at dawn.\nWatch for Bf 109s over the coast.");
    // Reading and writing again leaves the file as it was: no break added per save.
    EXPECT_EQ(BriefingBytes(t), ReadBytes(FixturePath("windows_brief/three_lines.properties")));
}

TEST(BriefingFile, HandEditedFileKeepsKeyWordsInsideValuesAndJoinsContinuations) {
    const BriefingText t = Parse("hand_edited.properties");
    EXPECT_EQ(t.Name, "Name of the game: Kuban");  // the notes above it are dropped
    EXPECT_EQ(t.Short, "Hold the line at Krymskaya.\nShort_ru Derzhat' liniyu");
    EXPECT_EQ(t.Description,
              "The Description below is secret.\ndescription Wind 5 m/s.\nDescription");
}

TEST(BriefingFile, BareLineFeedsAndWindows1252Letters) {
    const BriefingText t = Parse("lf_ansi.properties");
    EXPECT_EQ(t.Name, QString::fromUtf8("Op\u00e9ration Bodenplatte"));
    EXPECT_EQ(t.Short, QString::fromUtf8("Prix: 5 \u20ac"));
    EXPECT_EQ(t.Description, QString::fromUtf8("Les Thunderbolt\u00a0d\u00e9collent."));
    // Written back with CR LF, the letters as the same bytes.
    EXPECT_EQ(BriefingBytes(t), QByteArray("Name Op\xe9"
                                           "ration Bodenplatte\r\nShort Prix: 5 \x80\\n\r\n"
                                           "Description Les Thunderbolt\xa0"
                                           "d\xe9"
                                           "collent.\\n\r\n"));
}

TEST(BriefingFile, LinesReadAsKeyLinesOrContinuations) {
    struct Case {
        const char* bytes;
        const char* name;
        const char* shortText;
        const char* description;
    };
    const Case cases[] = {
        {"Name \r\nShort \\n\r\nDescription \\n\r\n", "", "", ""},
        {"Name A\r\nName B\r\n", "AB", "", ""},                       // a second key line appends
        {"Name A\rShort B\\nC\\n\rDescription D", "A", "B\nC", "D"},  // CR alone ends a line
        {"Name\r\nShort x\r\n", "", "x", ""},  // the bare key word is dropped
        {"NAME A\r\nShort B\r\nName_en C\r\n", "", "BName_en C", ""},
        {"Short \\n\\n\r\n", "", "\n", ""},         // only one closing break goes
        {"Description a\\\\n\r\n", "", "", "a\\"},  // a backslash before the break
    };
    for (const Case& c : cases) {
        const BriefingText t = ParseBriefing(c.bytes);
        EXPECT_EQ(t.Name, c.name) << c.bytes;
        EXPECT_EQ(t.Short, c.shortText) << c.bytes;
        EXPECT_EQ(t.Description, c.description) << c.bytes;
    }
}

TEST(BriefingFile, WritesThreeLinesAndReadsThemBack) {
    EXPECT_EQ(BriefingBytes({}), QByteArray("Name \r\nShort \\n\r\nDescription \\n\r\n"));
    EXPECT_EQ(BriefingBytes({"N", "a\nb", "x\ny\n"}),
              QByteArray("Name N\r\nShort a\\nb\\n\r\nDescription x\\ny\\n\\n\r\n"));

    const BriefingText texts[] = {
        {"Name Description ", "Short \nbriefing", "Description: \n\n<ARMY RED>Go</ARMY>\n"},
        {"", "\n", QString::fromUtf8("Gr\u00fc\u00dfe \u20ac\u00a0")},
    };
    for (const BriefingText& t : texts) {
        const BriefingText back = ParseBriefing(BriefingBytes(t));
        EXPECT_EQ(back.Name, t.Name);
        EXPECT_EQ(back.Short, t.Short);
        EXPECT_EQ(back.Description, t.Description);
    }
}

// Escapes of characters that end a line or stand for a break read back as they were
// read: "\u000D" used to be written as "\n" and came back as a line break, a break in the
// name as a blank.
TEST(BriefingFile, EscapedBreaksAndReturnsReadBackAsRead) {
    const QByteArray files[] = {
        "Name a\\u000Db\r\nShort a\\u000Db\\n\r\nDescription \\u000Dx\\n\r\n",
        "Name Two\\u000Alines\\n\r\nShort \\u2028x\\u2029\\u0085\\n\r\nDescription "
        "a\\u000D\\nb\r\n",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        const BriefingText first = ParseBriefing(file);
        const BriefingText second = ParseBriefing(BriefingBytes(first));
        EXPECT_EQ(second.Name, first.Name);
        EXPECT_EQ(second.Short, first.Short);
        EXPECT_EQ(second.Description, first.Description);
    }
    const BriefingText text = ParseBriefing(files[0]);
    EXPECT_EQ(text.Short, "a\rb");
    EXPECT_EQ(BriefingBytes(text), files[0]);
    EXPECT_EQ(ParseBriefing(files[1]).Name, "Two\nlines\\n");
}

class BriefingSave : public ::testing::Test {
protected:
    QString Backup(const QString& name) const {
        return QDir(env.paths.BackupFolder()).filePath(name);
    }
    bool Save(const QString& path, const BriefingText& text, bool backups) {
        return SaveBriefingFile(path, text, backups, env.paths, env.log, now);
    }

    TestEnv env;
    const QDateTime now{QDate(2026, 3, 7), QTime(14, 5, 9)};
    const QByteArray oldBytes{"Name Old\r\nShort \\n\r\nDescription \\n\r\n"};
    const BriefingText newText{"New", "s", "d"};
};

TEST_F(BriefingSave, WithoutBackupsOverwritesInPlace) {
    const QString path = env.WriteFile("m/a1.properties", oldBytes);
    ASSERT_TRUE(Save(path, newText, false));
    EXPECT_EQ(ReadBytes(path), BriefingBytes(newText));
    EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));
}

TEST_F(BriefingSave, BackupsKeepThePlainNameThenDatedNames) {
    const QString path = env.WriteFile("m/a1.properties", oldBytes);
    ASSERT_TRUE(Save(path, newText, true));
    EXPECT_EQ(ReadBytes(Backup("a1.properties.bak")), oldBytes);
    EXPECT_EQ(ReadBytes(path), BriefingBytes(newText));

    ASSERT_TRUE(Save(path, {"Third", "", ""}, true));
    EXPECT_EQ(ReadBytes(Backup("a1.properties.bak")), oldBytes);
    EXPECT_EQ(ReadBytes(Backup("a1.properties.03-07-26 14-05-09.bak")), BriefingBytes(newText));
}

TEST_F(BriefingSave, MissingFileIsCreatedWithoutBackup) {
    const QString path = env.MakeFolder("m") + "/new.properties";
    ASSERT_TRUE(Save(path, newText, true));
    EXPECT_EQ(ReadBytes(path), BriefingBytes(newText));
    EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));
}

TEST_F(BriefingSave, FailuresLeaveTheFileAsItWasAndAreLogged) {
    // A read-only briefing.
    const QString readOnly = env.WriteFile("m/ro.properties", oldBytes);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_FALSE(Save(readOnly, newText, true));
    EXPECT_EQ(ReadBytes(readOnly), oldBytes);
    EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));

    // The backup cannot be made: nothing is written.
    const QString path = env.WriteFile("m/a1.properties", oldBytes);
    env.WriteFile("app/ZEV Backup", "a file where the folder should be");
    EXPECT_FALSE(Save(path, newText, true));
    EXPECT_EQ(ReadBytes(path), oldBytes);

    // A folder that does not exist.
    EXPECT_FALSE(Save(env.Path("nowhere/x.properties"), newText, false));

    const QString log = QString::fromLatin1(ReadBytes(env.log.Path()));
    EXPECT_EQ(log.count("SaveBriefing\r\n"), 3) << log.toStdString();
    EXPECT_TRUE(log.contains("ro.properties"));
}

TEST_F(BriefingSave, LowerCasedPathsFindTheFileAndItsFolder) {
    const QString real = env.WriteFile("Missions/Kuban/One.properties", oldBytes);
    const QString lower = env.Root() + "/missions/kuban/one.properties";
    EXPECT_EQ(ResolveBriefingPath(lower), real);
    EXPECT_EQ(ResolveBriefingPath(env.Root() + "/missions/kuban/two.properties"),
              env.Path("Missions/Kuban/two.properties"));
    EXPECT_EQ(ResolveBriefingPath(real), real);
    EXPECT_EQ(ResolveBriefingPath(env.Root() + "/none/x.properties"),
              env.Root() + "/none/x.properties");
}

// Localised briefings hold their letters as "\uXXXX": shown as the letters, written back
// as escapes for what the code page cannot hold (letters it can hold stay letters).
TEST(BriefingFile, UnicodeEscapesReadAsLettersAndWrittenBackForTheCodePage) {
    struct Row {
        QByteArray file;
        QString name;
    };
    const QList<Row> rows = {
        {"Name \\u0412\\u044F\\u0437\\u044C\\u043C\\u0430 1942\r\n",
         QString::fromUtf8("Вязьма 1942")},
        {"Name \\u0041\\u00e9\\u20AC\r\n", QString::fromUtf8("Aé€")},
        {"Name C:\\users\\u12\\uXYZ1\\\r\n", "C:\\users\\u12\\uXYZ1\\"},  // no escapes
        {"\xEF\xBB\xBFName Smolensk\r\n", "Smolensk"},  // a byte-order mark is no part of the key
        {"\xEF\xBB\xBFName \xD0\x92\xD1\x8F\r\n", QString::fromUtf8("Вя")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ParseBriefing(row.file).Name, row.name) << row.file.toStdString();

    const BriefingText text{QString::fromUtf8("Вязьма é"), QString::fromUtf8("Ждать\nКурс 270"),
                            QString::fromUtf8("<ARMY RED>Взлёт</ARMY> \U0001F600")};
    const QByteArray bytes = BriefingBytes(text);
    EXPECT_EQ(
        bytes,
        "Name \\u0412\\u044F\\u0437\\u044C\\u043C\\u0430 \xE9\r\n"
        "Short \\u0416\\u0434\\u0430\\u0442\\u044C\\n\\u041A\\u0443\\u0440\\u0441 270\\n\r\n"
        "Description <ARMY RED>\\u0412\\u0437\\u043B\\u0451\\u0442</ARMY> \\uD83D\\uDE00\\n\r\n");
    const BriefingText back = ParseBriefing(bytes);
    EXPECT_EQ(back.Name, text.Name);
    EXPECT_EQ(back.Short, text.Short);
    EXPECT_EQ(back.Description, text.Description);
}

// A backslash that would read back as an escape is written as one, so every text reads
// back as it was typed (a file holding "\u004\u0034" read as "\u0044" and then saved
// came back as "D").
TEST(BriefingFile, BackslashesThatLookLikeEscapesReadBackAsTyped) {
    for (const QString& typed : {QStringLiteral("\\u0044"), QStringLiteral("C:\\new\\u1234\\x"),
                                 QStringLiteral("a\\\nb"), QStringLiteral("end\\")}) {
        const BriefingText text{typed, typed, typed};
        const QByteArray bytes = BriefingBytes(text);
        const BriefingText back = ParseBriefing(bytes);
        EXPECT_EQ(back.Name, typed) << bytes.toStdString();
        EXPECT_EQ(back.Short, typed) << bytes.toStdString();
        EXPECT_EQ(back.Description, typed) << bytes.toStdString();
        EXPECT_EQ(BriefingBytes(back), bytes);
    }
    EXPECT_TRUE(
        BriefingBytes(ParseBriefing("Name \\u004\\u0034\r\n")).startsWith("Name \\u005Cu0044\r\n"));
}

// A real campaign briefing of the corpus reads as Cyrillic and writes back byte for byte.
TEST(BriefingFile, CorpusLocalisedBriefingsRoundTrip) {
    const QDir corpus(QStringLiteral(ZEV_SOURCE_DIR) + "/../shared/corpus/il2fb-mission-parser");
    const QStringList names = corpus.entryList({"*_ru.properties"}, QDir::Files);
    if (names.isEmpty()) GTEST_SKIP() << "no corpus";
    for (const QString& name : names) {
        const QByteArray bytes = ReadBytes(corpus.filePath(name));
        const BriefingText text = ParseBriefing(bytes);
        const QString all = text.Name + text.Short + text.Description;
        EXPECT_FALSE(all.contains("\\u0")) << name.toStdString();
        EXPECT_TRUE(all.contains(QRegularExpression("[\\x{0400}-\\x{04FF}]")))
            << name.toStdString();
        EXPECT_EQ(ParseBriefing(BriefingBytes(text)).Description, text.Description)
            << name.toStdString();
    }
}

// What cannot be a briefing is read as none and never replaced by one: a pipe (reading it
// would wait for a writer), binary data, text without a key line. A blank file may
// become a briefing.
TEST_F(BriefingSave, FilesThatAreNoBriefingAreReadAsNoneAndNeverReplaced) {
    const QString pipe = env.Path("m/pipe.properties");
    env.MakeFolder("m");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 37) % 256);
    binary.replace("Name ", "name ");
    const struct {
        QString path;
        BriefingRead read;
        const char* reason;
        bool replaced;
    } cases[] = {
        {pipe, BriefingRead::Failed, "is not a regular file", false},
        {env.WriteFile("m/binary.properties", binary), BriefingRead::NoKeyLines,
         "holds no briefing lines (Name, Short, Description)", false},
        {env.WriteFile("m/notes.properties", "Some notes\r\nof mine\r\n"), BriefingRead::NoKeyLines,
         "holds no briefing lines (Name, Short, Description)", false},
        {env.WriteFile("m/blank.properties", " \r\n\r\n"), BriefingRead::Read, "", true},
        {env.Path("m/none.properties"), BriefingRead::Missing, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        BriefingText text{"stale", "", ""};
        QString reason;
        EXPECT_EQ(ReadBriefingFile(c.path, text, env.log, &reason), c.read);
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(text.Name.isEmpty());
        const QByteArray before = QFileInfo(c.path).isFile() ? ReadBytes(c.path) : QByteArray();
        EXPECT_EQ(Save(c.path, newText, true), c.replaced);
        if (!c.replaced && QFileInfo(c.path).isFile()) EXPECT_EQ(ReadBytes(c.path), before);
    }
    EXPECT_FALSE(QFileInfo::exists(Backup("binary.properties.bak")));
}

// The editor's boxes lay out a paragraph at once; the longest one is measured in one pass.
TEST(BriefingFile, LongestParagraphOfTheThreeEntries) {
    EXPECT_EQ(LongestParagraph({"", "", ""}), 0);
    EXPECT_EQ(LongestParagraph({"Name", "ab\ncdef\r\ng", "xyz"}), 4);
    EXPECT_EQ(LongestParagraph({"", "", QString(3'000'000, 'w') + "\nend"}), 3'000'000);
}
