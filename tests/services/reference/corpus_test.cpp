// The shipped tables know what real missions use: over every mission of the shared corpus,
// each flight's aircraft class and load-out, each wing's regiment with its side, each map
// and nearly every stationary plane type and home-base aircraft name. Prints what it does
// not find; the gaps the game data names as known (data/game/README.md) may stay missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "TestKit.h"
#include "mission/MissionReader.h"
#include "services/FileHelpers.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/SquadronTables.h"
#include "services/reference/StationaryTable.h"

namespace {

// Aircraft and load-outs the game data says its sources lack.
const QSet<QString> kKnownGaps{"tb-7_m40f", "pe_8_m40f", "fw-190a-4fr", "fw_190a4fr",
                               "hs_123a1",  "hs_123b1",  "ik_3",        "ki_45_hei",
                               "ki_45_tei", "cantz506b", "tbd1"};

// Keeps the tally for one kind of lookup. `seen` and `used` count distinct names
// case-insensitively. `where` is keyed by the name as written, so two spellings that differ only
// in case can both appear as missing.
struct Missing {
    QMap<QString, QStringList> where;  // what -> the missions that use it
    int used = 0;                      // distinct names looked up
    QSet<QString> seen;

    void Check(const QString& what, bool found, const QString& mission) {
        const QString key = what.toLower();
        if (!seen.contains(key)) {
            seen.insert(key);
            ++used;
        }
        // A mission is listed once per missing name, however many of its flights or lines use that
        // name.
        if (!found && !where.value(what).contains(mission)) where[what] << mission;
    }
    // Missing names that are not known gaps.
    int Unexpected() const {
        // Counts missing names whose lowercase form is not in kKnownGaps; for example, "IK_3" and
        // "Foo" missing gives 1.
        int n = 0;
        for (auto it = where.begin(); it != where.end(); ++it)
            n += !kKnownGaps.contains(it.key().toLower());
        return n;
    }
    void Print(const char* kind) const {
        std::printf("%s: %d of %d missing\n", kind, int(where.size()), used);
        for (auto it = where.begin(); it != where.end(); ++it)
            std::printf("  %s%s  (%s)\n", qPrintable(it.key()),
                        kKnownGaps.contains(it.key().toLower()) ? " [known gap]" : "",
                        qPrintable(it.value().join(", ")));
    }
};

}  // namespace

TEST(CorpusTables, EveryRealMissionIsRecognised) {
    const QStringList corpus = CorpusMissions();
    // Skips rather than fails when no corpus is present.
    if (corpus.isEmpty()) GTEST_SKIP() << "no corpus of real missions beside the checkout";
    TestEnv env;
    AppPaths paths = env.paths;
    // Only the app folder is redirected, to the source tree's data folder, so the shipped tables
    // load while logs stay in the test environment.
    paths.AppFolder = QDir(ZEV_SOURCE_DIR).filePath("data");
    ReferenceTables tables;
    LoadRegiments(tables, paths, env.log);
    LoadAC(tables, paths, env.log);
    LoadMaps(tables, paths, env.log);
    ASSERT_EQ(LoadAircraftArray(tables, paths, env.log, env.prompts), LoadResult::Continue);
    ReadDogFight(tables, paths, env.log);
    LoadStationary(tables, paths, env.log);
    // Home-base entries are matched against these lowercased mission names, so that comparison
    // ignores case.
    QSet<QString> poolNames;
    for (const DogfightRecord& row : tables.DogfightTable)
        poolNames.insert(row.MissionName.toLower());

    Missing classes, loadOuts, regiments, maps, stationary, homeBase;
    MissionState missions;
    for (const QString& source : corpus) {
        const QString name = QFileInfo(source).fileName();
        // Each mission is read from its copy under the test environment, and the record's folder
        // and file name point at that copy.
        const QString copy = env.WriteFile("corpus/" + name, ReadBytes(source));
        MissionRecord m;
        m.Folder = WithTrailingSeparator(QFileInfo(copy).absolutePath());
        m.MissionFile = name;
        m.BaseName = QFileInfo(name).completeBaseName();
        // The list is replaced with one record each time, so LoadMission always reads index 0.
        missions.MissionArray = {m};
        // Map names resolve through GetMapName on the loaded tables; the last callback passes each
        // line through unchanged.
        const MissionReaderServices reader{
            env.log, nullptr, "ZEV", [&](const QString& key) { return GetMapName(tables, key); },
            [](const QString& line) { return line; }};
        LoadMission(missions, 0, reader);
        const MissionRecord& read = missions.MissionArray[0];
        ASSERT_FALSE(read.ReadFailed) << name.toStdString();

        // A map counts as found when the reader resolved a display name for the path.
        if (!read.MapPath.isEmpty()) maps.Check(read.MapPath, !read.MapName.isEmpty(), name);
        for (const FlightRecord& f : read.Flights) {
            const int row = FindAircraftIndex(tables, f.AircraftClass);
            classes.Check(f.AircraftClass, row >= 0, name);
            // Load-outs are checked only for known classes whose flight names weapons. A table
            // entry "Name,code" matches on the part after the first comma, and the key joins class
            // and code.
            if (row >= 0 && !f.Weapons.isEmpty()) {
                bool found = false;
                for (const QString& loadOut : tables.AircraftTable[row].Weapons)
                    found = found || loadOut.section(',', 1) == f.Weapons;
                loadOuts.Check(f.AircraftClass + " " + f.Weapons, found, name);
            }
            const QString side = GetColorByGroup(tables, f.WingName);
            // The regiment is the wing name minus its last two characters: "r0100" gives "r01". It
            // is found only with a country other than "Unknown" and a red or blue side.
            regiments.Check(f.WingName.left(f.WingName.size() - 2),
                            GetCountryByGroup(tables, f.WingName) != "Unknown" &&
                                (side == "red" || side == "blue"),
                            name);
        }
        for (const QString& line : read.FileLines) {
            if (!line.contains("planes.Plane")) continue;
            // The type is taken from the second blank-separated field, after its first '$'. For
            // example, "0_Static vehicles.planes.Plane$YAK_3 1" gives "YAK_3".
            const QString type = line.trimmed().section(' ', 1, 1).section('$', 1);
            stationary.Check(type, IsKnownAircraft(tables, StationaryClass(tables, type)), name);
        }
        for (const BornPlaceRecord& base : read.BornPlaces)
            for (const QString& entry : base.AircraftList) {
                if (entry.startsWith('+')) continue;  // more load-outs of the entry above
                // The aircraft name is the entry's first blank-separated word.
                const QString aircraft = entry.section(' ', 0, 0);
                homeBase.Check(aircraft, poolNames.contains(aircraft.toLower()), name);
            }
    }
    classes.Print("flight aircraft classes");
    loadOuts.Print("flight load-outs");
    regiments.Print("wing regiments");
    maps.Print("map paths");
    stationary.Print("stationary plane types");
    homeBase.Print("home-base aircraft names");

    EXPECT_EQ(classes.Unexpected(), 0);
    EXPECT_EQ(loadOuts.Unexpected(), 0);
    EXPECT_EQ(regiments.Unexpected(), 0);
    EXPECT_EQ(maps.Unexpected(), 0);
    // Parked types and home-base names may miss up to 3% besides known gaps. With 200 names and 7
    // unexpected, 193/200 = 0.965 fails.
    for (const Missing* m : {&stationary, &homeBase}) {
        ASSERT_GT(m->used, 0);
        EXPECT_GE(double(m->used - m->Unexpected()) / m->used, 0.97);
    }
    // Parked types by the names real missions use, the known gaps counted as missing.
    EXPECT_GE(double(stationary.used - stationary.where.size()) / stationary.used, 0.97);
}
