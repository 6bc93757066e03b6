// The header values: read from [MAIN], a key is the line's first word, the last one wins.
#include <gtest/gtest.h>

#include <string>

#include "ReaderKit.h"
#include "services/reference/ReferenceTables.h"

namespace {

// One row of the header table: the mission text to read, a pointer to the MissionRecord string
// member that row checks, and the value that member must hold afterwards. Through the member
// pointer a single loop can check a different field for each row. The name is printed with any
// failure.
struct HeaderCase {
    const char* name;
    std::string text;
    QString MissionRecord::*field;
    const char* expected;
};

// The cloud height keeps only its integer part: both 1500.0 and 1500,7 give "1500", while exponent
// forms and doubled blanks give nothing. The briefing sound is kept twice, once as the raw line
// with its leading blanks and once as a path joined to the kit's game folder. A key inside another
// section, even one containing "map", never overwrites a header value.
const HeaderCase kHeaderCases[] = {
    {"map and its display name", "[MAIN]\n  MAP Smolensk/load.ini\n[Wing]", &MissionRecord::MapName,
     "Smolensk"},
    {"unknown map has no name", "[MAIN]\n  MAP Other/load.ini\n[Wing]", &MissionRecord::MapName,
     ""},
    {"a later line that contains map",
     "[MAIN]\n  MAP Smolensk/load.ini\n[MDS]\n  MDS_Radar_HideUnpopulatedAirstripsFromMinimap "
     "0\n[Wing]",
     &MissionRecord::MapPath, "Smolensk/load.ini"},
    {"map key in any case", "[MAIN]\n  map Kursk/load.ini\n[Wing]", &MissionRecord::MapPath,
     "Kursk/load.ini"},
    {"time", "[MAIN]\n  TIME 12.5\n  TIMECONSTANT 1\n[Wing]", &MissionRecord::MissionTime, "12.5"},
    // A line of the key is its line, whatever its value: one not understood gives none.
    {"time with two blanks is not understood", "[MAIN]\n  TIME 6.0\n  TIME  7.0\n[Wing]",
     &MissionRecord::MissionTime, ""},
    {"time with a sign", "[MAIN]\n  TIME +12.5\n[Wing]", &MissionRecord::MissionTime, "+12.5"},
    {"cloud height with an exponent", "[MAIN]\n  CloudHeight 1.5e3\n[Wing]",
     &MissionRecord::CloudHeight, ""},
    {"cloud type", "[MAIN]\n  CloudType 4\n[Wing]", &MissionRecord::CloudType, "4"},
    {"cloud height integer part", "[MAIN]\n  CloudHeight 1500.0\n[Wing]",
     &MissionRecord::CloudHeight, "1500"},
    {"cloud height with a comma", "[MAIN]\n  CloudHeight 1500,7\n[Wing]",
     &MissionRecord::CloudHeight, "1500"},
    {"cloud height with two blanks", "[MAIN]\n  CloudHeight  1500.0\n[Wing]",
     &MissionRecord::CloudHeight, ""},
    {"player", "[MAIN]\n  player r0100\n  playerNum 2\n[Wing]", &MissionRecord::Player, "r0100"},
    {"player number", "[MAIN]\n  player r0100\n  playerNum 2\n[Wing]", &MissionRecord::PlayerNum,
     "2"},
    {"last header match wins", "[MAIN]\n  CloudType 1\n  CloudType 5\n[Wing]",
     &MissionRecord::CloudType, "5"},
    {"values only from [MAIN]", "[MAIN]\n  CloudType 1\n[WEATHER]\n  CloudType 5\n[Wing]",
     &MissionRecord::CloudType, "1"},
    {"[WING] ends the header", "[MAIN]\n  CloudType 1\n[WING]\n[MAIN]\n  CloudType 5",
     &MissionRecord::CloudType, "1"},
    {"[Wing] with trailing blanks ends the header",
     "[MAIN]\n  CloudType 1\n[Wing]  \n  r0100\n[MAIN]\n  CloudType 5", &MissionRecord::CloudType,
     "1"},
    {"briefing sound line as read", "[MAIN]\n  briefSound samples/Brief/a.wav\n[Wing]",
     &MissionRecord::BriefSoundLine, "  briefSound samples/Brief/a.wav"},
    {"briefing sound path", "[MAIN]\n  briefSound samples/Brief/a.wav\n[Wing]",
     &MissionRecord::BriefSoundPath, "/game/samples/Brief/a.wav"},
    {"a key alone gives nothing", "[MAIN]\n  CloudType\n[Wing]", &MissionRecord::CloudType, ""},
    // Numbers too large for their field are not understood: no value, the line stays.
    {"cloud height 1e308", "[MAIN]\n  CloudHeight 1e308\n[Wing]", &MissionRecord::CloudHeight, ""},
    {"cloud height of 310 digits", "[MAIN]\n  CloudHeight 1" + std::string(309, '0') + ".0\n[Wing]",
     &MissionRecord::CloudHeight, ""},
    {"cloud type 1e20", "[MAIN]\n  CloudType 1e20\n[Wing]", &MissionRecord::CloudType, ""},
    {"player plane 1e20", "[MAIN]\n  player r0100\n  playerNum 1e20\n[Wing]",
     &MissionRecord::PlayerNum, ""},
    {"time beyond a day", "[MAIN]\n  TIME 99.0\n[Wing]", &MissionRecord::MissionTime, ""},
    {"a tab between key and value", "[MAIN]\n\tTIME\t12.5\n[Wing]", &MissionRecord::MissionTime,
     "12.5"},
    {"[MAIN] with a note after it", "[MAIN] ; note\n  TIME 12.5\n[Wing]",
     &MissionRecord::MissionTime, "12.5"},
};

}  // namespace

// Each row gets a fresh ReaderKit, so nothing read for one row can leak into the next. Rows whose
// value is refused must still leave ReadFailed false: a refused value empties the field but does
// not fail the read.
TEST(ReaderHeader, ValuesFromMain) {
    for (const HeaderCase& c : kHeaderCases) {
        ReaderKit kit;
        const MissionRecord mission = kit.Read(QString::fromStdString(c.text));
        // mission.*c.field selects the member named by the row; the expected C string is wrapped
        // in a QString so that empty expectations compare against an empty QString.
        EXPECT_EQ(mission.*c.field, QString(c.expected)) << c.name;
        EXPECT_FALSE(mission.ReadFailed) << c.name;
    }
}

// TIMECONSTANT and WEAPONSCONSTANT become integers, and their keys match in any letter case. A key
// with no value, a key that is absent, or a value far outside int range (±1e308) leaves the switch
// at 0.
TEST(ReaderHeader, Switches) {
    const struct {
        const char* text;
        int time;
        int weapons;
    } cases[] = {
        {"[MAIN]\n  TIME 12.5\n  TIMECONSTANT 1\n  WEAPONSCONSTANT 1\n[Wing]", 1, 1},
        {"[MAIN]\n  TIMECONSTANT 0\n  WeaponsConstant 1\n[Wing]", 0, 1},
        {"[MAIN]\n  TIMECONSTANT\n[Wing]", 0, 0},
        {"[MAIN]\n[Wing]", 0, 0},
        {"[MAIN]\n  TIMECONSTANT 1e308\n  WEAPONSCONSTANT -1e308\n[Wing]", 0, 0},
    };
    for (const auto& c : cases) {
        ReaderKit kit;
        const MissionRecord mission = kit.Read(c.text);
        EXPECT_EQ(mission.TimeConstant, c.time) << c.text;
        EXPECT_EQ(mission.WeaponsConstant, c.weapons) << c.text;
    }
}

// With both lookups set to null, the map path is still taken from its line. Only the values
// derived from it, the map's display name and the resolved sound path, stay empty.
TEST(ReaderHeader, MissingMapServicesGiveEmptyNames) {
    ReaderKit kit;
    kit.services.mapName = nullptr;
    kit.services.gameFilePath = nullptr;
    const MissionRecord mission =
        kit.Read("[MAIN]\n  MAP Smolensk/load.ini\n  briefSound a/b.wav\n[Wing]");
    EXPECT_EQ(mission.MapPath, "Smolensk/load.ini");
    EXPECT_EQ(mission.MapName, "");
    EXPECT_EQ(mission.BriefSoundPath, "");
}

// The table entry has surrounding blanks and different letter case, yet it still matches
// "Smolensk/load.ini". The sound line says samples/brief while the file on disk sits under
// Samples/Brief, and the resolved path is that existing file.
TEST(ReaderHeader, NamesFromTheTablesAndTheGameFolder) {
    ReaderKit kit;
    ReferenceTables tables;
    tables.MapTable.append(MapRecord{"Smolensk", " smolensk/LOAD.INI "});
    QString gamePath = kit.env.MakeFolder("game");
    const QString sound = kit.env.WriteFile("game/Samples/Brief/a.wav", "RIFF");
    // The returned gameFilePath is expected to follow later assignments to gamePath: the second
    // read below lands in the new folder without the services being rebuilt. gamePath therefore
    // has to stay alive while kit reads.
    const MissionReaderServices fromTables =
        ReaderServicesFor(kit.env.log, &kit.env.prompts, tables, gamePath);
    kit.services.mapName = fromTables.mapName;
    kit.services.gameFilePath = fromTables.gameFilePath;

    const QString text =
        "[MAIN]\n  briefSound samples/brief/a.wav\n  MAP Smolensk/load.ini\n[Wing]";
    MissionRecord mission = kit.Read(text);
    EXPECT_EQ(mission.MapName, "Smolensk");
    EXPECT_EQ(mission.BriefSoundPath, sound);

    gamePath = kit.env.MakeFolder("other");  // the preferences chose another game folder
    mission = kit.Read(text);
    // The new folder holds no copy of the sound, so only the folder prefix of the resolved path is
    // checked.
    EXPECT_TRUE(mission.BriefSoundPath.startsWith(gamePath))
        << mission.BriefSoundPath.toStdString();
}
