// The line splitter, FixLineBreaks and the line-recognition helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "FileSizeLimit.h"
#include "ReaderKit.h"
#include "WriteAccessKit.h"
#include "mission/LinePatterns.h"
#include "mission/MissionLines.h"

TEST(SplitMissionLines, CrLfLoneCrAndLoneLfEachEndALine) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"a\r\nb\nc\rd\n", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n  \r\nb", {"a", "", "  ", "b"}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitMissionLines(c.text), c.lines) << c.text;
        EXPECT_EQ(DecodeMissionLines(c.text), c.lines) << c.text;
    }
}

TEST(DecodeMissionLines, DecodesEachLineFromTheCodePage) {
    const QByteArray bytes(
        "caf\xE9 \x80\r\n\x9F\x81\0x\rlong line of plain text \x93quoted\x94\n\xFF", 47);
    const QStringList expected = {QString::fromUtf16(u"caf\u00E9 \u20AC"),
                                  QString::fromUtf16(u"\u0178\u0081") + QChar(0) + "x",
                                  QString::fromUtf16(u"long line of plain text \u201Cquoted\u201D"),
                                  QString::fromUtf16(u"\u00FF")};
    EXPECT_EQ(DecodeMissionLines(bytes), expected);
}

TEST(FixLineBreaks, RewritesLfOnlyFilesAndLeavesOthers) {
    QByteArray hundred;
    QByteArray hundredFixed;
    for (int i = 0; i < 100; ++i) {
        const QByteArray line = i % 10 == 3   ? QByteArray("   ")
                                : i % 10 == 7 ? QByteArray()
                                              : "  line " + QByteArray::number(i);
        hundred += line + "\n";
        if (!line.trimmed().isEmpty()) hundredFixed += line + "\r\n";
    }
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"100 LF lines with blank ones", hundred, hundredFixed},
        {"a tab-only line is blank too", "a\n\t\nb\n", "a\r\nb\r\n"},
        {"one CR at the very end", "[MAIN]\n  TIME 12\n[Wing]\r",
         "[MAIN]\r\n  TIME 12\r\n[Wing]\r\n"},
        {"single line", "[MAIN]", "[MAIN]"},
        {"two parts", "[MAIN]\n  TIME 12", "[MAIN]\n  TIME 12"},
        {"two parts ending in LF", "[MAIN]\n", "[MAIN]\n"},
        {"CR LF file", "a\r\nb\nc\r\nd\r\n", "a\r\nb\nc\r\nd\r\n"},
        {"empty file", "", ""},
    };
    ReaderKit kit;
    for (const auto& c : cases) {
        const QString path = kit.env.WriteFile("fix.mis", c.before);
        EXPECT_TRUE(FixLineBreaks(path)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
    EXPECT_TRUE(FixLineBreaks(kit.env.Path("missing.mis")));
}

TEST(FixLineBreaks, AFailedWriteLeavesTheFileAsItWas) {
    ReaderKit kit;
    const QByteArray lfOnly = "[MAIN]\n  TIME 12\n[Wing]\n  g0100\n";
    const QString path = kit.env.WriteFile("missions/lf.mis", lfOnly);
    {
        FileSizeLimit limit;
        EXPECT_FALSE(FixLineBreaks(path));
    }
    EXPECT_EQ(ReadBytes(path), lfOnly);
    EXPECT_EQ(QDir(kit.env.Path("missions")).entryList(QDir::Files), QStringList{"lf.mis"});

    // The reader goes on: lone LFs end lines as well, so nothing is lost.
    LoadMissionArray(kit.state, {path}, kit.env.log);
    {
        FileSizeLimit limit;
        EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    }
    EXPECT_EQ(kit.state.MissionArray[0].FileLines,
              QStringList({"[MAIN]", "  TIME 12", "[Wing]", "  g0100"}));
    EXPECT_TRUE(kit.state.MissionArray[0].Loaded);
}

TEST(FixLineBreaks, TheRepairOnReadKeepsABackupFirst) {
    ReaderKit kit;
    const QByteArray lfOnly = "[MAIN]\n  TIME 12\n\n[Wing]\n";
    const QString path = kit.env.WriteFile("missions/lf.mis", lfOnly);
    kit.services.backupFolder = kit.env.Path("data/ZEV Backup");
    LoadMissionArray(kit.state, {path}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    EXPECT_EQ(ReadBytes(path), "[MAIN]\r\n  TIME 12\r\n[Wing]\r\n");
    EXPECT_EQ(ReadBytes(kit.env.Path("data/ZEV Backup/lf.mis.bak")), lfOnly);

    // The backup holds the old bytes exactly, a single CR at the very end too.
    const QByteArray crAtEnd = "[MAIN]\n  TIME 12\n[Wing]\r";
    const QString third = kit.env.WriteFile("missions/cr.mis", crAtEnd);
    LoadMissionArray(kit.state, {third}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    EXPECT_EQ(ReadBytes(third), "[MAIN]\r\n  TIME 12\r\n[Wing]\r\n");
    EXPECT_EQ(ReadBytes(kit.env.Path("data/ZEV Backup/cr.mis.bak")), crAtEnd);
    EXPECT_EQ(kit.state.MissionArray[0].FileLines, QStringList({"[MAIN]", "  TIME 12", "[Wing]"}));

    // No backup, no repair: the file stays as it is and is still read.
    const QString second = kit.env.WriteFile("missions/lf2.mis", lfOnly);
    kit.env.WriteFile("blocked", "a file where the folder would be");
    kit.services.backupFolder = kit.env.Path("blocked/ZEV Backup");
    LoadMissionArray(kit.state, {second}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    EXPECT_EQ(ReadBytes(second), lfOnly);
    EXPECT_EQ(kit.state.MissionArray[0].FileLines,
              QStringList({"[MAIN]", "  TIME 12", "", "[Wing]"}));
}

// The device and inode of the file at path: another file put in its place has others.
std::pair<dev_t, ino_t> FileNumbers(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// A file nobody may write is the user's to keep as it is: not repaired, no backup made, its
// mode kept; the reader takes its lone LFs as line ends and marks it write-protected.
TEST(FixLineBreaks, AWriteProtectedFileIsReadAsItIs) {
    ReaderKit kit;
    kit.services.backupFolder = kit.env.Path("data/ZEV Backup");
    const QByteArray lfOnly = "[MAIN]\n  TIME 12\n\n[Wing]\n";
    const QString path = kit.env.WriteFile("missions/lf.mis", lfOnly);
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    const auto numbers = FileNumbers(path);
    LoadMissionArray(kit.state, {path}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    EXPECT_EQ(ReadBytes(path), lfOnly);
    EXPECT_EQ(FileNumbers(path), numbers);           // no new file took its place
    constexpr QFile::Permissions kModeBits(0x7077);  // owner, group, others
    EXPECT_EQ(QFileInfo(path).permissions() & kModeBits, readOnly);
    EXPECT_FALSE(QFileInfo::exists(kit.env.Path("data/ZEV Backup")));
    const MissionRecord& m = kit.state.MissionArray[0];
    EXPECT_EQ(m.FileLines, QStringList({"[MAIN]", "  TIME 12", "", "[Wing]"}));
    EXPECT_EQ(m.MissionTime, "12");
    EXPECT_TRUE(m.WriteProtected);
    EXPECT_FALSE(m.ReadFailed);
    EXPECT_TRUE(ShownReadOnly(m));
    EXPECT_TRUE(kit.env.prompts.Records().isEmpty());

    // A file the user may write is repaired, and is no such mission.
    ASSERT_TRUE(QFile::setPermissions(path, readOnly | QFile::WriteOwner));
    LoadMissionArray(kit.state, {path}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    EXPECT_EQ(ReadBytes(path), "[MAIN]\r\n  TIME 12\r\n[Wing]\r\n");
    EXPECT_FALSE(kit.state.MissionArray[0].WriteProtected);
}

// A mission this user may not write (another owner or group, a read-only mount) is read
// as it is on disk, as one without write permission is: not repaired, no backup made,
// shown read-only with the system's reason. In a folder that takes no new file the
// repair cannot happen either, but the file stays editable (a save can write in place).
TEST(FixLineBreaks, AMissionThisUserMayNotWriteIsReadAsItIs) {
    const struct {
        const char* what;
        bool folder;
        int code;
    } cases[] = {
        {"another owner", false, EACCES},
        {"a read-only mount", false, EROFS},
        {"a folder of another owner", true, EACCES},
    };
    const QByteArray lfOnly = "[MAIN]\n  TIME 12\n\n[Wing]\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReaderKit kit;
        kit.services.backupFolder = kit.env.Path("data/ZEV Backup");
        const QString path = kit.env.WriteFile("missions/lf.mis", lfOnly);
        DeniedWrites denied;
        denied.Deny(c.folder ? kit.env.Path("missions") : path, c.code);
        LoadMissionArray(kit.state, {path}, kit.env.log);
        EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
        EXPECT_EQ(ReadBytes(path), lfOnly);
        EXPECT_FALSE(QFileInfo::exists(kit.env.Path("data/ZEV Backup")));
        const MissionRecord& m = kit.state.MissionArray[0];
        EXPECT_EQ(m.FileLines, QStringList({"[MAIN]", "  TIME 12", "", "[Wing]"}));
        EXPECT_EQ(m.WriteProtected, !c.folder);
        EXPECT_EQ(m.WriteRefusal, c.folder ? QString() : QString::fromLocal8Bit(strerror(c.code)));
    }
}

// A repair whose write fails after its backup was made takes the backup away: each start
// would otherwise leave one more.
TEST(FixLineBreaks, AFailedRepairLeavesNoBackup) {
    ReaderKit kit;
    const QByteArray lfOnly = "[MAIN]\n  TIME 12\n[Wing]\n  g0100\n";
    const QString path = kit.env.WriteFile("missions/lf.mis", lfOnly);
    const QString backups = kit.env.MakeFolder("data/ZEV Backup");
    {
        FileSizeLimit limit(lfOnly.size());  // the backup fits, the longer CR LF text does not
        EXPECT_FALSE(FixLineBreaks(path, backups));
    }
    EXPECT_EQ(ReadBytes(path), lfOnly);
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(kit.env.Path("missions")).entryList(QDir::Files), QStringList{"lf.mis"});
}

// A mission that is a link (within its folder) is repaired where the link leads, as the
// save writes there, and the user and the log are told where that is. A file of its own is
// repaired quietly.
TEST(FixLineBreaks, ALinkedMissionIsRepairedWhereItLeadsAndTheUserIsTold) {
    ReaderKit kit;
    const QByteArray lfOnly = "[MAIN]\n  TIME 12\n[Wing]\n";
    const QString outside = kit.env.WriteFile("missions/real/real.mis", lfOnly);
    kit.env.MakeFolder("missions");
    const QString path = kit.env.Path("missions/a.mis");
    ASSERT_TRUE(QFile::link(outside, path));
    kit.services.backupFolder = kit.env.Path("data/ZEV Backup");
    LoadMissionArray(kit.state, {path}, kit.env.log);
    EXPECT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadBytes(outside), "[MAIN]\r\n  TIME 12\r\n[Wing]\r\n");
    EXPECT_EQ(ReadBytes(kit.env.Path("data/ZEV Backup/a.mis.bak")), lfOnly);
    const QString target = QFileInfo(outside).canonicalFilePath();
    ASSERT_EQ(kit.env.prompts.Records().size(), 1);
    EXPECT_EQ(kit.env.prompts.Records()[0].text,
              "a.mis is a link: the line ends of the file it leads to, " + target +
                  ", were converted to CR LF.");
    EXPECT_EQ(kit.env.prompts.Records()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(kit.Log().contains(path + " is a link: the line ends of " + target +
                                   " were converted to CR LF LoadMission\r\n"))
        << kit.Log().toStdString();

    kit.ReadBytesAsMission(lfOnly, "own.mis");
    EXPECT_EQ(ReadBytes(kit.env.Path("missions/own.mis")), "[MAIN]\r\n  TIME 12\r\n[Wing]\r\n");
    EXPECT_EQ(kit.env.prompts.Records().size(), 1);
}

TEST(LinePatterns, WildcardsMatchTheWholeText) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"planes 4", "planes #", true},
        {"planes 10", "planes #", false},
        {"planes x", "planes #", false},
        {"  planes 2", "*planes #", true},
        {"time 12.5", "time #*", true},
        {"time  12.5", "time #*", false},
        {"timeconstant 1", "time #*", false},
        {"skill0 2", "*skill#*", true},
        {"skill 2", "*skill#*", false},
        {"[wing]", "*?wing?*", true},
        {"wing", "*?wing?*", false},
        {"aXb", "a?b", true},
        {"ab", "a?b", false},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"abcabcabd", "*abd", true},
        {"abc", "a**c", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(QString(c.text), QString(c.pattern)), c.matches)
            << c.text << " ~ " << c.pattern;
}

TEST(LinePatterns, ValuesAndDigits) {
    const struct {
        const char* line;
        const char* value;
    } values[] = {
        {"  CloudHeight 1500.0", "1500.0"},
        {"  CloudHeight  1500.0", ""},
        {"  player", ""},
        {"  skin0 a b.bmp", ""},
        {"Fuel 100   ", "100"},
        {"", ""},
    };
    for (const auto& v : values) EXPECT_EQ(GetValue(QString(v.line)), QString(v.value)) << v.line;

    EXPECT_EQ(GetNumber(u"skin2"), 2);
    EXPECT_EQ(GetNumber(u"a7b9"), 7);
    EXPECT_EQ(GetNumber(u"none"), -1);
}

// Keys and names are compared and lower-cased without Qt's Unicode tables when they are
// plain ASCII; the answer must be Qt's for every text, letters beyond ASCII included (the
// Kelvin sign and the long s fold to ASCII letters).
TEST(LinePatterns, LetterCaseAsQtIgnoresIt) {
    const QString texts[] = {
        "skin",
        "SKIN",
        "Skin0",
        "skin ",
        "",
        QStringLiteral("s\u212Ain"),
        QStringLiteral("\u017Fkin"),
        QStringLiteral("sk\u00EDn"),
        QStringLiteral("SK\u00CDN"),
        "planes",
        "PLANES",
        "plane",
        "planes4",
        QStringLiteral("\u0130planes"),
        QStringLiteral("Gr\u00DCnherz \u0130\u03A3 \u00B5.BMP"),
        QStringLiteral("\u00C4rger01_Way"),
    };
    const QString words[] = {"skin", "planes", ""};
    for (const QString& text : texts) {
        for (const QString& word : words)
            EXPECT_EQ(SameWordIgnoringCase(text, word),
                      QStringView(text).compare(word, Qt::CaseInsensitive) == 0)
                << text.toStdString() << " ~ " << word.toStdString();
        EXPECT_EQ(LowerText(text).View(), text.toLower()) << text.toStdString();
        EXPECT_EQ(LowerText(text, LowerText::Folded).View(), text.toCaseFolded())
            << text.toStdString();
        EXPECT_EQ(MatchesLowered(text, u"skin*"), MatchesPattern(text.toLower(), u"skin*"))
            << text.toStdString();
    }
}
