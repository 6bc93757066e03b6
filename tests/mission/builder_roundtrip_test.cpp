// Round trips over every mission fixture, and a golden file for an edited mission.
#include "SaverKit.h"
#include "mission/ChangeDetection.h"
#include "mission/MissionSave.h"
#include "mission/SectionText.h"

namespace {
// The lines that belong to no rebuilt part (header, flight group, home-base group), in
// file order, re-indented as the builder writes them.
QStringList CopiedLines(const MissionRecord& m) {
    QList<bool> rebuilt(m.FileLines.size(), false);
    for (int i = 0; i < m.HeaderEnd; ++i) rebuilt[i] = true;
    for (const QList<LineSpan>& spans : {m.FlightSpans, m.BornPlaceSpans})
        for (const LineSpan& span : spans)
            for (int i = span.First; i < span.End; ++i) rebuilt[i] = true;
    QStringList lines;
    for (qsizetype i = 0; i < m.FileLines.size(); ++i) {
        if (!rebuilt[i]) lines << Reindent(m.FileLines[i]);
    }
    return lines;
}
}  // namespace

TEST(BuilderRoundTrip, EveryFixtureBuildsToAFixedPoint) {
    const QStringList fixtures = AllMissionFixtures();
    ASSERT_GE(fixtures.size(), 3);
    for (const QString& path : fixtures) {
        SCOPED_TRACE(path.toStdString());
        SaverKit kit;
        const MissionRecord first = kit.ReadFile(path);
        ASSERT_FALSE(first.ReadFailed) << kit.Log().toStdString();
        const QStringList once = kit.Build(first);
        const MissionRecord second = kit.ReadLines(once);
        ASSERT_FALSE(second.ReadFailed) << kit.Log().toStdString();
        EXPECT_EQ(Text(kit.Build(second)), Text(once));
        EXPECT_EQ(Text(CopiedLines(second)), Text(CopiedLines(first)));
        ASSERT_EQ(second.Flights.size(), first.Flights.size());
        for (qsizetype f = 0; f < first.Flights.size(); ++f) {
            EXPECT_EQ(second.Flights[f].WingName, first.Flights[f].WingName);
            EXPECT_EQ(second.Flights[f].Waypoints.size(), first.Flights[f].Waypoints.size());
            EXPECT_EQ(second.Flights[f].Slots, first.Flights[f].Slots);
        }
        EXPECT_EQ(second.BornPlaces, first.BornPlaces);
        EXPECT_EQ(second.MissionTime, first.MissionTime);
        EXPECT_EQ(second.CloudHeight, first.CloudHeight);
        EXPECT_EQ(second.Player, first.Player);
        EXPECT_EQ(second.BriefSoundLine.trimmed(), first.BriefSoundLine.trimmed());
    }
}

// An edited mission saved through the whole pipeline: its bytes equal the file checked
// in beside the test. Regenerate with ZEV_WRITE_GOLDEN=1 after a deliberate change.
TEST(BuilderRoundTrip, EditedMissionMatchesGoldenFile) {
    SaverKit kit;
    const QString path =
        kit.env.WriteFile("missions/Coop_Edit.mis", ReadBytes(FixturePath("save/Coop_Edit.mis")));
    MissionState state;
    state.MissionArray = {kit.ReadFile(path)};
    state.MissionArray[0].MissionFile = "Coop_Edit.mis";
    state.MissionSnapshot = state.MissionArray;
    MissionRecord& m = state.MissionArray[0];  // after the copy: edits the live record only

    m.CloudType = "4";
    m.CloudHeight = "0";
    m.MissionTime = "12.5";
    m.TimeConstant = 1;
    m.Player = "g0100";
    m.PlayerNum = "1";
    m.Flights[0].Skill = "3";
    m.Flights[1].Slots[2].Skin = "yellow nose.bmp";
    m.Flights[1].StartTime = "";
    m.Flights[2].Waypoints[1].Altitude = "2500";
    m.Flights[2].Waypoints[1].RadioFlag = "&1";
    m.Flights.removeAt(0);
    ASSERT_TRUE(SetModify(state, false, true, kit.env.log).UpdateEnabled);

    SaveContext context{kit.env.paths, kit.env.log, kit.env.prompts, false, "ZEV", {}};
    ASSERT_TRUE(UpdateChanges(state, context)) << kit.Log().toStdString();
    const QByteArray written = ReadBytes(path);
    const QString golden = FixturePath("save/Coop_Edit.golden.mis");
    if (qEnvironmentVariableIsSet("ZEV_WRITE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written);
    }
    EXPECT_EQ(written, ReadBytes(golden));
}
