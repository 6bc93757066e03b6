// Every fixture mission reads completely and holds what the file says.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "ReaderKit.h"
#include "mission/LinePatterns.h"
#include "mission/MissionLines.h"

namespace {

// Gathers the fixture folder's .mis files, plain files only and sorted by name, then appends the
// corpus missions.
QStringList FixtureMissions() {
    const QDir dir(FixturePath("missions"));
    QStringList paths;
    for (const QString& name : dir.entryList({"*.mis"}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths + CorpusMissions();
}

// The names listed under [Wing].
QStringList WingList(const QStringList& lines) {
    // A line starting with '[' turns the list on only when it is [Wing], in any case and with
    // blanks trimmed. Until the next such line, every non-blank line adds its trimmed name.
    QStringList names;
    bool inWing = false;
    for (const QString& line : lines) {
        if (line.startsWith('['))
            inWing = line.trimmed().compare("[Wing]", Qt::CaseInsensitive) == 0;
        else if (inWing && !line.trimmed().isEmpty())
            names << line.trimmed();
    }
    return names;
}

}  // namespace

// Each mission is read from a copy, and its lines, flight order, route ends and map are checked
// against the file itself. Across all missions the log must stay empty.
TEST(ReaderFixtures, EveryMissionReadsCompletely) {
    const QStringList originals = FixtureMissions();
    // Finding fewer than three missions stops the test before any copy is made.
    ASSERT_GE(originals.size(), 3);
    ReaderKit kit;
    // The reader may repair line ends in place: it only ever sees copies.
    QStringList paths;
    // Each copy sits in its own numbered folder, so two missions with one file name do not
    // overwrite each other.
    for (int i = 0; i < originals.size(); ++i)
        paths << kit.env.WriteFile(
            QString("copies/%1/%2").arg(i).arg(QFileInfo(originals[i]).fileName()),
            ReadBytes(originals[i]));
    LoadMissionArray(kit.state, paths, kit.env.log);
    for (int i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(LoadMission(kit.state, i, kit.services), ReadOutcome::Read)
            << paths[i].toStdString();
        const MissionRecord& mission = kit.state.MissionArray[i];
        // The copy is read again after LoadMission, so FileLines is compared with the bytes as
        // they now stand, line-end repairs included.
        const QStringList fileLines = SplitMissionLines(DecodeAnsi(ReadBytes(paths[i])));
        EXPECT_EQ(mission.FileLines, fileLines) << paths[i].toStdString();

        QStringList flightNames;
        for (const FlightRecord& flight : mission.Flights) {
            flightNames << flight.WingName;
            EXPECT_FALSE(flight.LastWaypoint.isEmpty()) << flight.WingName.toStdString();
            // LastWaypoint is the index of the last point, so four points give "3".
            EXPECT_EQ(flight.LastWaypoint.toInt(), flight.Waypoints.size() - 1);
        }
        // Flights come in [Wing] order, one per listed name.
        EXPECT_EQ(flightNames, WingList(fileLines)) << paths[i].toStdString();
        EXPECT_FALSE(mission.MapPath.isEmpty());
    }
    EXPECT_EQ(kit.Log(), "");
}

// Field values from the Coop_Smolensk fixture. Skins and pilots come out in lower case, and the
// brief sound path is built from the map name.
TEST(ReaderFixtures, CoopMissionValues) {
    ReaderKit kit;
    LoadMissionArray(kit.state, {FixturePath("missions/Coop_Smolensk.mis")}, kit.env.log);
    ASSERT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    const MissionRecord& m = kit.state.MissionArray[0];
    EXPECT_EQ(m.BaseName, "Coop_Smolensk");
    EXPECT_EQ(m.MapName, "Smolensk");
    EXPECT_EQ(m.MissionTime, "12.5");
    EXPECT_EQ(m.CloudType, "2");
    EXPECT_EQ(m.CloudHeight, "1500");
    EXPECT_EQ(m.Player, "r0100");
    EXPECT_EQ(m.PlayerNum, "0");
    EXPECT_EQ(m.TimeConstant, 1);
    EXPECT_EQ(m.WeaponsConstant, 1);
    EXPECT_EQ(m.BriefSoundPath, "/game/samples/Brief/Smolensk_intro.wav");
    EXPECT_FALSE(m.HasBornPlace);

    ASSERT_EQ(m.Flights.size(), 4);
    const FlightRecord& player = m.Flights[0];
    EXPECT_EQ(player.Skill, "Custom");
    EXPECT_EQ(player.Slots[0].Skin, "red star winter.bmp");
    EXPECT_EQ(player.Slots[0].Pilot, "ivanov.bmp");
    EXPECT_EQ(player.Slots[1].NoseArt, "tiger.bmp");
    EXPECT_EQ(player.Slots[1].NumberOn, "0");
    EXPECT_EQ(player.Weapons, "4xRS82");
    EXPECT_EQ(player.Waypoints[3].WpType, "GATTACK");
    EXPECT_EQ(m.Flights[1].OnlyAI, "1");
    EXPECT_EQ(m.Flights[1].StartTime, "5");
    EXPECT_EQ(m.Flights[2].Parachute, "0");
    // A skin name with a non-ASCII letter must survive decoding of the file's bytes.
    EXPECT_EQ(m.Flights[2].Slots[2].Skin, QString::fromUtf8("jg54 gr\u00fcnherz.bmp"));
    EXPECT_EQ(m.Flights[3].Skill, "Custom");
    EXPECT_EQ(m.Flights[3].Waypoints[1].RadioFlag, "&0");
}

// A mission with home bases and no flights has no player. Its header ends where the first
// home-base span begins, and the last span runs to the end of the file.
TEST(ReaderFixtures, DogfightMissionValues) {
    ReaderKit kit;
    LoadMissionArray(kit.state, {FixturePath("missions/DF_Crimea.mis")}, kit.env.log);
    ASSERT_EQ(LoadMission(kit.state, 0, kit.services), ReadOutcome::Read);
    const MissionRecord& m = kit.state.MissionArray[0];
    EXPECT_TRUE(m.Flights.isEmpty());
    EXPECT_TRUE(m.HasBornPlace);
    ASSERT_EQ(m.BornPlaces.size(), 3);
    EXPECT_EQ(m.BornPlaces[1].Army, 2);
    EXPECT_EQ(m.BornPlaces[2].AircraftList, QStringList({"I_16TYPE24", "I_153_M62"}));
    EXPECT_EQ(m.Player, "");
    EXPECT_EQ(m.HeaderEnd, m.BornPlaceSpans.first().First);
    EXPECT_EQ(m.BornPlaceSpans.last().End, m.FileLines.size());
}
