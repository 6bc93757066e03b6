// The tables the program ships in data/ and the demo game folder load cleanly and agree
// with each other.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSet>

#include "PrintKit.h"
#include "TestKit.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"
#include "services/reference/SquadronTables.h"

namespace {

struct Shipped {
    TestEnv env;
    AppPaths paths;
    ReferenceTables tables;
    QStringList pilots, noseArt;
    bool changeAircraft = false;

    Shipped() {
        paths = env.paths;
        paths.AppFolder = QDir(ZEV_SOURCE_DIR).filePath("data");
        const QString game = QDir(ZEV_SOURCE_DIR).filePath("demo/game");
        LoadPilotSkins(pilots, game);
        LoadNoseArt(noseArt, game);
        EXPECT_EQ(LoadPlaneSkins(tables, game, env.log, env.prompts, env.settings),
                  LoadResult::Continue);
        LoadRegiments(tables, paths, env.log);
        changeAircraft = LoadAC(tables, paths, env.log);
        LoadMaps(tables, paths, env.log);
        EXPECT_EQ(LoadAircraftArray(tables, paths, env.log, env.prompts), LoadResult::Continue);
        ReadDogFight(tables, paths, env.log);
    }
};

}  // namespace

TEST(ShippedTables, LoadWithoutMessagesOrLogLines) {
    Shipped s;
    EXPECT_TRUE(s.env.prompts.Records().isEmpty());
    EXPECT_FALSE(QFile::exists(s.env.paths.ErrorLogPath()))
        << ReadBytes(s.env.paths.ErrorLogPath()).constData();
    EXPECT_TRUE(s.changeAircraft);
    EXPECT_GE(s.tables.AircraftTable.size(), 60);
    EXPECT_FALSE(s.tables.MapTable.isEmpty());
    EXPECT_FALSE(s.tables.DogfightTable.isEmpty());
    EXPECT_FALSE(s.pilots.isEmpty());
    EXPECT_FALSE(s.noseArt.isEmpty());
}

TEST(ShippedTables, AircraftAndLoadOuts) {
    Shipped s;
    const auto& aircraft = s.tables.AircraftTable;
    int red = 0;
    QSet<QString> classes;
    for (const AircraftRecord& row : aircraft) {
        SCOPED_TRACE(row.ClassName.toStdString());
        red += row.Army == "Red";
        EXPECT_FALSE(classes.contains(row.ClassName));
        classes.insert(row.ClassName);
        // Each aircraft finds its own block, closed by "Empty (No Ammo),none".
        ASSERT_GE(row.Weapons.size(), 3);
        EXPECT_EQ(row.Weapons[1], "Standard load (" + row.ClassName + "),default");
        EXPECT_EQ(row.Weapons.last(), "Empty (No Ammo),none");
        for (const QString& loadOut : row.Weapons)
            EXPECT_EQ(loadOut.count(','), 1) << loadOut.toStdString();
        // The chooser's 40-character line keeps the side five blanks apart.
        EXPECT_LE(row.DisplayName.size(), 29);
        EXPECT_FALSE(row.DisplayName.contains(" Red") || row.DisplayName.contains(" Blue"));
        if (!row.Companion.isEmpty()) EXPECT_GE(FindAircraftIndex(s.tables, row.Companion), 0);
    }
    // Red up to and including the YP-80, Blue after it; both sides well filled.
    ASSERT_GT(red, 0);
    EXPECT_TRUE(aircraft[red - 1].DisplayName.contains("YP-80"));
    for (int i = 0; i < red - 1; ++i) EXPECT_FALSE(aircraft[i].DisplayName.toUpper().contains("YP-80"));
    EXPECT_GE(red, 30);
    EXPECT_GE(aircraft.size() - red, 30);
}

TEST(ShippedTables, SquadronsCountriesAndPools) {
    Shipped s;
    // Country names are keys of the flag images.
    const QSet<QString> flags{"Finland", "Neutral", "None",  "IJN",    "France", "Germany",
                              "Hungary", "Italy",   "RAF",   "IJA",    "USSR",   "Romanian",
                              "RN",      "RAAF",    "RNZAF", "Poland", "NL",     "Slovakian",
                              "USMC",    "USN",     "USAAF"};
    for (const SquadronCountryRecord& country : s.tables.SquadronTable)
        EXPECT_TRUE(flags.contains(country.CountryName)) << country.CountryName.toStdString();
    EXPECT_EQ(GetColorByGroup(s.tables, "r0100"), "red");
    EXPECT_EQ(GetColorByGroup(s.tables, "g0100"), "blue");
    // Nose art needs "usa" for every US air force.
    for (const char* wing : {"USN_VB_100A00", "usa0100", "UM_NN00"}) EXPECT_EQ(GetCountryByGroup(s.tables, wing), "usa");
    for (const CountryRecord& country : s.tables.CountryTable)
        EXPECT_FALSE(country.StaticCode.isEmpty()) << country.Name.toStdString();
    // The pool lists aircraft by their home-base names, shown by their display names.
    QSet<QString> poolNames;
    for (const DogfightRecord& row : s.tables.DogfightTable) {
        EXPECT_GE(FindAircraftIndex(s.tables, row.DisplayName), 0) << row.DisplayName.toStdString();
        EXPECT_FALSE(poolNames.contains(row.MissionName.toLower()));
        poolNames.insert(row.MissionName.toLower());
    }
    EXPECT_TRUE(poolNames.contains("p-39q-1") && poolNames.contains("il-2_3") && poolNames.contains("yak-3"));
    EXPECT_EQ(GetMapName(s.tables, "Moscow/load.ini"), "Moscow Winter");
    // A tooltip keeps its commas.
    EXPECT_EQ(GetUserDatabyGroup(s.tables, "15AF_31FG_309FS00"), "309th Fighter Squadron \"Wild Ducks\", 31st Fighter Group, 15th AF");
}

TEST(ShippedTables, DemoSkinFoldersBelongToAircraft) {
    Shipped s;
    ASSERT_FALSE(s.tables.SkinTable.isEmpty());
    for (const SkinRecord& skin : s.tables.SkinTable) {
        bool owned = false;
        for (const AircraftRecord& row : s.tables.AircraftTable)
            owned = owned || row.SkinFolder.compare(skin.FolderKey, Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(owned) << skin.FolderKey.toStdString();
        EXPECT_GE(skin.Files.size(), 2);
    }
}

// The tables are the generator's output: their checksums are the ones it recorded, and,
// where python3 is at hand, running it again writes the same bytes.
TEST(ShippedTables, AreTheGeneratorsOutput) {
    const QDir data(QDir(ZEV_SOURCE_DIR).filePath("data"));
    const QStringList sums = QString::fromLatin1(ReadBytes(data.filePath("game/tables.sha256"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(sums.size(), 6);
    for (const QString& line : sums) {
        const QString name = line.section("  ", 1);
        const QByteArray sum = QCryptographicHash::hash(ReadBytes(data.filePath(name)), QCryptographicHash::Sha256).toHex();
        EXPECT_EQ(sum, line.section("  ", 0, 0).toLatin1()) << name.toStdString() << " was edited by hand";
    }

    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    TestEnv env;
    const QString out = env.MakeFolder("generated");
    QProcess gen;
    gen.start(python, {QDir(ZEV_SOURCE_DIR).filePath("scripts/gen_tables.py"), "--out", out});
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const QString& line : sums) {
        const QString name = line.section("  ", 1);
        EXPECT_TRUE(ReadBytes(QDir(out).filePath(name)) == ReadBytes(data.filePath(name)))
            << name.toStdString() << " differs from the generator's output";
    }
}
