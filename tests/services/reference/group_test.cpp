/*
 * Tests the loaders for the squadron, country, map and dogfight tables, and the lookups by wing
 * name and by map key. Each loader test writes a file under the TestEnv app folder and loads it
 * into a fresh ReferenceTables. It then checks the rows and the exact bytes of the error log. The
 * lookups run on a hand-built table and also on an empty one. A copy of the tables made after
 * BuildRegimentKeys and BuildMapKeys must give the same answers as the original. The last test
 * shows that "Change Aircraft" is offered only when the country, aircraft and squadron tables are
 * all filled.
 */
#include <gtest/gtest.h>

#include "PrintKit.h"
#include "TestKit.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/SquadronTables.h"

// Adjacent lines of one country share a record, so the later USSR line starts a third record after
// Germany. The blank line adds nothing, and the last column keeps its commas.
TEST(LoadRegiments, GroupsByAdjacentCountryNames) {
    TestEnv env;
    env.WriteFile("app/ZEV_Squadron.txt",
                  "ru,USSR,r01,red,,Default\r\n"
                  "ru,USSR,1GvIAP  ,red,x,Guards, of Moscow, 1941\r\n"
                  "   \r\n"
                  "de,Germany,g01,blue,,\r\n"
                  "ru,USSR,9GvIAP,red,,Later group\r\n"
                  "xx,,empty1,white,,\r\n"
                  "fi,Finland,HLeLv24,blue,,Taken over\r\n"
                  "fi,Finland,LeLv32,blue\r\n");
    ReferenceTables tables;
    LoadRegiments(tables, env.paths, env.log);
    const auto& t = tables.SquadronTable;
    // USSR(r01, 1GvIAP), Germany(g01), USSR(9GvIAP) and Finland(empty1, HLeLv24, LeLv32) make four
    // records.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].CountryName, "USSR");
    EXPECT_EQ(t[0].CountryCode, "ru");
    EXPECT_EQ(t[0].Army, "red");
    ASSERT_EQ(t[0].Regiments.size(), 2);
    EXPECT_EQ(t[0].Regiments[1].Code, "1GvIAP  ");  // kept as written; lookups trim it
    EXPECT_EQ(t[0].Regiments[1].UserData, "Guards, of Moscow, 1941");  // the rest of the line
    EXPECT_EQ(t[1].CountryName, "Germany");
    EXPECT_EQ(t[2].CountryName, "USSR");  // not adjacent: a record of its own
    // A record with an empty country name is taken over by the next country.
    EXPECT_EQ(t[3].CountryName, "Finland");
    EXPECT_EQ(t[3].CountryCode, "fi");
    ASSERT_EQ(t[3].Regiments.size(), 3);
    EXPECT_EQ(t[3].Regiments[0].Code, "empty1");
    EXPECT_EQ(t[3].Regiments[2].UserData, "");
    // Neither the blank line nor the four-column line is logged.
    EXPECT_FALSE(QFile::exists(env.paths.ErrorLogPath()));

    ReferenceTables none;
    // A fresh environment has no squadron file, so the table stays empty.
    LoadRegiments(none, TestEnv().paths, env.log);
    EXPECT_TRUE(none.SquadronTable.isEmpty());
}

namespace {

// "r01" is listed under both red USSR and white Neutral, and "XYZW" is a four-letter country code,
// so lookups face both a duplicate code and a long prefix.
ReferenceTables Squadrons() {
    ReferenceTables t;
    t.SquadronTable = {
        {"red", "ru", "USSR", {{"r01", "Default red"}, {"1GvIAP  ", "Guards"}}},
        {"blue", "de", "Germany", {{"g01", ""}, {"I_JG52", "I./JG 52"}}},
        {"white", "nn", "Neutral", {{"r01", "second r01"}}},
        {"blue", "XYZW", "Other", {{"q", ""}}},
    };
    return t;
}

}  // namespace

TEST(WingLookups, ByWingName) {
    const ReferenceTables t = Squadrons();
    const ReferenceTables empty;
    // Each case gives a wing name and what the five lookups return for it. A filled table with no
    // matching regiment gives "" for user data and army, "Unknown" for country and "None" for
    // country name.
    struct Case {
        QString wing, userData, army, country, countryName, color;
    } cases[] = {
        {"r0100", "Default red", "red", "ru", "USSR", "red"},
        {"R0100", "Default red", "red", "ru", "USSR", "red"},  // codes match in any letter case
        {"1GvIAP12", "Guards", "red", "ru", "USSR", "red"},  // the code is trimmed
        {"1GvIAP 12", "", "", "Unknown", "None", ""},        // the wing name is not
        {"I_JG5203", "I./JG 52", "blue", "de", "Germany", "blue"},
        {"i_jg5203", "I./JG 52", "blue", "de", "Germany", "blue"},
        {"xy", "", "", "Unknown", "None", "blue"},  // the start of a country code
        {"XYZW", "", "", "Unknown", "None", "blue"},
        {"q00", "", "blue", "XYZW", "Other", "blue"},
        {"zz0100", "", "", "Unknown", "None", ""},
        {"r", "", "", "Unknown", "None", ""},  // shorter than two characters
        {"", "", "", "Unknown", "None", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wing.toStdString());
        EXPECT_EQ(GetUserDatabyGroup(t, c.wing), c.userData);
        EXPECT_EQ(GetArmyByGroup(t, c.wing), c.army);
        EXPECT_EQ(GetCountryByGroup(t, c.wing), c.country);
        EXPECT_EQ(GetCntyNameByGroup(t, c.wing), c.countryName);
        EXPECT_EQ(GetColorByGroup(t, c.wing), c.color);
        // Unlike a filled table, an empty one gives "" from every lookup, the country lookups
        // included.
        for (auto lookup : {GetUserDatabyGroup, GetArmyByGroup, GetCountryByGroup,
                            GetCntyNameByGroup, GetColorByGroup})
            EXPECT_EQ(lookup(empty, c.wing), "");
    }
}

// Hashed (as loaded) and scanned (filled in code) tables give the same answers.
TEST(WingLookups, HashedAndScannedTablesAgree) {
    ReferenceTables hashed = Squadrons();
    // The keys differ in case and surrounding blanks, and "Twin" repeats the Kuban key in other
    // letters.
    hashed.MapTable = {{"Moscow", "  moscow/LOAD.INI "}, {"Kuban", "Kuban/load.ini"}, {"Twin", "kuban/LOAD.ini"}};
    BuildRegimentKeys(hashed);
    BuildMapKeys(hashed);
    // Both tables must agree for every wing, the case variants and the one-character "r" included.
    ReferenceTables scanned = hashed;
    scanned.SquadronTable.detach();
    scanned.MapTable.detach();
    for (const QString& wing : {"r0100", "R0100", "1gviap12", "I_JG5203", "xy", "XYZW", "q00", "zz0100", "r"}) {
        SCOPED_TRACE(wing.toStdString());
        for (auto lookup : {GetUserDatabyGroup, GetArmyByGroup, GetCountryByGroup, GetCntyNameByGroup,
                            GetColorByGroup})
            EXPECT_EQ(lookup(hashed, wing), lookup(scanned, wing));
    }
    // Covers a case-changed key, a trailing blank and a key no row has.
    for (const QString& key : {"Moscow/load.ini", "KUBAN/load.ini ", "Kuban/load_w.ini"})
        EXPECT_EQ(GetMapName(hashed, key), GetMapName(scanned, key)) << key.toStdString();
    EXPECT_EQ(GetUserDatabyGroup(hashed, "R0100"), "Default red");
    // Of two rows whose keys differ only in case, the first row's name is returned.
    EXPECT_EQ(GetMapName(hashed, "kuban/load.ini"), "Kuban");
}

// Keys match ignoring case and surrounding blanks on both sides, and the first of two equal keys
// wins. A key no row has, or an empty key, gives "".
TEST(MapLookup, ByMapKey) {
    ReferenceTables t;
    t.MapTable = {{"Moscow", "  moscow/LOAD.INI "},
                  {"Kuban", "Kuban/load.ini"},
                  {"Second Kuban", "kuban/load.ini"}};
    struct Case {
        QString key, name;
    } cases[] = {
        {"Moscow/load.ini", "Moscow"},
        {" KUBAN/load.ini", "Kuban"},
        {"Kuban/load_w.ini", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMapName(t, c.key), c.name) << c.key.toStdString();
        EXPECT_EQ(GetMapName(ReferenceTables{}, c.key), "");
    }
}

// LoadAC clears the preloaded row and the CountriesRead flag before reading. Reading stops at a
// line with fewer than four columns; that line is logged and kept as a row with empty missing
// columns. The result is true only when a complete line was read, so case 4 is visible and case 5
// is not.
TEST(LoadAC, CountriesAndTheChangeAircraftRule) {
    struct Case {
        const char* file;  // nullptr: no file
        bool visible;
        int rows;
        QByteArray logged;
    } cases[] = {
        {nullptr, false, 0, ""},
        {"", false, 0, ""},
        {"ru,USSR,red,ru\r\n", true, 1, ""},
        {"ru,USSR,red,ru\r\nde,Germany\r\nfi,Finland,blue,fi\r\n", true, 2,
         "Line 2 has fewer than 4 columnsLoadAC\r\n"},
        {"de,Germany,blue\r\n", false, 1, "Line 1 has fewer than 4 columnsLoadAC\r\n"},
    };
    for (const Case& c : cases) {
        TestEnv env;
        if (c.file) env.WriteFile("app/ZEV_Countries.txt", c.file);
        ReferenceTables tables;
        tables.CountryTable.append(CountryRecord{});
        tables.CountriesRead = true;
        // The return value and CountriesRead always agree.
        EXPECT_EQ(LoadAC(tables, env.paths, env.log), c.visible);
        EXPECT_EQ(tables.CountriesRead, c.visible);
        ASSERT_EQ(tables.CountryTable.size(), c.rows);
        EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()), c.logged);
        if (c.rows == 2) {
            EXPECT_EQ(tables.CountryTable[0].StaticCode, "ru");
            EXPECT_EQ(tables.CountryTable[1].Name, "Germany");
            EXPECT_EQ(tables.CountryTable[1].Army, "");
        }
    }
}

TEST(LoadMapsAndDogfight, Rows) {
    TestEnv env;
    env.WriteFile("app/ZEV_Maps.txt",
                  "Moscow,Moscow/load.ini\rKuban,Kuban/load.ini,extra\rBroken\rNever,x\r");
    env.WriteFile("app/ZEV_DF.txt",
                  ",Yak-3,YAK_3\r\nF,Me-262,ME_262A1A\r\nF\r\nf,Bf-109,BF_109G6\r\n");
    ReferenceTables t;
    LoadMaps(t, env.paths, env.log);
    ASSERT_EQ(t.MapTable.size(), 3);
    EXPECT_EQ(t.MapTable[1].MapKey, "Kuban/load.ini");
    EXPECT_EQ(t.MapTable[2].DisplayName, "Broken");
    EXPECT_EQ(t.MapTable[2].MapKey, "");
    EXPECT_EQ(ReadBytes(env.paths.ErrorLogPath()), "Line 3 has fewer than 2 columnsLoadMaps\r\n");

    // The old row is replaced, not kept, when the file is read.
    t.DogfightTable = {{"old", "OLD", "A", true}};
    ReadDogFight(t, env.paths, env.log);
    ASSERT_EQ(t.DogfightTable.size(), 4);
    EXPECT_EQ(t.DogfightTable[0].DisplayName, "Yak-3");
    EXPECT_EQ(t.DogfightTable[0].MissionName, "YAK_3");
    EXPECT_FALSE(t.DogfightTable[0].Reserve);
    EXPECT_TRUE(t.DogfightTable[1].Reserve);
    EXPECT_TRUE(t.DogfightTable[2].Reserve);  // only the flag: empty names
    EXPECT_EQ(t.DogfightTable[2].DisplayName, "");
    EXPECT_EQ(t.DogfightTable[2].MissionName, "");
    // Only an exact "F" in the first column sets Reserve; "f" does not.
    EXPECT_FALSE(t.DogfightTable[3].Reserve);  // only exactly "F"
    for (const DogfightRecord& row : t.DogfightTable) EXPECT_EQ(row.Location, "R");

    TestEnv bare;
    LoadMaps(t, bare.paths, bare.log);
    ReadDogFight(t, bare.paths, bare.log);
    // Missing files empty both tables, dropping the earlier rows, and nothing is logged.
    EXPECT_TRUE(t.MapTable.isEmpty());
    EXPECT_TRUE(t.DogfightTable.isEmpty());
    EXPECT_FALSE(QFile::exists(bare.paths.ErrorLogPath()));
}

// "Change Aircraft" opens the chooser, which lists the aircraft and the squadrons under
// their countries: it is offered only when all three tables were loaded.
TEST(LoadAC, ChangeAircraftNeedsTheChoosersTables) {
    const struct {
        const char* countries;
        bool aircraft, squadrons, offered;
    } cases[] = {
        {"ru,USSR,red,ru\r\n", true, true, true},
        {"de,Germany,blue\r\n", true, true, false},  // a row was read, but no complete line
        {nullptr, true, true, false},
        {"ru,USSR,red,ru\r\n", false, true, false},
        {"ru,USSR,red,ru\r\n", true, false, false},
    };
    for (const auto& c : cases) {
        TestEnv env;
        if (c.countries) env.WriteFile("app/ZEV_Countries.txt", c.countries);
        ReferenceTables tables;
        // One blank row each is enough to count a table as loaded.
        if (c.aircraft) tables.AircraftTable = {AircraftRecord{}};
        if (c.squadrons) tables.SquadronTable = {SquadronCountryRecord{}};
        LoadAC(tables, env.paths, env.log);
        EXPECT_EQ(ChangeAircraftOffered(tables), c.offered) << (c.countries ? c.countries : "no file");
    }
}
