// The header part of the built text: edited values written into their [MAIN] lines, the
// switches, the player lines and the briefing sound.
#include <functional>

#include "SaverKit.h"

namespace {
// The [MAIN] section most cases start from. It holds a TIME line and two cloud lines, so a case
// can show both a value replaced in place and switch lines placed ahead of the first cloud line.
const QString kMain =
    "[MAIN]\n  MAP Smolensk/load.ini\n  TIME 12.0\n  CloudType 1\n  CloudHeight 1000.0\n";
// The whole briefSound line as the record holds it, two-blank indent included; the sound cases
// assign it to BriefSoundLine as it stands.
const QString kSound = "  briefSound samples/new.wav";
// Sections that follow [MAIN] in every case: [SEASON], then one flight with its route. The flight
// gives the build a "[Wing]" line to cut at, which is why every expected header ends with "  Year
// 1941".
const QString kTail =
    "[SEASON]\n  Year 1941\n[Wing]\n  r0100\n[r0100]\n  Planes 1\n  Skill 1\n"
    "  Class air.I-16type24\n  Fuel 100\n  weapons default\n[r0100_Way]\n"
    "  TAKEOFF 1.00 2.00 0 0 &0";

// The built lines before "[Wing]".
QStringList BuiltHeader(SaverKit& kit, const MissionRecord& mission) {
    // Split at the first "[Wing]" line, so each case compares only what comes before the flight
    // part. If no such line were built, indexOf gives -1 and mid(0, -1) returns every line.
    const QStringList built = kit.Build(mission);
    return built.mid(0, built.indexOf("[Wing]"));
}

// One header case: the name goes to SCOPED_TRACE, main is read followed by kTail, edit changes the
// record after reading, and expected is split into lines by Lines before the comparison.
struct BuiltHeaderCase {
    const char* name;
    QString main;  // the [MAIN] section, ahead of kTail
    std::function<void(MissionRecord&)> edit;
    QString expected;  // the built header
};
}  // namespace

// The cases run in order: values replaced in place, switch lines added or dropped, lines added at
// the end of [MAIN] when theirs is missing, [MAIN] lines copied as they stand, then the briefSound
// line.
TEST(BuilderHeader, EditedValuesLandInTheirLines) {
    const QList<BuiltHeaderCase> cases = {
        {"values in place", kMain,
         [](MissionRecord& m) {
             // The comma operator runs all three assignments as one statement, so each assignment
             // is an edit.
             m.CloudType = "4", m.CloudHeight = "1500", m.MissionTime = "12.5";
         },
         "[MAIN]\n  MAP Smolensk/load.ini\n  TIME 12.5\n  CloudType 4\n  CloudHeight 1500.0\n"
         "[SEASON]\n  Year 1941"},
        {"cloud height 0 keeps a leading zero", kMain,
         [](MissionRecord& m) { m.CloudHeight = "0"; },
         "[MAIN]\n  MAP Smolensk/load.ini\n  TIME 12.0\n  CloudType 1\n  CloudHeight 0.0\n"
         "[SEASON]\n  Year 1941"},
        {"switches on come before the first cloud line", kMain,
         [](MissionRecord& m) { m.TimeConstant = 1, m.WeaponsConstant = 1; },
         "[MAIN]\n  MAP Smolensk/load.ini\n  TIME 12.0\n  TIMECONSTANT 1\n  WEAPONSCONSTANT 1\n"
         "  CloudType 1\n  CloudHeight 1000.0\n[SEASON]\n  Year 1941"},
        {"a switch turned off loses its line",
         "[MAIN]\n  TIME 12.0\n  TIMECONSTANT 1\n  CloudType 1\n",
         [](MissionRecord& m) { m.TimeConstant = 0; },
         "[MAIN]\n  TIME 12.0\n  CloudType 1\n[SEASON]\n  Year 1941"},
        {"an unedited switch line after the cloud lines stays where it stands",
         "[MAIN]\n  CloudType 1\n  TIMECONSTANT 1\n", [](MissionRecord& m) { m.CloudType = "2"; },
         "[MAIN]\n  CloudType 2\n  TIMECONSTANT 1\n[SEASON]\n  Year 1941"},
        {"no cloud lines: a switch turned on ends [MAIN]", "[MAIN]\n  TIME 12.0\n\n",
         [](MissionRecord& m) { m.TimeConstant = 1; },
         "[MAIN]\n  TIME 12.0\n  TIMECONSTANT 1\n\n[SEASON]\n  Year 1941"},
        {"an edited value whose line is missing ends [MAIN]", "[MAIN]\n  army 1\n",
         [](MissionRecord& m) { m.CloudType = "3"; },
         "[MAIN]\n  army 1\n  CloudType 3\n[SEASON]\n  Year 1941"},
        {"a [MAIN] header with trailing text is [MAIN]",
         "[MAIN]\t; note\n  TIME 12.0\n  player r0100\n",
         [](MissionRecord& m) { m.MissionTime = "6.5", m.PlayerNum = "1"; },
         "[MAIN]\t; note\n  TIME 6.5\n  player r0100\n  playerNum 1\n[SEASON]\n  Year 1941"},
        {"an indented [ line is a line of [MAIN]", "[MAIN]\n [x]\n  TIME 12.0\n",
         [](MissionRecord& m) { m.MissionTime = "6.5"; },
         "[MAIN]\n [x]\n  TIME 6.5\n[SEASON]\n  Year 1941"},
        {"tabs as blanks keep their place", "[MAIN]\n\tTIME\t12.0\n\tCloudType 1\n",
         [](MissionRecord& m) { m.MissionTime = "6.5"; },
         "[MAIN]\n\tTIME\t6.5\n\tCloudType 1\n[SEASON]\n  Year 1941"},
        {"player emptied drops its line", "[MAIN]\n  player r0100\n  army 1\n  playerNum 0\n",
         [](MissionRecord& m) { m.Player = ""; },
         "[MAIN]\n  army 1\n  playerNum 0\n[SEASON]\n  Year 1941"},
        {"new player lines end the [MAIN] section", "[MAIN]\n  army 1\n",
         [](MissionRecord& m) { m.Player = "g0100", m.PlayerNum = "0"; },
         "[MAIN]\n  army 1\n  player g0100\n  playerNum 0\n[SEASON]\n  Year 1941"},
        {"a key without value keeps its line", "[MAIN]\n  CloudType\n  TIME\n",
         [](MissionRecord&) {}, "[MAIN]\n  CloudType\n  TIME\n[SEASON]\n  Year 1941"},
        {"unedited lines stay as they stand, blank ones included", "[MAIN]\n\n      army 1  \n",
         [](MissionRecord& m) { m.CloudType = "2"; },
         "[MAIN]\n\n      army 1  \n  CloudType 2\n[SEASON]\n  Year 1941"},
        {"a player line outside [MAIN] is copied as it stands",
         "[MAIN]\n  army 1\n[Other]\n  player x\n", [](MissionRecord& m) { m.Player = ""; },
         "[MAIN]\n  army 1\n[Other]\n  player x\n[SEASON]\n  Year 1941"},
        {"added to a mission without one", "[MAIN]\n  army 1\n",
         [](MissionRecord& m) { m.BriefSoundLine = kSound; },
         "[MAIN]\n  briefSound samples/new.wav\n  army 1\n[SEASON]\n  Year 1941"},
        {"replaces the line right after [MAIN]", "[MAIN]\n  briefSound samples/old.wav\n  army 1\n",
         [](MissionRecord& m) { m.BriefSoundLine = kSound; },
         "[MAIN]\n  briefSound samples/new.wav\n  army 1\n[SEASON]\n  Year 1941"},
        {"a sound line further down gives way to the new one",
         "[MAIN]\n  army 1\n  briefSound samples/old.wav\n",
         [](MissionRecord& m) { m.BriefSoundLine = kSound; },
         "[MAIN]\n  briefSound samples/new.wav\n  army 1\n[SEASON]\n  Year 1941"},
        {"an empty sound line never removes one", "[MAIN]\n  briefSound samples/old.wav\n",
         [](MissionRecord& m) { m.BriefSoundLine = ""; },
         "[MAIN]\n  briefSound samples/old.wav\n[SEASON]\n  Year 1941"},
    };
    // A fresh SaverKit per case, so no case sees the files or log of another.
    for (const BuiltHeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaverKit kit;
        MissionRecord mission = kit.Read(c.main + kTail);
        c.edit(mission);
        // The record is edited after reading and built once; its header must match the expected
        // text line for line.
        EXPECT_EQ(BuiltHeader(kit, mission), Lines(c.expected));
        // What was written reads back as the record held it, and builds to the same text.
        const MissionRecord again = kit.ReadLines(kit.Build(mission));
        EXPECT_EQ(again.CloudHeight, mission.CloudHeight);
        EXPECT_EQ(again.MissionTime, mission.MissionTime);
        EXPECT_EQ(again.Player, mission.Player);
        EXPECT_EQ(again.PlayerNum, mission.PlayerNum);
        EXPECT_EQ(again.TimeConstant, mission.TimeConstant);
        // An empty BriefSoundLine never removes a line. In the last case the old.wav line stays,
        // so the record read again holds that line and not the empty one; the field is compared
        // only when something was set.
        if (!mission.BriefSoundLine.isEmpty())
            EXPECT_EQ(again.BriefSoundLine, mission.BriefSoundLine);
        // A second build from the reread record gives the same text, so a save that is read and
        // saved again changes nothing.
        EXPECT_EQ(kit.Build(again), kit.Build(mission));
    }
}

// Build only reads the record: after a build that replaces the sound line, the record compares
// equal to a copy taken before it.
TEST(BuilderHeader, RecordIsLeftUnchanged) {
    SaverKit kit;
    MissionRecord mission = kit.Read("[MAIN]\n  briefSound samples/old.wav\n" + kTail);
    mission.BriefSoundLine = "  briefSound samples/new.wav";
    const MissionRecord before = mission;
    kit.Build(mission);
    EXPECT_EQ(mission, before);
}
