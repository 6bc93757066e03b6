#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "PrintKit.h"
#include "TestKit.h"
#include "services/reference/AircraftTable.h"

namespace {

const QByteArray kWeapons =
    "Standard (P-51D),default\r\n"
    "2 x 500 lb,2x500\r\n"
    "none\r\n"
    "Standard (P-51),default\r\n"
    "Rockets,6xHVAR\r\n"
    "none\r\n"
    "Standard (Bf-109G-6),default\r\n"
    "R1 - one nonesuch bomb,R1\r\n"
    "R6 - gondolas,R6\r\n"
    "none\r\n"
    "Standard (Ju-88),default\r\n"
    "None of them,zero\r\n"
    "Bombs,4xSC250\r\n"
    "none\r\n";

QStringList Lines(const QByteArray& text) { return QString::fromLatin1(text).split("\r\n"); }

}  // namespace

TEST(BuildWeaponList, Blocks) {
    const QStringList lines = Lines(kWeapons);  // ends with an empty line after the last "none"
    struct Case {
        QString key;
        QStringList expected;
    } cases[] = {
        // The first block that contains the class wins, even another class's.
        {"P-51",
         {"Default,default", "Standard (P-51D),default", "2 x 500 lb,2x500",
          "Empty (No Ammo),none"}},
        // "none" anywhere in a load-out's text ends the block early.
        {"Bf-109G-6", {"Default,default", "Standard (Bf-109G-6),default", "Empty (No Ammo),none"}},
        // "None" with a capital letter does not.
        {"Ju-88",
         {"Default,default", "Standard (Ju-88),default", "None of them,zero", "Bombs,4xSC250",
          "Empty (No Ammo),none"}},
        {"Yak-3", {"Default,default", "Empty (No Ammo),none"}},
        {"",
         {"Default,default", "Standard (P-51D),default", "2 x 500 lb,2x500",
          "Empty (No Ammo),none"}},
    };
    for (const Case& c : cases) {
        QStringList list;
        BuildWeaponList(lines, c.key, list);
        EXPECT_EQ(list, c.expected) << c.key.toStdString();
    }
    // A block that runs to the end has no closing entry; the last line counts like the others.
    QStringList list;
    BuildWeaponList({"Standard (Yak-3),default", "Guns,guns", "Rockets,rs"}, "Yak-3", list);
    EXPECT_EQ(list, QStringList({"Default,default", "Standard (Yak-3),default", "Guns,guns",
                                 "Rockets,rs"}));
    list.clear();
    BuildWeaponList({"x", "Yak-3,guns", "none"}, "Yak-3", list);
    EXPECT_EQ(list, QStringList({"Default,default", "Yak-3,guns", "Empty (No Ammo),none"}));
}

TEST(LoadAircraftArray, ArmiesColumnsAndLoadOuts) {
    TestEnv env;
    QByteArray aircraft;
    for (int i = 1; i <= 9; ++i)
        aircraft += "F,Red " + QByteArray::number(i) + ",R_" + QByteArray::number(i) + ",,,\r\n";
    aircraft += ",Lockheed yp-80a,YP_80,,,*\r\n";  // line 10: the last Red one
    aircraft += "F,Bf-109G-6,Bf-109G-6_AS\r";      // three columns, CR only
    aircraft += "F,Bf-109 G-6,Bf-109G-6,Bf109 G6 ,Ju-88,*,seven,eight\r\n";
    aircraft += "\r\n";  // an empty line: an empty record
    aircraft += "x,Ju-88,Ju-88,,,**";
    env.WriteFile("app/ZEV_Aircraft.txt", aircraft);
    env.WriteFile("app/zev_weapons.TXT", kWeapons);  // found without regard to letter case
    ReferenceTables tables;
    EXPECT_EQ(LoadAircraftArray(tables, env.paths, env.log, env.prompts), LoadResult::Continue);
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));
    const auto& t = tables.AircraftTable;
    ASSERT_EQ(t.size(), 14);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t[i].Army, "Red") << i;
    for (int i = 10; i < 14; ++i) EXPECT_EQ(t[i].Army, "Blue") << i;
    EXPECT_TRUE(t[9].NoseArt);
    EXPECT_FALSE(t[9].Flyable);

    const AircraftRecord& three = t[10];
    EXPECT_EQ(three.ClassName, "Bf-109G-6_AS");
    EXPECT_EQ(three.SkinFolder, "Bf109G6AS");
    EXPECT_TRUE(three.Companion.isEmpty());
    EXPECT_FALSE(three.NoseArt);
    EXPECT_TRUE(three.Flyable);
    // No weapons line contains Bf-109G-6_AS.
    EXPECT_EQ(three.Weapons, QStringList({"Default,default", "Empty (No Ammo),none"}));

    const AircraftRecord& full = t[11];
    EXPECT_EQ(full.SkinFolder, "Bf109 G6 ");  // column 4 as written
    EXPECT_EQ(full.Companion, "Ju-88");
    EXPECT_EQ(full.Weapons, QStringList({"Default,default", "Standard (Bf-109G-6),default",
                                         "Empty (No Ammo),none"}));
    EXPECT_TRUE(full.NoseArt);

    EXPECT_TRUE(t[12].DisplayName.isEmpty() && t[12].ClassName.isEmpty() &&
                t[12].SkinFolder.isEmpty());
    EXPECT_FALSE(t[13].Flyable);
    EXPECT_FALSE(t[13].NoseArt);  // only exactly "*"
}

TEST(LoadAircraftArray, MissingOrEmptyFiles) {
    // No weapons table, or one that cannot be read (a pipe is never read).
    for (const bool pipe : {false, true}) {
        TestEnv env;
        env.WriteFile("app/ZEV_Aircraft.txt", "F,Yak-3,YAK_3\r\n");
        if (pipe)
            ASSERT_EQ(
                ::mkfifo(QFile::encodeName(env.paths.TablePath("ZEV_Weapons.txt")).constData(),
                         0600),
                0);
        ReferenceTables tables;
        tables.AircraftTable.append(AircraftRecord{});
        EXPECT_EQ(LoadAircraftArray(tables, env.paths, env.log, env.prompts),
                  LoadResult::EndProgram);
        ASSERT_EQ(env.prompts.Records().size(), 1);
        const PromptRecord& p = env.prompts.Records().first();
        EXPECT_EQ(p.text, "Unable to load \"ZEV_Weapons.txt\", ZEV can not run without it.");
        EXPECT_EQ(p.icon, MsgIcon::Critical);
        EXPECT_EQ(p.buttons, MsgButtons::OK);
        EXPECT_EQ(p.title, "ZEV");
        EXPECT_TRUE(tables.AircraftTable.isEmpty());
    }
    struct Case {
        const char* aircraft;  // nullptr: no file
        QByteArray logged;
    } cases[] = {{nullptr, "LoadAircraftArray\r\n"},
                 {"", "Input past end of fileLoadAircraftArray\r\n"}};
    for (const Case& c : cases) {
        TestEnv env;
        env.WriteFile("app/ZEV_Weapons.txt", kWeapons);
        if (c.aircraft) env.WriteFile("app/ZEV_Aircraft.txt", c.aircraft);
        ReferenceTables tables;
        EXPECT_EQ(LoadAircraftArray(tables, env.paths, env.log, env.prompts), LoadResult::Continue);
        ASSERT_EQ(env.prompts.Records().size(), 1);
        EXPECT_EQ(env.prompts.Records().first().text,
                  "Unable to load \"ZEV_Aircraft.txt\", you will not be able to use all features.");
        EXPECT_EQ(env.prompts.Records().first().icon, MsgIcon::Information);
        EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()), c.logged);
        EXPECT_TRUE(tables.AircraftTable.isEmpty());
    }
}

namespace {

ReferenceTables SampleTable() {
    ReferenceTables tables;
    auto add = [&](QString display, QString cls, QString folder, bool flyable, bool nose,
                   QStringList weapons) {
        AircraftRecord row;
        row.Army = "Red";
        row.DisplayName = display;
        row.ClassName = cls;
        row.SkinFolder = folder;
        row.Flyable = flyable;
        row.NoseArt = nose;
        row.Weapons = weapons;
        tables.AircraftTable.append(row);
    };
    add("Yak-3", "YAK_3", "YAK3", true, false,
        {"Default,default", "Guns,guns", "Empty (No Ammo),none"});
    add("Bf-109 G-6", "Bf-109G-6", "Bf109G6", true, true,
        {"Default,default", "R1,R1SC250", "Twice,first", "Twice,second", "Broken",
         "Empty (No Ammo),none"});
    add("", "NO_NAME", "NONAME", false, false, {});
    add("Nameless class", "", "", false, true, {});
    add("Bf-109 G-6", "BF_109G6_LATE", "other", false, false, {});  // a later twin never wins
    return tables;
}

}  // namespace

TEST(AircraftLookups, ByAircraftName) {
    const ReferenceTables t = SampleTable();
    const ReferenceTables empty;
    struct Case {
        QString name;
        bool known, flyable, nose;
        QString folder, planeName, intName;
        int index;
    } cases[] = {
        {"Bf-109G-6", true, true, true, "Bf109G6", "Bf-109 G-6", "Bf-109G-6", 1},
        {"Bf-109 G-6", true, true, true, "Bf109G6", "Bf-109 G-6", "Bf-109G-6", 1},
        // A class matches in any letter case, as the game reads it; a display name only
        // in GetPlaneName.
        {"bf-109g-6", true, true, true, "Bf109G6", "Bf-109 G-6", "bf-109g-6", 1},
        {"bf_109g6_LATE", true, false, false, "other", "Bf-109 G-6", "bf_109g6_LATE", 4},
        {"bf-109 g-6", false, false, false, "", "Bf-109 G-6", "bf-109 g-6", -1},
        {"  YAK_3 ", false, false, false, "", "  YAK_3 ", "  YAK_3 ", 0},    // only the index trims
        {"NO_NAME", true, false, false, "NONAME", "NO_NAME", "NO_NAME", 2},  // empty display name
        {"Nameless class", true, false, true, "", "Nameless class", "Nameless class", 3},
        {"P-80", false, false, false, "", "P-80", "P-80", -1},
        {"", true, false, false, "NONAME", "", "NO_NAME", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(IsKnownAircraft(t, c.name), c.known);
        EXPECT_EQ(IsFlyable(t, c.name), c.flyable);
        EXPECT_EQ(IsNoseart(t, c.name), c.nose);
        EXPECT_EQ(GetPlaneFolder(t, c.name), c.folder);
        EXPECT_EQ(GetPlaneName(t, c.name), c.planeName);
        EXPECT_EQ(GetIntPlaneName(t, c.name), c.intName);
        EXPECT_EQ(FindAircraftIndex(t, c.name), c.index);
        // An empty table answers every name with the lookup's default.
        EXPECT_FALSE(IsKnownAircraft(empty, c.name));
        EXPECT_FALSE(IsFlyable(empty, c.name) || IsNoseart(empty, c.name));
        EXPECT_EQ(GetPlaneFolder(empty, c.name), "");
        EXPECT_EQ(GetPlaneName(empty, c.name), c.name);
        EXPECT_EQ(GetIntPlaneName(empty, c.name), c.name);
        EXPECT_EQ(FindAircraftIndex(empty, c.name), -1);
    }
}

// A loaded table answers through its hashes; the same rows filled in code are scanned.
// Both give the same answers.
TEST(AircraftLookups, HashedAndScannedTablesAgree) {
    ReferenceTables hashed = SampleTable();
    BuildAircraftKeys(hashed);
    ReferenceTables scanned = hashed;
    scanned.AircraftTable.detach();  // other rows: the hashes no longer cover them
    for (const QString& name :
         {"Bf-109G-6", "BF-109G-6", "Bf-109 G-6", "bf-109 g-6", "bf_109g6_late", " YAK_3", "yak_3",
          "NO_NAME", "Nameless class", "", "P-80"}) {
        SCOPED_TRACE(name.toStdString());
        for (const ReferenceTables* t : {&hashed, &scanned}) {
            EXPECT_EQ(FindAircraftIndex(*t, name), FindAircraftIndex(scanned, name));
            EXPECT_EQ(GetPlaneName(*t, name), GetPlaneName(scanned, name));
            EXPECT_EQ(GetIntPlaneName(*t, name), GetIntPlaneName(scanned, name));
            EXPECT_EQ(GetPlaneFolder(*t, name), GetPlaneFolder(scanned, name));
            EXPECT_EQ(IsAircraftClass(*t, name), IsAircraftClass(scanned, name));
        }
    }
    EXPECT_EQ(FindAircraftIndex(hashed, "bf-109g-6"), 1);
    // A class in any letter case; a display name is no class.
    EXPECT_TRUE(IsAircraftClass(hashed, "bf-109g-6"));
    EXPECT_FALSE(IsAircraftClass(hashed, "Bf-109 G-6"));
    EXPECT_EQ(GetIntPlaneName(hashed, "Bf-109 G-6"), "Bf-109G-6");
}

TEST(AircraftLookups, GetWeaponName) {
    TestEnv env;
    const ReferenceTables t = SampleTable();
    struct Case {
        QString aircraft, display, code;
    } cases[] = {
        {"Bf-109G-6", "R1", "R1SC250"},
        {"Bf-109 G-6", "Twice", "second"},  // the last load-out of that name
        {"Bf-109G-6", "r1", ""},
        {"Bf-109G-6", "Default", "default"},
        {"Unknown", "Guns", "guns"},  // an unknown aircraft uses row 0
        {"Unknown", "Default", "default"},
        {"Unknown", "R1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetWeaponName(t, env.log, c.aircraft, c.display), c.code)
            << c.display.toStdString();
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));
    // A load-out without a code ends the search with what was found so far.
    EXPECT_EQ(GetWeaponName(t, env.log, "Bf-109G-6", "Broken"), "");
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()),
              "Load-out without a code: BrokenGetWeaponName\r\n");
    EXPECT_EQ(GetWeaponName(ReferenceTables{}, env.log, "Yak-3", "Default"), "");
}

namespace aircraft_test {
// n aircraft, each with a block of two load-outs; closed says whether the blocks end in
// "none" lines.
ReferenceTables LoadOfSize(int n, bool closed) {
    TestEnv env;
    QByteArray aircraft, weapons;
    for (int i = 0; i < n; ++i) {
        const QByteArray id = QByteArray::number(i).rightJustified(5, '0');
        aircraft += "F,Plane " + id + ",C_" + id + ",,,\r\n";
        weapons += "Standard (C_" + id + "),default\r\nGuns " + id + ",g" + id + "\r\n";
        if (closed) weapons += "none\r\n";
    }
    env.WriteFile("app/ZEV_Aircraft.txt", aircraft);
    env.WriteFile("app/ZEV_Weapons.txt", weapons);
    ReferenceTables tables;
    EXPECT_EQ(LoadAircraftArray(tables, env.paths, env.log, env.prompts), LoadResult::Continue);
    return tables;
}

qsizetype LoadOutsHeld(const ReferenceTables& tables) {
    qsizetype total = 0;
    for (const AircraftRecord& row : tables.AircraftTable) total += row.Weapons.size();
    return total;
}

// A table whose "none" lines are missing gives each aircraft its own load-outs, not the
// rest of the file: what is held (and the work) grows with the table, not its square.
TEST(LoadAircraftArray, BlocksWithoutEndsAreReadInLinearSize) {
    const ReferenceTables open = LoadOfSize(400, false);
    ASSERT_EQ(open.AircraftTable.size(), 400);
    EXPECT_EQ(open.AircraftTable[7].Weapons,
              QStringList({"Default,default", "Standard (C_00007),default", "Guns 00007,g00007",
                           "Empty (No Ammo),none"}));
    // The last block runs to the end of the file, as before.
    EXPECT_EQ(open.AircraftTable.last().Weapons.size(), 3);
    // Closed blocks read as they always did.
    EXPECT_EQ(LoadOfSize(400, true).AircraftTable[7].Weapons, open.AircraftTable[7].Weapons);

    const qsizetype single = LoadOutsHeld(open);
    const qsizetype twice = LoadOutsHeld(LoadOfSize(800, false));
    EXPECT_LE(twice, 2 * single + 4) << single << " then " << twice;
}

// The load-outs of key as the table's rule reads them, line by line: from the first line
// containing key up to the next line containing "none".
QStringList BlockByTheRule(const QStringList& lines, const QString& key) {
    QStringList list{"Default,default"};
    qsizetype i = 0;
    while (i < lines.size() && !lines.at(i).contains(key)) ++i;
    if (i == lines.size()) return list << "Empty (No Ammo),none";
    for (; i < lines.size() && !lines.at(i).contains("none"); ++i) list << lines.at(i);
    if (i < lines.size()) list << "Empty (No Ammo),none";
    return list;
}

// The shipped tables read as the rule reads them, every block closed.
TEST(LoadAircraftArray, ShippedTablesGiveEachAircraftItsOwnBlock) {
    TestEnv env;
    for (const char* name : {"ZEV_Aircraft.txt", "ZEV_Weapons.txt"})
        env.WriteFile(QString("app/") + name, ReadBytes(QString(ZEV_SOURCE_DIR) + "/data/" + name));
    ReferenceTables tables;
    ASSERT_EQ(LoadAircraftArray(tables, env.paths, env.log, env.prompts), LoadResult::Continue);
    const std::optional<QStringList> weapons = ReadWeaponsFile(env.paths);
    ASSERT_TRUE(weapons);
    ASSERT_GT(tables.AircraftTable.size(), 500);
    for (const AircraftRecord& row : tables.AircraftTable)
        EXPECT_EQ(row.Weapons, BlockByTheRule(*weapons, row.ClassName))
            << row.ClassName.toStdString();
}
}  // namespace aircraft_test
