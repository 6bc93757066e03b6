// The stationary-aircraft rules without the window: which lines are read, how a line is
// rewritten, and the country and army lookups.
#include <gtest/gtest.h>

#include "PrintKit.h"
#include "mission/StationaryPlanes.h"
#include "services/reference/StationaryTable.h"

namespace {

// Builds the reference tables these tests share. Of the aircraft rows, only the Yak-1b has its
// seventh field true, and BuildStationaryRow shows "F" for it. Of the parked-type rows, only
// DO_217_K1 has its last field true. The country rows hold two odd armies: "z" for "un" and "" for
// "xx".
ReferenceTables StationaryTables() {
    ReferenceTables t;
    t.AircraftTable = {{"Red", "Yak-1b", "YAK_1B", {}, {}, {}, true, false},
                       {"Blue", "Ju-87D-3", "JU_87D3", {}, {}, {}, false, false},
                       {"Blue", "Do 217 K-1", "Do217_K1", {}, {}, {}, false, false}};
    // "YAK_1B" is both a row here and an aircraft class; StationaryClass still answers "YAK_1B",
    // so the aircraft table is checked first.
    t.StationaryTable = {{"DO_217_K1", "Do217_K1", true},
                         {"Ju-87D-3", "JU_87D3", false},
                         {"YAK_1B", "JU_87D3", false}};
    // "rn" has "gb" in its fourth field, and RAF has "gb" as its code; CountryByCode answers with
    // the RAF row.
    t.CountryTable = {{"ru", "USSR", "red", "ru"},      {"gb", "RAF", "red", "gb"},
                      {"rn", "RN", "red", "gb"},        {"de", "Germany", "blue", "de"},
                      {"nn", "Neutral", "white", "nn"}, {"un", "None", "z", "un"},
                      {"xx", "Nowhere", "", "xx"}};
    return t;
}

}  // namespace

// Only fields that hold "planes.Plane" in exactly this letter case are read. The artillery line
// and "vehicles.Planes.plane" are skipped.
TEST(StationaryPlanes, ReadsOnlyAircraftLinesWithTheirClassAndCode) {
    const QStringList lines{
        "[NStationary]",
        "  0_Static vehicles.planes.Plane$YAK_1B 1 25150.00 51200.00 90.00 0.0 ru 1 1.0",
        "  1_Static vehicles.artillery.Artillery$Flak30_20mm 2 1.00 2.00 360.00 0.0 0 1 1",
        "  2_Static vehicles.planes.Plane$I_16TYPE24 1 26000.00 52000.00 45.00 0.0",
        "  3_Static vehicles.Planes.plane$BF_109G2 2 1.00 2.00 0.00 0.0 de",
        "  4_Static planes.Plane 1 1.00 2.00 0.00 0.0 de"};
    // Each record holds the class, the line's index in the list and the country code. The indexes
    // are 1, 3 and 5 here, not 0, 1 and 2.
    const QList<StationaryPlaneRecord> records = ReadStationaryPlanes(lines);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0], (StationaryPlaneRecord{"YAK_1B", 1, "ru"}));
    // The line has no country field, so it reads as "null".
    EXPECT_EQ(records[1], (StationaryPlaneRecord{"I_16TYPE24", 3, "null"}));
    EXPECT_EQ(records[2],
              (StationaryPlaneRecord{"planes.Plane", 5, "de"}));  // no "$": the whole field
}

// Leading blanks become exactly two, whether the line had four or none. Only the text after "$"
// changes, or the whole field when there is no "$". The country field changes too, and any fields
// after it are kept. If the line has no country field, the code is added after the sixth field
// unless it is "null". The "de" in the name "de_Static" is left alone.
TEST(StationaryPlanes, RewritesOnlyTheClassAndTheCountryField) {
    const struct {
        const char* line;
        const char* cls;
        const char* code;
        const char* expected;
    } cases[] = {
        {"    1_Static vehicles.planes.Plane$BF_109G2 2 88400.00 60100.00 270.00 0.0 de 1 1.0 "
         "desert.bmp",
         "JU_87D3", "it",
         "  1_Static vehicles.planes.Plane$JU_87D3 2 88400.00 60100.00 270.00 0.0 it 1 1.0 "
         "desert.bmp"},
        {"3_Static vehicles.planes.Plane$I_16TYPE24 1 26000.00 52000.00 45.00 0.0", "YAK_1B", "ru",
         "  3_Static vehicles.planes.Plane$YAK_1B 1 26000.00 52000.00 45.00 0.0 ru"},
        {"  9_Static planes.Plane 1 1.0 2.0 0.0 0.0 de", "YAK_1B", "null",
         "  9_Static YAK_1B 1 1.0 2.0 0.0 0.0 null"},
        {"  de_Static vehicles.planes.Plane$DE_1 1 1.0 2.0 0.0 0.0 de 1", "ME_262", "fi",
         "  de_Static vehicles.planes.Plane$ME_262 1 1.0 2.0 0.0 0.0 fi 1"},
        // No country field reads as "null": it is not written in.
        {"6_Static vehicles.planes.Plane$P_51D20NA 1 113000.00 48050.00 90.00 0.0", "P_51D5NT",
         "null", "  6_Static vehicles.planes.Plane$P_51D5NT 1 113000.00 48050.00 90.00 0.0"},
    };
    // Streaming the input line names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(RewriteStationaryLine(c.line, c.cls, c.code), c.expected) << c.line;
}

// The "x" line is not read as a record. Only the record marked Changed is written back, and each
// record finds its line by its stored index.
TEST(StationaryPlanes, ApplyLeavesUnchangedRecordsAsRead) {
    QStringList lines{"  0_Static vehicles.planes.Plane$YAK_1B 1 1.0 2.0 0.0 0.0", "x",
                      "      1_Static vehicles.planes.Plane$YAK_1B 1 1.0 2.0 0.0 0.0"};
    QList<StationaryPlaneRecord> records = ReadStationaryPlanes(lines);
    records[1].Class = "JU_87D3";
    records[1].Changed = true;
    ApplyStationary(lines, records);
    EXPECT_EQ(lines[0], "  0_Static vehicles.planes.Plane$YAK_1B 1 1.0 2.0 0.0 0.0");
    EXPECT_EQ(lines[2], "  1_Static vehicles.planes.Plane$JU_87D3 1 1.0 2.0 0.0 0.0");
}

// Country codes must match in letter case. "null", an unknown code and empty tables all give
// "Default".
TEST(StationaryPlanes, CountryAndArmyLookups) {
    const ReferenceTables t = StationaryTables();
    EXPECT_EQ(CountryByCode(t, "ru"), "USSR");
    EXPECT_EQ(CountryByCode(t, "gb"), "RAF");      // Code of RAF before the StaticCode of RN
    EXPECT_EQ(CountryByCode(t, "DE"), "Default");  // letter case counts
    EXPECT_EQ(CountryByCode(t, "null"), "Default");
    EXPECT_EQ(CountryByCode({}, "ru"), "Default");

    // The country name is matched in any letter case. An army of "z" or "" falls back to the side
    // of the aircraft class, also matched in any case. An unknown country with an unknown aircraft
    // gives "".
    EXPECT_EQ(ArmyOf(t, "germany", "YAK_1B"), "blue");
    EXPECT_EQ(ArmyOf(t, "Neutral", "YAK_1B"), "white");
    EXPECT_EQ(ArmyOf(t, "None", "ju_87d3"), "blue");   // "z": the aircraft's own side
    EXPECT_EQ(ArmyOf(t, "Nowhere", "YAK_1B"), "red");  // "": the same
    EXPECT_EQ(ArmyOf(t, "Default", "P_80A"), "");
    EXPECT_EQ(PlaneSide(t, "yak_1b"), "red");
}

// Both sort keys are the army, two blanks, then the name.
TEST(StationaryPlanes, RowsAndTheirColours) {
    const ReferenceTables t = StationaryTables();
    StationaryRow row = BuildStationaryRow(t, {"YAK_1B", 0, "de"});
    EXPECT_EQ(row.Aircraft, "Yak-1b");
    EXPECT_EQ(row.Flyable, "F");
    EXPECT_EQ(row.Country, "Germany");
    EXPECT_EQ(row.SortByAircraft, "blue  Yak-1b");
    EXPECT_EQ(row.SortByCountry, "blue  Germany");
    // An aircraft not in the table keeps its class as its name. It gets Army "not" even though
    // "ru" is a red country.
    row = BuildStationaryRow(t, {"P_80A", 0, "ru"});
    EXPECT_EQ(row.Aircraft, "P_80A");
    EXPECT_EQ(row.Flyable, " ");
    EXPECT_EQ(row.Army, "not");

    // "not" is grey. Every other value, including "", gives 0, so no colour is carried over from
    // the row before.
    EXPECT_EQ(StationaryRowColor("red"), 0x0000FFu);
    EXPECT_EQ(StationaryRowColor("blue"), 0xFF0000u);
    EXPECT_EQ(StationaryRowColor("white"), 0u);
    EXPECT_EQ(StationaryRowColor("not"), 0x808080u);
    EXPECT_EQ(StationaryRowColor(""), 0u);  // no side: neutral, never the row before's
}

// Parked types are known by the game's own names for them and by home-base names, and a
// chosen aircraft is parked under the game's name.
TEST(StationaryPlanes, ParkedTypesStandForTheirAircraft) {
    const ReferenceTables t = StationaryTables();
    // Parked names are matched in any letter case, for example "ju-87d-3".
    EXPECT_EQ(StationaryClass(t, "DO_217_K1"), "Do217_K1");
    EXPECT_EQ(StationaryClass(t, "ju-87d-3"), "JU_87D3");
    EXPECT_EQ(StationaryClass(t, "YAK_1B"), "YAK_1B");  // an aircraft class is that class
    // A name found in neither table stays as it is.
    EXPECT_EQ(StationaryClass(t, "XP_99"), "XP_99");
    // The class is matched in any case. It maps back to the only parked name with the last field
    // true; the JU_87D3 rows map nothing.
    EXPECT_EQ(StationaryName(t, "do217_k1"), "DO_217_K1");
    EXPECT_EQ(StationaryName(t, "JU_87D3"), "JU_87D3");  // a home-base name is never written
    EXPECT_EQ(StationaryName({}, "Do217_K1"), "Do217_K1");

    // The parked name is resolved to its class, so the row shows the aircraft's display name and
    // its blue side.
    const StationaryRow row = BuildStationaryRow(t, {"DO_217_K1", 0, "de"});
    EXPECT_EQ(row.Aircraft, "Do 217 K-1");
    EXPECT_EQ(row.Army, "blue");
    // The country is "null", so the army comes from the Ju-87D-3's own blue side.
    EXPECT_EQ(BuildStationaryRow(t, {"Ju-87D-3", 0, "null"}).SortByAircraft, "blue  Ju-87D-3");
}
