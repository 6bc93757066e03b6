// The tables the program ships in data/ and the demo game folder load cleanly and agree
// with each other.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/MissionUtilities.h"
#include "mission/StationaryPlanes.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"
#include "services/reference/SquadronTables.h"
#include "services/reference/StationaryTable.h"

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
        LoadStationary(tables, paths, env.log);
    }
};

// The countries that have a flag image of their own.
const QSet<QString> kShippedFlags{"Finland", "Neutral", "None",  "IJN",    "France", "Germany",
                                  "Hungary", "Italy",   "RAF",   "IJA",    "USSR",   "Romanian",
                                  "RN",      "RAAF",    "RNZAF", "Poland", "NL",     "Slovakian",
                                  "USMC",    "USN",     "USAAF"};

// The rows of a table of data/game, each a map from its header's names to its cells.
QList<QHash<QString, QString>> ShippedGameRows(const QString& name) {
    const QStringList lines =
        QString::fromUtf8(ReadBytes(QDir(ZEV_SOURCE_DIR).filePath("data/game/" + name)))
            .split('\n', Qt::SkipEmptyParts);
    QList<QHash<QString, QString>> rows;
    const QStringList header = lines.value(0).split('\t');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        QHash<QString, QString> row;
        for (qsizetype c = 0; c < header.size(); ++c) row.insert(header[c], cells.value(c));
        rows << row;
    }
    return rows;
}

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
    for (int i = 0; i < red - 1; ++i)
        EXPECT_FALSE(aircraft[i].DisplayName.toUpper().contains("YP-80"));
    EXPECT_GE(red, 30);
    EXPECT_GE(aircraft.size() - red, 30);
}

TEST(ShippedTables, SquadronsCountriesAndPools) {
    Shipped s;
    // Country names are keys of the flag images, except those of add-on air forces, which
    // the countries table knows with their side (they show the neutral flag).
    for (const SquadronCountryRecord& country : s.tables.SquadronTable) {
        if (kShippedFlags.contains(country.CountryName)) continue;
        bool known = false;
        for (const CountryRecord& row : s.tables.CountryTable)
            known = known || (row.Name == country.CountryName && row.Code == country.CountryCode &&
                              row.Army == country.Army);
        EXPECT_TRUE(known) << country.CountryName.toStdString();
        EXPECT_TRUE(country.Army == "red" || country.Army == "blue");
    }
    EXPECT_EQ(GetColorByGroup(s.tables, "r0100"), "red");
    EXPECT_EQ(GetColorByGroup(s.tables, "g0100"), "blue");
    // Nose art needs "usa" for every US air force.
    for (const char* wing : {"USN_VB_100A00", "usa0100", "UM_NN00"})
        EXPECT_EQ(GetCountryByGroup(s.tables, wing), "usa");
    for (const CountryRecord& country : s.tables.CountryTable)
        EXPECT_FALSE(country.StaticCode.isEmpty()) << country.Name.toStdString();
    // The pool lists aircraft by their home-base names, shown by their display names.
    QSet<QString> poolNames;
    for (const DogfightRecord& row : s.tables.DogfightTable) {
        EXPECT_GE(FindAircraftIndex(s.tables, row.DisplayName), 0) << row.DisplayName.toStdString();
        EXPECT_FALSE(poolNames.contains(row.MissionName.toLower()));
        poolNames.insert(row.MissionName.toLower());
    }
    EXPECT_TRUE(poolNames.contains("p-39q-1") && poolNames.contains("il-2_3") &&
                poolNames.contains("yak-3"));
    EXPECT_EQ(GetMapName(s.tables, "Moscow/load.ini"), "Moscow Winter");
    // A tooltip keeps its commas.
    EXPECT_EQ(GetUserDatabyGroup(s.tables, "15AF_31FG_309FS00"),
              "309th Fighter Squadron \"Wild Ducks\", 31st Fighter Group, 15th AF");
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
    const QStringList sums = QString::fromLatin1(ReadBytes(data.filePath("game/tables.sha256")))
                                 .split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(sums.size(), 7);
    for (const QString& line : sums) {
        const QString name = line.section("  ", 1);
        const QByteArray sum =
            QCryptographicHash::hash(ReadBytes(data.filePath(name)), QCryptographicHash::Sha256)
                .toHex();
        EXPECT_EQ(sum, line.section("  ", 0, 0).toLatin1())
            << name.toStdString() << " was edited by hand";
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

// Every regiment of the game's list, the add-on air forces' included, is shipped with its
// side: a wing of it shows that side.
TEST(ShippedTables, EveryRegimentOfTheGameHasItsSide) {
    Shipped s;
    const QHash<QString, QString> sides{{"Red", "red"}, {"Blue", "blue"}, {"NoNe", "z"}};
    const QList<QHash<QString, QString>> regiments = ShippedGameRows("regiments.tsv");
    ASSERT_GT(regiments.size(), 5000);
    int wrong = 0;
    for (const auto& regiment : regiments) {
        const QString wing = regiment["code"] + "00";
        if (GetColorByGroup(s.tables, wing) == sides.value(regiment["army"]) &&
            GetCountryByGroup(s.tables, wing) != "Unknown")
            continue;
        if (++wrong <= 10) ADD_FAILURE() << wing.toStdString();
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(GetColorByGroup(s.tables, "blue_15AF_31FG_309FS00"), "blue");
    EXPECT_EQ(GetCntyNameByGroup(s.tables, "blue_15AF_31FG_309FS00"), "USA (Alternative blue)");
    EXPECT_EQ(GetColorByGroup(s.tables, "2VLP01"), "red");
}

// Every load-out of an aircraft can be chosen by its name: choosing the name gives its own
// code, also where the game's texts name two load-outs alike.
TEST(ShippedTables, EveryLoadOutIsChosenByItsOwnName) {
    Shipped s;
    int wrong = 0;
    for (const AircraftRecord& row : s.tables.AircraftTable)
        for (const QString& loadOut : row.Weapons) {
            const QString name = loadOut.section(',', 0, 0), code = loadOut.section(',', 1);
            if (GetWeaponName(s.tables, s.env.log, row.ClassName, name) == code) continue;
            if (++wrong <= 10)
                ADD_FAILURE() << row.ClassName.toStdString() << ": " << loadOut.toStdString();
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(GetWeaponName(s.tables, s.env.log, "AD4", "12xHVAR 1xDrop Tank (12xHVAR_2xDT)"),
              "12xHVAR_2xDT");
}

// The demo missions use the game's own names: every regiment, class, load-out, skin, nose
// art, parked type and map is in the shipped tables and the demo game folder, and every
// flight counts for its side.
TEST(ShippedTables, DemoMissionsUseTheGamesNames) {
    Shipped s;
    const QDir demo(QDir(ZEV_SOURCE_DIR).filePath("demo/missions"));
    const QStringList names = demo.entryList({"*.mis"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = s.env.WriteFile("demo/" + name, ReadBytes(demo.filePath(name)));
        const MissionRecord m = ReadMissionFile(s.env.log, copy);
        ASSERT_FALSE(m.Flights.isEmpty());
        EXPECT_FALSE(GetMapName(s.tables, m.MapPath).isEmpty()) << m.MapPath.toStdString();
        int planes = 0;
        for (const FlightRecord& f : m.Flights) {
            SCOPED_TRACE(f.WingName.toStdString());
            const QString army = GetColorByGroup(s.tables, f.WingName);
            EXPECT_TRUE(army == "red" || army == "blue") << army.toStdString();
            EXPECT_TRUE(kShippedFlags.contains(GetCntyNameByGroup(s.tables, f.WingName)));
            const int row = FindAircraftIndex(s.tables, f.AircraftClass);
            ASSERT_GE(row, 0) << f.AircraftClass.toStdString();
            const AircraftRecord& aircraft = s.tables.AircraftTable[row];
            EXPECT_EQ(army, aircraft.Army.toLower());
            bool listed = false;
            for (const QString& loadOut : aircraft.Weapons)
                listed = listed || loadOut.section(',', 1) == f.Weapons;
            EXPECT_TRUE(listed) << f.Weapons.toStdString();
            const SkinRecord skins =
                s.tables.SkinTable.value(GetSkinIndex(s.tables, aircraft.SkinFolder));
            for (const PlaneSlot& slot : f.Slots) {
                if (!slot.Skin.isEmpty()) {
                    EXPECT_EQ(skins.FolderKey.toLower(), aircraft.SkinFolder.toLower());
                    bool found = false;
                    for (const QString& file : skins.Files)
                        found = found || QFileInfo(file).fileName().compare(
                                             slot.Skin, Qt::CaseInsensitive) == 0;
                    EXPECT_TRUE(found) << slot.Skin.toStdString();
                }
                if (slot.NoseArt.isEmpty()) continue;
                EXPECT_TRUE(aircraft.NoseArt && GetCountryByGroup(s.tables, f.WingName) == "usa");
                bool found = false;
                for (const QString& file : s.noseArt)
                    found = found || QFileInfo(file).fileName().compare(slot.NoseArt,
                                                                        Qt::CaseInsensitive) == 0;
                EXPECT_TRUE(found) << slot.NoseArt.toStdString();
            }
            planes += f.Planes.toInt();
        }
        for (const StationaryPlaneRecord& parked : ReadStationaryPlanes(m.FileLines)) {
            EXPECT_TRUE(IsKnownAircraft(s.tables, StationaryClass(s.tables, parked.Class)))
                << parked.Class.toStdString();
            EXPECT_NE(CountryByCode(s.tables, parked.Code), "Default") << parked.Code.toStdString();
        }
        // Both sides are counted, and every plane on one of them.
        const QString summary = BuildAircraftSummary(m, s.tables);
        EXPECT_TRUE(summary.contains("Red A/C Total") && summary.contains("Blue A/C Total"))
            << summary.toStdString();
        EXPECT_TRUE(summary.endsWith(" Total Aircraft - " + QString::number(planes)))
            << summary.toStdString();
    }
}
