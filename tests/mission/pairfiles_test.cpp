// The file commands on a mission's pair of files (mission and briefing) and the briefing-
// sound line, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/BriefSoundLine.h"
#include "mission/MissionFileCommands.h"
#include "mission/MissionPairs.h"

namespace {

class PairFilesTest : public ::testing::Test {
protected:
    // The names of the files in a folder of the test's root, sorted.
    QStringList Names(const QString& folder = "m") const {
        return QDir(env.Path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString Pair(const QString& base, bool withBriefing = true) const {
        if (withBriefing) env.WriteFile("m/" + base + ".properties", "Name " + base.toUtf8());
        return env.WriteFile("m/" + base + ".mis", "[MAIN]\r\n  MAP " + base.toUtf8());
    }
    QByteArray Read(const QString& relative) const { return ReadBytes(env.Path(relative)); }

    TestEnv env;
    QStringList asked;
    // Records the names of every file a question named.
    ConfirmReplace answer(bool yes) {
        return [this, yes](const QStringList& replaced, const QStringList& removed) {
            for (const QString& path : replaced + removed) asked << QFileInfo(path).fileName();
            return yes;
        };
    }
};

TEST(PairNames, BriefingPathChangesOnlyTheExtension) {
    const std::pair<QString, QString> cases[] = {
        {"/m/a.mis", "/m/a.properties"},
        {"/m/A.MIS", "/m/A.properties"},
        {"/m/x.missions/b.mis", "/m/x.missions/b.properties"},  // not in the folder name
        {"/m/a.mis.mis", "/m/a.mis.properties"},
        {"/m/plain", "/m/plain.properties"},
    };
    for (const auto& [mission, briefing] : cases) EXPECT_EQ(BriefingPathFor(mission), briefing);
}

TEST(PairNames, TypedNamesStayNamesInTheFolder) {
    // A backslash is a character of a name on this system, as legal as any other.
    for (const QString ok : {"new", "My Mission", "a.b", "Op-01", "..x", "a\\b", "..\\..\\x"})
        EXPECT_TRUE(IsPlainFileName(ok)) << ok.toStdString();
    for (const QString bad : {"", "  ", ".", "..", "../up", "a/b", "/etc/x", "tab\there"})
        EXPECT_FALSE(IsPlainFileName(bad)) << bad.toStdString();
    // And why, for the message.
    const std::pair<QString, QString> reasons[] = {
        {"new", ""},
        {"  ", "is empty"},
        {"..", "names a folder"},
        {"a/b", "holds \"/\", which leads into another folder"},
        {"a\\b", ""},
        {"tab\there", "holds a tab"},
        {"line\nbreak", "holds a line break"},
        {QString("bell") + QChar(7), "holds a control character (U+0007)"},
    };
    for (const auto& [name, reason] : reasons)
        EXPECT_EQ(FileNameProblem(name), reason) << name.toStdString();
}

TEST(PairNames, ProperCase) {
    EXPECT_EQ(ProperCase("my first_mission"), "My First_mission");
    EXPECT_EQ(ProperCase("OLD  NAME x"), "Old  Name X");
    EXPECT_EQ(ProperCase("ä-ö über"), "Ä-ö Über");
}

TEST_F(PairFilesTest, BriefingIsFoundWhateverItsLetterCase) {
    const QString mission = Pair("one", false);
    EXPECT_EQ(FindBriefingFile(mission), "");
    env.WriteFile("m/ONE.Properties", "x");
    EXPECT_EQ(FindBriefingFile(mission), env.Path("m/ONE.Properties"));
    env.WriteFile("m/one.properties", "x");  // the exact name wins
    EXPECT_EQ(FindBriefingFile(mission), env.Path("m/one.properties"));
}

TEST_F(PairFilesTest, RenameChangesLetterCaseAndLeavesNoIntermediateNames) {
    const QString mission = Pair("my first_mission");
    EXPECT_EQ(RenameMissionPair(mission, "My First_mission"), PairOutcome::Done);
    EXPECT_EQ(Names(), QStringList({"My First_mission.mis", "My First_mission.properties"}));
    EXPECT_EQ(Read("m/My First_mission.properties"), "Name my first_mission");

    const QString lone = Pair("lone", false);
    EXPECT_EQ(RenameMissionPair(lone, "lone"), PairOutcome::Done);  // same name: there and back
    EXPECT_EQ(RenameMissionPair(lone, "Alone"), PairOutcome::Done);
    EXPECT_TRUE(Names().contains("Alone.mis"));
    EXPECT_FALSE(Names().contains("Alone.properties"));
}

TEST_F(PairFilesTest, RenameNeverReplacesAnotherFile) {
    const QString mission = Pair("a");
    Pair("b");
    env.WriteFile("m/orphan.properties", "keep");
    const QStringList before = Names();
    EXPECT_EQ(RenameMissionPair(mission, "b"), PairOutcome::NameTaken);
    EXPECT_EQ(RenameMissionPair(mission, "orphan"), PairOutcome::NameTaken);
    EXPECT_EQ(RenameMissionPair(mission, "../a"), PairOutcome::Unchanged);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Read("m/orphan.properties"), "keep");
    EXPECT_FALSE(QFile::exists(env.Path("a.mis")));  // nothing escaped into the parent folder
}

TEST_F(PairFilesTest, RenameThatCannotFinishPutsThePairBack) {
    const QString mission = Pair("a");
    // A file holding the briefing's intermediate name stops the rename half-way.
    env.WriteFile("m/c.propertiestmp", "other");
    EXPECT_EQ(RenameMissionPair(mission, "c"), PairOutcome::Unchanged);
    EXPECT_EQ(Names(), QStringList({"a.mis", "a.properties", "c.propertiestmp"}));
    EXPECT_EQ(Read("m/c.propertiestmp"), "other");
}

TEST_F(PairFilesTest, SaveAsCopiesThePair) {
    const QString mission = Pair("a");
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/b.mis"), true, answer(true)),
              PairOutcome::Done);
    EXPECT_EQ(Names(), QStringList({"a.mis", "a.properties", "b.mis", "b.properties"}));
    EXPECT_EQ(Read("m/b.mis"), Read("m/a.mis"));
    EXPECT_EQ(Read("m/b.properties"), "Name a");
    EXPECT_TRUE(asked.isEmpty());
    // Onto itself nothing happens.
    EXPECT_EQ(SaveMissionPairAs(mission, mission, true, answer(true)), PairOutcome::Unchanged);
    EXPECT_EQ(Read("m/a.mis"), "[MAIN]\r\n  MAP a");
}

TEST_F(PairFilesTest, SaveAsAsksBeforeReplacingWhatTheDialogDidNotAskFor) {
    const QString mission = Pair("a");
    Pair("b");
    env.WriteFile("m/c.properties", "orphan");
    // Refused: neither file of the target is touched.
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/b.mis"), false, answer(false)),
              PairOutcome::Unchanged);
    EXPECT_EQ(asked, QStringList({"b.mis", "b.properties"}));
    EXPECT_EQ(Read("m/b.mis"), "[MAIN]\r\n  MAP b");
    asked.clear();
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/c.mis"), true, answer(false)),
              PairOutcome::Unchanged);
    EXPECT_EQ(asked, QStringList{"c.properties"});
    EXPECT_FALSE(QFile::exists(env.Path("m/c.mis")));
    // The dialog asked for the mission file only: its briefing is asked for as well.
    asked.clear();
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/b.mis"), true, answer(false)),
              PairOutcome::Unchanged);
    EXPECT_EQ(asked, QStringList({"b.mis", "b.properties"}));
    EXPECT_EQ(Read("m/b.properties"), "Name b");
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/b.mis"), true, answer(true)),
              PairOutcome::Done);
    EXPECT_EQ(Read("m/b.properties"), "Name a");
    // A new target with nothing in its way asks nothing.
    asked.clear();
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/d.mis"), true, answer(false)),
              PairOutcome::Done);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(PairFilesTest, DeleteTakesBothOrNone) {
    const QString a = Pair("a");
    const QString b = Pair("b", false);
    EXPECT_EQ(DeleteMissionPair(a), PairOutcome::Done);
    EXPECT_EQ(DeleteMissionPair(b), PairOutcome::Done);
    EXPECT_TRUE(Names().isEmpty());

    const QString c = Pair("c");
    QFile(env.Path("m/c.properties")).setPermissions(QFileDevice::ReadOwner);
    EXPECT_EQ(DeleteMissionPair(c), PairOutcome::Unchanged);
    EXPECT_EQ(Names(), QStringList({"c.mis", "c.properties"}));
}

TEST_F(PairFilesTest, MoveTakesThePairAndReplacesNothing) {
    const QString a = Pair("a");
    const QString other = env.MakeFolder("other");
    EXPECT_EQ(MoveMissionPair(a, other), PairOutcome::Done);
    EXPECT_EQ(Names("other"), QStringList({"a.mis", "a.properties"}));
    EXPECT_TRUE(Names().isEmpty());

    const QString b = Pair("b");
    EXPECT_EQ(MoveMissionPair(b, env.Path("m")), PairOutcome::Unchanged);  // its own folder
    env.WriteFile("other/b.properties", "theirs");
    EXPECT_EQ(MoveMissionPair(b, other), PairOutcome::NameTaken);
    EXPECT_EQ(Names(), QStringList({"b.mis", "b.properties"}));
    EXPECT_EQ(Read("other/b.properties"), "theirs");
    EXPECT_EQ(MoveMissionPair(b, env.Path("missing")), PairOutcome::Unchanged);
}

TEST_F(PairFilesTest, SoundLineNamesAFileInsideTheGameFolder) {
    const QString game = env.MakeFolder("game");
    env.MakeFolder("gameX");
    const std::pair<QString, QString> cases[] = {
        {game + "/samples/brief.wav", "  briefSound samples/brief.wav"},
        {game + "/top.wav", "  briefSound top.wav"},
        {game + "/samples/../x.wav", "  briefSound x.wav"},
        {env.Path("gameX/a.wav"), ""},
        {game + "/../out.wav", ""},
        {"/tmp/elsewhere.wav", ""},
        {"", ""},
    };
    for (const auto& [sound, line] : cases) {
        EXPECT_EQ(BriefSoundLineFor(game, sound), line) << sound.toStdString();
        EXPECT_EQ(BriefSoundLineFor(game + "/", sound), line) << sound.toStdString();
    }
    EXPECT_EQ(BriefSoundLineFor("", game + "/a.wav"), "");
}

}  // namespace

namespace {
// The game's file system ignores letter case: a name that differs from another file's
// only in it would collide there. Renames and moves refuse it; the pair's own name in
// other letters is fine.
TEST_F(PairFilesTest, NamesThatDifferOnlyInLetterCaseAreRefused) {
    const QString mission = Pair("a");
    Pair("binary", false);
    env.WriteFile("m/orphan.PROPERTIES", "keep");
    env.WriteFile("dest/A.MIS", "other");
    const QStringList before = Names();
    struct Row {
        const char* name;
        std::function<PairOutcome()> command;
    };
    const QList<Row> rows = {
        {"rename onto a mission", [&] { return RenameMissionPair(mission, "Binary"); }},
        {"rename onto a briefing", [&] { return RenameMissionPair(mission, "Orphan"); }},
        {"move beside A.MIS", [&] { return MoveMissionPair(mission, env.Path("dest")); }},
        {"save as beside binary.mis",
         [&] { return SaveMissionPairAs(mission, env.Path("m/Binary.mis"), true, answer(true)); }},
        {"save as beside A.MIS",
         [&] { return SaveMissionPairAs(mission, env.Path("dest/a.mis"), true, answer(true)); }},
        {"save as onto itself in capitals",
         [&] { return SaveMissionPairAs(mission, env.Path("m/A.MIS"), true, answer(true)); }},
    };
    for (const Row& row : rows) EXPECT_EQ(row.command(), PairOutcome::NameTaken) << row.name;
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Names("dest"), QStringList{"A.MIS"});

    EXPECT_EQ(RenameMissionPair(mission, "A"), PairOutcome::Done);
    EXPECT_EQ(Names(), QStringList({"A.mis", "A.properties", "binary.mis", "orphan.PROPERTIES"}));
}

// Localised briefings "<mission>_<lang>.properties" go wherever their mission goes; the
// plain briefing of another mission named like one ("a_de.mis" has "a_de.properties")
// stays with that mission.
TEST_F(PairFilesTest, LocalisedBriefingsTravelWithTheirMission) {
    const QString mission = Pair("a");
    env.WriteFile("m/a_ru.properties", "Name \\u0410");
    env.WriteFile("m/a_FR.Properties", "Name fr");
    env.WriteFile("m/a_de.mis", "[MAIN]");
    env.WriteFile("m/a_de.properties", "Name own");
    env.WriteFile("m/a_notes.properties", "not a language");
    env.WriteFile("m/a_old.properties", "an old copy, no language");
    EXPECT_EQ(BriefingFilesOf(mission),
              QStringList({env.Path("m/a.properties"), env.Path("m/a_FR.Properties"),
                           env.Path("m/a_ru.properties")}));
    const QStringList others = {"a_de.mis", "a_de.properties", "a_notes.properties",
                                "a_old.properties"};

    EXPECT_EQ(RenameMissionPair(mission, "b"), PairOutcome::Done);
    EXPECT_EQ(Names(),
              QStringList({"a_de.mis", "a_de.properties", "a_notes.properties", "a_old.properties",
                           "b.mis", "b.properties", "b_FR.Properties", "b_ru.properties"}));
    EXPECT_EQ(Read("m/b_ru.properties"), "Name \\u0410");

    const QString b = env.Path("m/b.mis");
    env.MakeFolder("copy");
    EXPECT_EQ(SaveMissionPairAs(b, env.Path("copy/c.mis"), true, answer(true)), PairOutcome::Done);
    EXPECT_EQ(Names("copy"),
              QStringList({"c.mis", "c.properties", "c_FR.Properties", "c_ru.properties"}));

    env.WriteFile("dest/b_ru.properties", "taken");
    EXPECT_EQ(MoveMissionPair(b, env.Path("dest")), PairOutcome::NameTaken);
    QFile::remove(env.Path("dest/b_ru.properties"));
    EXPECT_EQ(MoveMissionPair(b, env.Path("dest")), PairOutcome::Done);
    EXPECT_EQ(Names("dest"),
              QStringList({"b.mis", "b.properties", "b_FR.Properties", "b_ru.properties"}));
    EXPECT_EQ(Names(), others);

    EXPECT_EQ(DeleteMissionPair(env.Path("copy/c.mis")), PairOutcome::Done);
    EXPECT_TRUE(Names("copy").isEmpty());
}

// "<base>_<lang>.properties" beside the mission "<base>_<lang>.mis" is that mission's
// briefing: no command gives it to another mission, nor writes another's there. Each is
// refused before a file changes, naming the file and the mission it belongs to.
TEST_F(PairFilesTest, NoCommandTakesAnotherMissionsBriefing) {
    const QString mission = Pair("Mission");
    env.WriteFile("m/Mission_ru.properties", "Name ru");
    env.WriteFile("m/Q_ru.mis", "[MAIN]");
    Pair("B", false);
    env.WriteFile("m/B_ru.properties", "Name B ru");
    const QString lone = Pair("lone", false);
    env.WriteFile("dest/Mission_ru.mis", "[MAIN]");
    const QStringList before = Names();
    const QString header =
        "The new name would mix the mission's files with other missions' briefings:\n";
    struct Row {
        const char* name;
        std::function<PairOutcome(PairReport*)> command;
        QString owned;
    };
    const QList<Row> rows = {
        {"rename onto the name of Q_ru's briefing",
         [&](PairReport* r) { return RenameMissionPair(mission, "Q", r); },
         "Q_ru.properties belongs to Q_ru.mis"},
        {"rename that would take B's translation",
         [&](PairReport* r) { return RenameMissionPair(lone, "B_ru", r); },
         "B_ru.properties belongs to B.mis"},
        {"move beside Mission_ru.mis",
         [&](PairReport* r) { return MoveMissionPair(mission, env.Path("dest"), r); },
         "Mission_ru.properties belongs to Mission_ru.mis"},
        {"save as onto the name of Q_ru's briefing",
         [&](PairReport* r) {
             return SaveMissionPairAs(mission, env.Path("m/Q.mis"), true, answer(true), r);
         },
         "Q_ru.properties belongs to Q_ru.mis"},
        {"save as that would take B's translation",
         [&](PairReport* r) {
             return SaveMissionPairAs(lone, env.Path("m/B_ru.mis"), true, answer(true), r);
         },
         "B_ru.properties belongs to B.mis"},
        {"copy into the folder of Mission_ru.mis",
         [&](PairReport* r) {
             const CopyFromResult result = CopyMissionPairs({mission}, env.Path("dest"));
             *r = result.Report;
             return result.Outcome;
         },
         "Mission_ru.properties belongs to Mission_ru.mis"},
    };
    for (const Row& row : rows) {
        PairReport report;
        EXPECT_EQ(row.command(&report), PairOutcome::Unchanged) << row.name;
        EXPECT_EQ(report.Reason, header + row.owned) << row.name;
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Names("dest"), QStringList{"Mission_ru.mis"});
    EXPECT_TRUE(asked.isEmpty());
}

// Beside "A.mis", "A.properties" and "A_ru.properties" are A's: the mission "a.mis" has
// no briefing, and its commands leave them alone.
TEST_F(PairFilesTest, AFileThatExactlyNamesAnotherMissionsIsNeverTaken) {
    const QString a = Pair("a", false);
    const QString capital = Pair("A");
    env.WriteFile("m/A_ru.properties", "Name A ru");
    EXPECT_EQ(BriefingFilesOf(a), QStringList());
    EXPECT_EQ(BriefingFilesOf(capital),
              QStringList({env.Path("m/A.properties"), env.Path("m/A_ru.properties")}));
    const QStringList theirs = {"A.mis", "A.properties", "A_ru.properties"};

    EXPECT_EQ(DeleteMissionPair(a), PairOutcome::Done);
    EXPECT_EQ(Names(), theirs);
    Pair("a", false);
    EXPECT_EQ(RenameMissionPair(a, "b"), PairOutcome::Done);
    EXPECT_EQ(Names(), theirs + QStringList{"b.mis"});
    EXPECT_EQ(Read("m/A_ru.properties"), "Name A ru");
}

// A folder where a copy would go stops the command before anything is written, and is
// not offered as a file to replace.
TEST_F(PairFilesTest, AFolderAtATargetsNameStopsSaveAsBeforeAnyWrite) {
    const QString mission = Pair("a");
    env.MakeFolder("m/F.properties");
    PairReport report;
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/F.mis"), true, answer(true), &report),
              PairOutcome::Unchanged);
    EXPECT_EQ(report.Reason, "F.properties is a folder.");
    EXPECT_EQ(Names(), QStringList({"a.mis", "a.properties"}));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(PairFilesTest, TheEditorOpensThePlainBriefingElseALocalisedOne) {
    const QString mission = Pair("a", false);
    EXPECT_EQ(BriefingToEdit(mission, "en"), env.Path("m/a.properties"));  // a new file
    env.WriteFile("m/a_de.properties", "x");
    env.WriteFile("m/a_ru.properties", "x");
    EXPECT_EQ(BriefingToEdit(mission, "en"), env.Path("m/a_de.properties"));
    EXPECT_EQ(BriefingToEdit(mission, "ru"), env.Path("m/a_ru.properties"));
    env.WriteFile("m/A.Properties", "x");
    EXPECT_EQ(BriefingToEdit(mission, "ru"), env.Path("m/A.Properties"));
}

// A name holding backslashes is one name: every command that writes keeps it whole in the
// folder it writes to, and nothing lands in a parent folder.
TEST_F(PairFilesTest, NamesWithBackslashesStayInTheFolderTheyAreWrittenTo) {
    const QString escaped = Pair("..\\..\\escaped");
    const QString sub = env.MakeFolder("dest/sub");
    EXPECT_EQ(MoveMissionPair(escaped, sub), PairOutcome::Done);
    EXPECT_EQ(Names("dest/sub"),
              QStringList({"..\\..\\escaped.mis", "..\\..\\escaped.properties"}));
    EXPECT_EQ(Read("dest/sub/..\\..\\escaped.properties"), "Name ..\\..\\escaped");

    const QString mission = Pair("plain");
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/..\\copy.mis"), true, answer(true)),
              PairOutcome::Done);
    EXPECT_EQ(RenameMissionPair(mission, "..\\renamed"), PairOutcome::Done);
    EXPECT_EQ(Names(), QStringList({"..\\copy.mis", "..\\copy.properties", "..\\renamed.mis",
                                    "..\\renamed.properties"}));
    EXPECT_EQ(Read("m/..\\copy.properties"), "Name plain");
    // The case commands rename such a mission too.
    EXPECT_EQ(RenameMissionPair(env.Path("m/..\\renamed.mis"), "..\\RENAMED"), PairOutcome::Done);
    EXPECT_TRUE(Names().contains("..\\RENAMED.properties"));

    // Nothing escaped: the root and the dest folder hold only their folders.
    EXPECT_EQ(QDir(env.Root()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(Names("dest"), QStringList());
    EXPECT_EQ(RenameMissionPair(env.Path("m/..\\copy.mis"), ".."), PairOutcome::Unchanged);
}

// A link at a target is a name that is taken: it is asked for and replaced itself, never
// written through, so nothing lands where it points.
TEST_F(PairFilesTest, ALinkAtTheTargetIsReplacedNeverWrittenThrough) {
    const QString mission = Pair("a");
    const QString outside = env.WriteFile("outside/b.mis", "outside");
    ASSERT_TRUE(QFile::link(outside, env.Path("m/b.mis")));
    ASSERT_TRUE(QFile::link(env.Path("outside/gone.properties"), env.Path("m/b.properties")));
    EXPECT_EQ(SaveMissionPairAs(mission, env.Path("m/b.mis"), false, answer(true)),
              PairOutcome::Done);
    EXPECT_EQ(asked, QStringList({"b.mis", "b.properties"}));
    EXPECT_FALSE(QFileInfo(env.Path("m/b.mis")).isSymLink());
    EXPECT_EQ(Read("m/b.mis"), Read("m/a.mis"));
    EXPECT_EQ(Read("m/b.properties"), "Name a");
    EXPECT_EQ(ReadBytes(outside), "outside");
    EXPECT_FALSE(QFile::exists(env.Path("outside/gone.properties")));

    // A move keeps off a name that a dangling link holds.
    const QString c = Pair("c");
    const QString dest = env.MakeFolder("dest");
    ASSERT_TRUE(QFile::link(env.Path("outside/c.mis"), dest + "/c.mis"));
    EXPECT_EQ(MoveMissionPair(c, dest), PairOutcome::NameTaken);
    EXPECT_TRUE(QFile::exists(c));
    EXPECT_FALSE(QFile::exists(env.Path("outside/c.mis")));
}
}  // namespace
