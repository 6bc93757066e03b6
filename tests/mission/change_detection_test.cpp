// Whether an edited mission differs from its baseline, and what SetModify tells the window.
#include <QFileInfo>
#include <functional>

#include "SaverKit.h"
#include "mission/ChangeDetection.h"

namespace {
// One row of the table: name labels a failure through SCOPED_TRACE, fixture is read fresh for the
// row, edit runs on the live record alone, and modified is what IsMissionModified must answer
// afterwards.
struct ChangeCase {
    const char* name;
    const char* fixture;
    std::function<void(MissionRecord&)> edit;
    bool modified;
};

// Builds a one-mission state whose snapshot is a copy of the live array, so both start as the
// record read; the tests edit MissionArray[0] and keep MissionSnapshot[0] as the baseline.
MissionState StateOf(const MissionRecord& mission) {
    MissionState state;
    state.MissionArray = {mission};
    state.MissionSnapshot = state.MissionArray;
    return state;
}
}  // namespace

TEST(ChangeDetection, EditsAgainstTheBaseline) {
    const char* coop = "save/Coop_Edit.mis";
    const char* df = "save/DF_Groups.mis";
    const QList<ChangeCase> cases = {
        {"nothing edited", coop, [](MissionRecord&) {}, false},
        {"flight skill", coop, [](MissionRecord& m) { m.Flights[0].Skill = "3"; }, true},
        {"edit and revert", coop,
         [](MissionRecord& m) {
             // The skill is set and then put back to the value the fixture holds, so the record
             // ends as read and the row expects no modification.
             m.Flights[0].Skill = "3";
             m.Flights[0].Skill = "1";
         },
         false},
        // What counts is the text a save would write: "05" over "5", or "0" where the file
        // has no line, changes the file.
        {"delayed start 5 against 05", coop,
         [](MissionRecord& m) { m.Flights[1].StartTime = "05"; }, true},
        {"no delayed start against 0", coop, [](MissionRecord& m) { m.Flights[0].StartTime = "0"; },
         true},
        {"delayed start by value", coop, [](MissionRecord& m) { m.Flights[1].StartTime = "6"; },
         true},
        // The file writes the skin so already.
        {"skin as the file writes it", coop,
         [](MissionRecord& m) { m.Flights[1].Slots[0].Skin = "Red Star.bmp"; }, false},
        {"skin in another letter case", coop,
         [](MissionRecord& m) { m.Flights[1].Slots[0].Skin = "RED STAR.bmp"; }, true},
        {"a flight removed", coop, [](MissionRecord& m) { m.Flights.removeLast(); }, true},
        {"a waypoint added", coop,
         [](MissionRecord& m) {
             // Appends a copy of the last point and moves LastWaypoint to the new last index: with
             // 3 points before, the list holds 4 and LastWaypoint becomes "3".
             m.Flights[0].Waypoints.append(m.Flights[0].Waypoints.last());
             m.Flights[0].LastWaypoint = QString::number(m.Flights[0].Waypoints.size() - 1);
         },
         true},
        {"a waypoint's type", coop,
         [](MissionRecord& m) { m.Flights[0].Waypoints[1].WpType = "GATTACK"; }, true},
        {"a waypoint's position is not compared", coop,
         [](MissionRecord& m) { m.Flights[0].Waypoints[1].X += 100; }, false},
        {"a line added", coop, [](MissionRecord& m) { m.FileLines.append("  x"); }, true},
        {"a stationary line rewritten", coop,
         [](MissionRecord& m) { m.FileLines[m.FileLines.size() - 2] = "  12000 22000 200"; }, true},
        {"time constant", coop, [](MissionRecord& m) { m.TimeConstant = 1; }, true},
        {"mission without flights: clouds", df, [](MissionRecord& m) { m.CloudType = "5"; }, true},
        {"a base's aircraft list", df,
         [](MissionRecord& m) { m.BornPlaces[1].AircraftList.append("La-5FN"); }, true},
        {"a base removed", df, [](MissionRecord& m) { m.BornPlaces.removeLast(); }, true},
        {"a base's radius", df, [](MissionRecord& m) { m.BornPlaces[0].Radius = 2000; }, true},
    };
    // Every row rereads its fixture and builds its own state, so the edit of one row never reaches
    // the next.
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaverKit kit;
        MissionState state = StateOf(kit.ReadFile(FixturePath(c.fixture)));
        c.edit(state.MissionArray[0]);
        EXPECT_EQ(IsMissionModified(state, 0), c.modified);
    }
}

namespace {
// The answer by its definition: whether a save would write other lines than the file's.
bool SaveWouldWriteOtherLines(const MissionRecord& live, const MissionRecord& base) {
    // The copy takes the baseline's IsModified flag so that the flag alone cannot make the records
    // unequal; records equal in every other member mean no save could write other lines.
    MissionRecord unmarked = live;
    unmarked.IsModified = base.IsModified;
    if (unmarked == base) return false;
    QStringList built;
    const ErrorLog quiet;
    // Otherwise the whole text is built from the live record; a failed build counts as a
    // difference, and a built text is compared line by line with the lines the baseline was read
    // from.
    return !BuildMissionFile(built, live, quiet) || built != base.FileLines;
}

// The flight whose route stands last in the file; -1 when none has points.
int LastRoutedFlight(const MissionRecord& m) {
    // Overwritten by every flight that has points, so the highest such index is kept; -1 makes the
    // caller leave the mission as read.
    int last = -1;
    for (int f = 0; f < m.Flights.size(); ++f)
        if (!m.Flights[f].Waypoints.isEmpty()) last = f;
    return last;
}
}  // namespace

// The check holds the text against the file's lines as it builds it and passes over what
// is shared with them: on every fixture and corpus mission, after edits that change the
// file, edits a save does not write, and lines that are equal but no longer shared, it
// answers exactly what building the whole text and comparing it answers.
TEST(ChangeDetection, AnswersWhetherTheSavedTextWouldDiffer) {
    using Edit = std::function<void(MissionRecord&)>;
    // Each edit guards against empty flight or base lists so that it can run on any fixture;
    // several fall back to a header value when there is no flight.
    const QList<std::pair<const char*, Edit>> edits = {
        {"a value no save writes",
         [](MissionRecord& m) {
             if (m.Flights.isEmpty())
                 m.MapName += "x";
             else
                 m.Flights.last().FlightArmy += "x";
         }},
        {"the lines equal but not shared",
         [](MissionRecord& m) {
             // The list and each string are rebuilt from their raw data, so they hold the same
             // text in storage of their own rather than sharing it with the baseline; the MapName
             // change keeps the records unequal, so the lines themselves decide.
             m.FileLines = QStringList(m.FileLines.cbegin(), m.FileLines.cend());
             for (QString& line : m.FileLines) line = QString(line.constData(), line.size());
             m.MapName += "x";
         }},
        {"the points equal but not shared",
         [](MissionRecord& m) {
             for (FlightRecord& f : m.Flights) {
                 // The same for each route: equal points in a list of its own, with FlightArmy
                 // changed so the records are not equal as a whole.
                 f.Waypoints = QList<WaypointRecord>(f.Waypoints.cbegin(), f.Waypoints.cend());
                 f.FlightArmy += "x";
             }
         }},
        {"the last point's altitude",
         [](MissionRecord& m) {
             if (const int f = LastRoutedFlight(m); f >= 0)
                 m.Flights[f].Waypoints.last().Altitude = "0700";
         }},
        {"the first flight's fuel",
         [](MissionRecord& m) {
             if (!m.Flights.isEmpty()) m.Flights.first().Fuel = "37";
         }},
        {"the last flight's skin as its line holds it",
         [](MissionRecord& m) {
             if (!m.Flights.isEmpty())
                 m.Flights.last().Slots[0].Skin = m.Flights.last().Slots[0].Skin + "";
         }},
        {"the first flight removed",
         [](MissionRecord& m) {
             if (!m.Flights.isEmpty()) m.Flights.removeFirst();
         }},
        {"the last flight removed",
         [](MissionRecord& m) {
             if (!m.Flights.isEmpty()) m.Flights.removeLast();
         }},
        {"a copy of the first flight",
         [](MissionRecord& m) {
             if (m.Flights.isEmpty()) return;
             FlightRecord copy = m.Flights.first();
             // The copy gets ReadIndex -1 and a wing name with 9 appended, and is inserted second,
             // right after the flight it copies.
             copy.ReadIndex = -1;
             copy.WingName += "9";
             m.Flights.insert(1, copy);
         }},
        {"the first flight renamed",
         [](MissionRecord& m) {
             if (!m.Flights.isEmpty()) m.Flights.first().WingName = "r0199";
         }},
        {"time and clouds",
         [](MissionRecord& m) {
             m.MissionTime = "13.25";
             m.CloudType = "4";
             m.CloudHeight = "1234";
         }},
        {"the player lines emptied",
         [](MissionRecord& m) {
             m.Player.clear();
             m.PlayerNum.clear();
         }},
        {"the last base and its aircraft list",
         [](MissionRecord& m) {
             if (m.BornPlaces.isEmpty()) return;
             m.BornPlaces.last().Radius += 1;
             m.BornPlaces.last().AircraftList.append("La-5FN");
         }},
        {"a base removed",
         [](MissionRecord& m) {
             if (!m.BornPlaces.isEmpty()) m.BornPlaces.removeFirst();
         }},
        {"a line in the middle rewritten",
         [](MissionRecord& m) { m.FileLines[m.FileLines.size() / 2] += " 1"; }},
        {"a line added at the end", [](MissionRecord& m) { m.FileLines.append("  x"); }},
        {"a value holding a line break",
         [](MissionRecord& m) {
             // A value with a line break inside: whatever building does with it, the check must
             // give the same answer as the full build.
             if (m.Flights.isEmpty())
                 m.CloudType = "2\n";
             else
                 m.Flights.last().Slots[0].Pilot = "aa\n[main].bmp";
         }},
    };
    // Counts the fixture and edit pairs compared; the closing check needs more than 100, so a
    // fixture list that comes back empty or mostly skipped fails instead of passing with nothing
    // tested.
    int compared = 0;
    for (const QString& path : AllMissionFixtures()) {
        SaverKit kit;
        const MissionRecord read = kit.ReadFile(path);
        // Skipped fixtures include those with no lines, which the middle-line edit could not
        // index.
        if (read.ReadFailed || read.FileLines.isEmpty()) continue;
        for (const auto& [name, edit] : edits) {
            SCOPED_TRACE(QString(QFileInfo(path).fileName() + ": " + name).toStdString());
            MissionState state = StateOf(read);
            edit(state.MissionArray[0]);
            EXPECT_EQ(IsMissionModified(state, 0),
                      SaveWouldWriteOtherLines(state.MissionArray[0], state.MissionSnapshot[0]));
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

TEST(ChangeDetection, SetModifyTellsTheUpdateButton) {
    SaverKit kit;
    MissionState state = StateOf(kit.ReadFile(FixturePath("save/Coop_Edit.mis")));

    // A changed skill: the result is checked, the update button enabled, the answer stored in
    // IsModified, and the enabled button's value is 0xC0FFC0.
    state.MissionArray[0].Flights[0].Skill = "3";
    ModifyResult result = SetModify(state, false, true, kit.env.log);
    EXPECT_TRUE(result.Checked && result.UpdateEnabled);
    EXPECT_TRUE(state.MissionArray[0].IsModified);
    EXPECT_EQ(UpdateButtonColor(result.UpdateEnabled), 0xC0FFC0u);

    // Back to the read value: still checked, but the button is disabled, IsModified is cleared and
    // the button gets the disabled value.
    state.MissionArray[0].Flights[0].Skill = "1";
    result = SetModify(state, false, true, kit.env.log);
    EXPECT_TRUE(result.Checked);
    EXPECT_FALSE(result.UpdateEnabled);
    EXPECT_FALSE(state.MissionArray[0].IsModified);
    EXPECT_EQ(UpdateButtonColor(result.UpdateEnabled), 0x8000000Fu);

    // While the window fills its controls nothing is decided.
    state.MissionArray[0].Flights[0].Skill = "2";
    // With the second argument true nothing is checked, and IsModified keeps its last value
    // although the skill now differs.
    result = SetModify(state, true, true, kit.env.log);
    EXPECT_FALSE(result.Checked);
    EXPECT_FALSE(state.MissionArray[0].IsModified);

    // Before the window is shown only a mission with home bases is compared.
    EXPECT_FALSE(SetModify(state, false, false, kit.env.log).Checked);
    MissionState dogfight = StateOf(kit.ReadFile(FixturePath("save/DF_Groups.mis")));
    dogfight.MissionArray[0].CloudType = "5";
    EXPECT_TRUE(SetModify(dogfight, false, false, kit.env.log).UpdateEnabled);

    // No current record: logged, the button keeps its state.
    state.CurMission = 3;
    // CurMission 3 names no record in a one-mission state: nothing is checked and the log gets a
    // line ending in "SetModify" and CR LF.
    EXPECT_FALSE(SetModify(state, false, true, kit.env.log).Checked);
    EXPECT_TRUE(kit.Log().contains("SetModify\r\n"));
}
