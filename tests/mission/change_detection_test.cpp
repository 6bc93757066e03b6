// Whether an edited mission differs from its baseline, and what SetModify tells the window.
#include <functional>

#include "SaverKit.h"
#include "mission/ChangeDetection.h"

namespace {
struct ChangeCase {
    const char* name;
    const char* fixture;
    std::function<void(MissionRecord&)> edit;
    bool modified;
};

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
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaverKit kit;
        MissionState state = StateOf(kit.ReadFile(FixturePath(c.fixture)));
        c.edit(state.MissionArray[0]);
        EXPECT_EQ(IsMissionModified(state, 0), c.modified);
    }
}

TEST(ChangeDetection, SetModifyTellsTheUpdateButton) {
    SaverKit kit;
    MissionState state = StateOf(kit.ReadFile(FixturePath("save/Coop_Edit.mis")));

    state.MissionArray[0].Flights[0].Skill = "3";
    ModifyResult result = SetModify(state, false, true, kit.env.log);
    EXPECT_TRUE(result.Checked && result.UpdateEnabled);
    EXPECT_TRUE(state.MissionArray[0].IsModified);
    EXPECT_EQ(UpdateButtonColor(result.UpdateEnabled), 0xC0FFC0u);

    state.MissionArray[0].Flights[0].Skill = "1";
    result = SetModify(state, false, true, kit.env.log);
    EXPECT_TRUE(result.Checked);
    EXPECT_FALSE(result.UpdateEnabled);
    EXPECT_FALSE(state.MissionArray[0].IsModified);
    EXPECT_EQ(UpdateButtonColor(result.UpdateEnabled), 0x8000000Fu);

    // While the window fills its controls nothing is decided.
    state.MissionArray[0].Flights[0].Skill = "2";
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
    EXPECT_FALSE(SetModify(state, false, true, kit.env.log).Checked);
    EXPECT_TRUE(kit.Log().contains("SetModify\r\n"));
}
