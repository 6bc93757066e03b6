// Missions of later game versions and hand-edited files (tests/fixtures/later_versions):
// each row reads a copy of one small fixture, checks what the reader made of it, and
// what the builder writes unedited and after an edit. Each row names the fault it guards.
#include <QFileInfo>
#include <functional>

#include "ReaderKit.h"
#include "SaverKit.h"
#include "mission/DuplicateGroups.h"
#include "mission/MissionSave.h"
#include "services/reference/ReferenceTables.h"

namespace {

// Reads one fixture as a mission and keeps the first record, or a default one if none was made,
// together with the file's lines as the reference text.
struct Read {
    ReaderKit kit;
    MissionRecord m;
    QStringList lines;  // the file's lines

    explicit Read(const QString& fixture) {
        kit.ReadBytesAsMission(ReadBytes(FixturePath("later_versions/" + fixture)), fixture);
        m = kit.state.MissionArray.value(0);
        lines = m.FileLines;
    }
    // A refused build is returned as the single line "<refused>" so checks can compare lists
    // directly; reason, when given, receives the builder's explanation.
    QStringList Build(const MissionRecord& mission, QString* reason = nullptr) {
        QStringList built;
        if (!BuildMissionFile(built, mission, kit.env.log, reason)) return {"<refused>"};
        return built;
    }
    // The lines of the build that differ from the file's, in order.
    QStringList Changed(const MissionRecord& mission) {
        const QStringList built = Build(mission);
        QStringList changed;
        for (const QString& line : built)
            if (!lines.contains(line)) changed << line;
        return changed;
    }
};

// One fixture check; the fault text becomes the trace on failure.
struct Row {
    const char* fault;  // what went wrong before
    const char* fixture;
    std::function<void(Read&)> check;
};

const Row kRows[] = {
    {"TRIGGERS lines were route points at (0,0); formation after the flag hid it; spawn keys were "
     "lost",
     "spawn_triggers.mis",
     [](Read& r) {
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         const FlightRecord& f = r.m.Flights[0];
         // The TRIGGERS lines attach to the point before them as sub-lines instead of becoming
         // points, so four points remain and the last index is 3.
         ASSERT_EQ(f.Waypoints.size(), 4);
         EXPECT_EQ(f.LastWaypoint, "3");
         EXPECT_EQ(f.Waypoints[0].SubLines, QStringList{"  TRIGGERS 0 0 20 0"});
         EXPECT_EQ(f.Waypoints[1].RadioFlag, "&1");
         EXPECT_EQ(f.Waypoints[2].RadioFlag, "&0");
         EXPECT_LT(f.Waypoints[0].LegLength, 3000)
             << "the leg goes to the next point, not to (0,0)";
         EXPECT_EQ(r.m.Flights[1].Waypoints[0].RadioFlag, "&0");
         // An unedited record must build back to the file line for line.
         EXPECT_EQ(r.Build(r.m), r.lines);

         MissionRecord edited = r.m;
         edited.Flights[0].Waypoints[1].RadioFlag = "&0";
         edited.Flights[0].Fuel = "50";
         edited.CloudType = "3";
         // Three edits give exactly three changed lines in build order; the route line keeps its
         // "F3" after the new flag.
         EXPECT_EQ(r.Changed(edited),
                   QStringList({"  CloudType 3", "  Fuel 50",
                                "  NORMFLY_404 81566.39 168677.44 1500.00 350.00 &0 F3"}));
     }},
    {"a copied flight lost its sub-lines, and numbered take-offs and landings were shifted",
     "spawn_triggers.mis",
     [](Read& r) {
         MissionState state;
         state.MissionArray = {r.m};
         state.MissionSnapshot = state.MissionArray;
         ReferenceTables tables;
         // Flight 1 is copied with steps 100, 10 and 0; the copy is appended as flight 2 and named
         // I_JG101.
         ASSERT_TRUE(DuplicateFlight(state, tables, 1, DuplicateSteps{100, 10, 0}, r.kit.env.log));
         const MissionRecord& m = state.MissionArray[0];
         ASSERT_EQ(m.Flights.size(), 3);
         const FlightRecord& copy = m.Flights[2];
         EXPECT_EQ(copy.WingName, "I_JG101");
         ASSERT_EQ(copy.Waypoints.size(), 4);
         EXPECT_EQ(copy.Waypoints[0].RawLine, "  TAKEOFF_005 54195.82 176315.53 0 0 &0");
         EXPECT_EQ(copy.Waypoints[3].RawLine, "  LANDING_102 54941.97 175145.39 0 0 &0");
         EXPECT_EQ(copy.Waypoints[1].SubLines, QStringList{"  TRIGGERS 10 0 90 7 500"});
         const QStringList built = r.Build(m);
         const qsizetype at = built.indexOf("[I_JG101]");
         ASSERT_GT(at, built.indexOf("[I_JG100_Way]"));
         // The copy's flight section holds eight lines after its header, then its route section
         // follows with each sub-line after its point.
         EXPECT_EQ(built.indexOf("[I_JG101_Way]"), at + 9);
         EXPECT_EQ(built.mid(at + 9, 5),
                   QStringList({"[I_JG101_Way]", "  TAKEOFF_005 54195.82 176315.53 0 0 &0",
                                "  TRIGGERS 0 0 20 0",
                                "  NORMFLY_404 81666.39 168777.44 1510.0 350.00 &1 F3",
                                "  TRIGGERS 10 0 90 7 500"}));
         // The wing list gains the copy after the names read.
         EXPECT_EQ(built.mid(built.indexOf("[Wing]"), 4),
                   QStringList({"[Wing]", "  I_JG100", "  g0101", "  I_JG101"}));
         // Read back, the copy is a flight like the others and the text stays as built.
         SaverKit saver;
         const MissionRecord again = saver.ReadLines(built);
         EXPECT_FALSE(again.ReadFailed);
         EXPECT_EQ(again.Flights.size(), 3);
         // The built text read back gives three flights and builds to the same lines.
         EXPECT_EQ(r.Build(again), built);
     }},
    {"lines indented with tabs left the flight list empty", "tabs.mis",
     [](Read& r) {
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         ASSERT_EQ(r.m.Flights.size(), 1);
         EXPECT_EQ(r.m.Flights[0].Planes, "2");
         EXPECT_EQ(r.m.Flights[0].Waypoints.size(), 3);
         EXPECT_EQ(r.m.MissionTime, "12.0");
         EXPECT_EQ(r.Build(r.m), r.lines);
         MissionRecord edited = r.m;
         edited.Flights[0].Waypoints[0].Altitude = "100";
         // The edited line keeps its tabs, and the altitude is written as "100.0".
         EXPECT_EQ(r.Changed(edited), QStringList{"\tTAKEOFF\t10000.00\t20000.00\t100.0\t0\t&0"});
     }},
    {"LF-only lines inside a CR LF file fused sections and lost a flight", "mixed_line_ends.mis",
     [](Read& r) {
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         ASSERT_EQ(r.m.Flights.size(), 2);
         EXPECT_EQ(r.m.Flights[0].Waypoints.size(), 2);
         EXPECT_EQ(r.m.Flights[1].WingName, "r0100");
         EXPECT_EQ(r.Build(r.m), r.lines);
         const QByteArray bytes = MissionFileBytes(r.Build(r.m));
         // Equal counts of CR LF, LF and CR mean every line of the written bytes ends in CR LF.
         EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
         EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
     }},
    {"[MAIN] with a note lost its edits; capitals and an entry without section were rewritten",
     "odd_names.mis",
     [](Read& r) {
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         ASSERT_EQ(r.m.Flights.size(), 1);
         EXPECT_EQ(r.Build(r.m), r.lines);
         MissionRecord edited = r.m;
         edited.MissionTime = "6.5";
         edited.Flights[0].Waypoints[1].Speed = "250";
         // The time line keeps the key as the file spells it, and the landing speed is written as
         // "250.0".
         EXPECT_EQ(r.Changed(edited),
                   QStringList({"  TIME 6.5", "  LANDING 7000.00 8000.00 0 250.0 &0"}));
         const QStringList built = r.Build(edited);
         EXPECT_TRUE(built.contains("  ghost01"))
             << "a listed flight without section keeps its line";
         EXPECT_EQ(built.count("  TIME 6.5"), 1);
     }},
    {"a campaign generator's route line made every edit end in \"Reason unknown\"",
     "generator_route.mis",
     [](Read& r) {
         EXPECT_TRUE(r.m.ReadFailed);
         EXPECT_EQ(r.m.ProblemLine, 19);
         EXPECT_EQ(r.m.ProblemText, "NORMFLY 81337.16 164880.47 1025.0 280.0065ShAP00 1 &0");
         QString reason;
         EXPECT_EQ(r.Build(r.m, &reason), QStringList{"<refused>"});
         EXPECT_TRUE(reason.contains("line 19")) << reason.toStdString();
     }},
    {"numbers too large for their field were converted blindly", "huge_numbers.mis",
     [](Read& r) {
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         // Numbers too large for their field read as empty or 0, and their lines build back as
         // read.
         EXPECT_EQ(r.m.CloudType, "");
         EXPECT_EQ(r.m.CloudHeight, "");
         EXPECT_EQ(r.m.PlayerNum, "");
         EXPECT_EQ(r.m.TimeConstant, 0);
         EXPECT_EQ(r.Build(r.m), r.lines) << "lines not understood stay as read";
         MissionRecord edited = r.m;
         edited.CloudType = "2";
         EXPECT_EQ(r.Changed(edited), QStringList{"  CloudType 2"});
     }},
    {"a route altitude of 1e100 was shown and saved as the lowest 64-bit number",
     "huge_route_number.mis",
     [](Read& r) {
         EXPECT_TRUE(r.m.ReadFailed);
         EXPECT_EQ(r.m.ProblemLine, 12);
     }},
    {"[[a] went into the wing list; [a ] lost its route", "malformed_sections.mis",
     [](Read& r) {
         EXPECT_TRUE(r.m.ReadFailed);
         EXPECT_EQ(r.m.ProblemText, "[[a]");
     }},
    {"without [MAIN] the header edits were silently dropped", "no_main.mis",
     [](Read& r) {
         // Flight edits are still written without a [MAIN] section, but a header edit is refused
         // with a reason naming [MAIN].
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         MissionRecord edited = r.m;
         edited.Flights[0].Fuel = "50";
         EXPECT_EQ(r.Changed(edited), QStringList{"  Fuel 50"});
         edited.MissionTime = "6.5";
         QString reason;
         EXPECT_EQ(r.Build(edited, &reason), QStringList{"<refused>"});
         EXPECT_TRUE(reason.contains("[MAIN]")) << reason.toStdString();
     }},
    {"names matched without regard to letter case were rewritten in the flight's case",
     "letter_case.mis",
     [](Read& r) {
         ASSERT_FALSE(r.m.ReadFailed) << r.kit.Log().toStdString();
         ASSERT_EQ(r.m.Flights.size(), 1);
         EXPECT_EQ(r.Build(r.m), r.lines);
         MissionRecord edited = r.m;
         edited.Flights[0].Fuel = "50";
         EXPECT_EQ(r.Changed(edited), QStringList{"  Fuel 50"});
     }},
    {"a second aircraft list of one base was written into the first", "duplicate_base_list.mis",
     [](Read& r) {
         EXPECT_TRUE(r.m.ReadFailed);
         EXPECT_EQ(r.m.ProblemLine, 8);
     }},
};

}  // namespace

// A fresh Read per row, so rows sharing a fixture never see each other's edits.
TEST(LaterVersions, EachFixtureReadsAndBuildsAsItsRowSays) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.fault);
        Read r(row.fixture);
        row.check(r);
    }
}

// Numbers typed or computed for a route point are written plainly or refused.
TEST(LaterVersions, RouteNumbersOutsideTheirRangeAreRefused) {
    // Altitudes from 0 to 30000 are written, "1e3" as a plain number; negatives, values over
    // 30000, nan, inf and overflowing exponents are refused with the range in the reason.
    const struct {
        const char* altitude;
        bool written;
    } cases[] = {
        {"1500.5", true}, {"0", true},      {"30000", true}, {"1e3", true},  {"1e999", false},
        {"-5", false},    {"30001", false}, {"nan", false},  {"inf", false},
    };
    Read r("tabs.mis");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        MissionRecord edited = r.m;
        edited.Flights[0].Waypoints[1].Altitude = c.altitude;
        QString reason;
        const QStringList built = r.Build(edited, &reason);
        EXPECT_EQ(built != QStringList{"<refused>"}, c.written) << reason.toStdString();
        const QString text = built.join('\n');
        // The check also runs on the refusal line, and no accepted altitude may appear in exponent
        // form or as inf or nan.
        EXPECT_FALSE(text.contains("inf") || text.contains("nan") || text.contains("e+"));
        if (!c.written) EXPECT_TRUE(reason.contains("from 0 to 30000")) << reason.toStdString();
    }
    MissionRecord digits = r.m;
    // A 1 followed by 309 zeros is past the double range and is refused as well.
    digits.Flights[0].Waypoints[1].Altitude = "1" + QString(309, '0');
    EXPECT_EQ(r.Build(digits), QStringList{"<refused>"});
}

namespace {
// A value the game's code page cannot hold would be written as "?" (a skin named
// "зима.bmp" saved as "????.bmp", success reported): the builder refuses it and names the
// letters, whichever value carries them.
TEST(LaterVersions, ValuesTheCodePageCannotHoldAreNeverWrittenAsQuestionMarks) {
    Read r("tabs.mis");
    ASSERT_FALSE(r.m.ReadFailed);
    const QString zima = QString::fromUtf8("зима.bmp");
    // Each edit puts letters outside the code page into a different kind of value: skin, pilot,
    // the brief sound line and load-out.
    const std::function<void(MissionRecord&)> edits[] = {
        [&](MissionRecord& m) { m.Flights[0].Slots[0].Skin = zima; },
        [&](MissionRecord& m) { m.Flights[0].Slots[1].Pilot = zima; },
        [&](MissionRecord& m) { m.BriefSoundLine = "  briefSound samples/" + zima; },
        [&](MissionRecord& m) { m.Flights[0].Weapons = QString::fromUtf8("中"); },
    };
    for (const auto& edit : edits) {
        MissionRecord edited = r.m;
        edit(edited);
        QString reason;
        EXPECT_EQ(r.Build(edited, &reason), QStringList{"<refused>"});
        EXPECT_TRUE(reason.contains("holds letters the game's code page cannot hold"))
            << reason.toStdString();
    }
    MissionRecord latin = r.m;
    latin.Flights[0].Slots[0].Skin = QString::fromUtf8("grün_été.bmp");
    // Latin letters such as ü and é fit the code page and build normally.
    EXPECT_NE(r.Build(latin), QStringList{"<refused>"});
}
}  // namespace

namespace {
// A value holding a line break would be written as two lines (a pilot named "aa", a line
// feed and "[MAIN].bmp" starts a section of its own), one holding a tab as two values: the
// builder refuses every value written anew that holds a control character, and names it.
// Blanks are no control characters (skins and pilots are file names), and the tabs that
// lines as read hold stay where they are when a value of the line is edited.
TEST(LaterVersions, ValuesHoldingControlCharactersAreNeverWritten) {
    Read r("tabs.mis");
    ASSERT_FALSE(r.m.ReadFailed);
    // Each case names the value, the field it goes into, and the text the refusal must hold: line
    // breaks and tabs are named as such, other control characters by their U+ code, 0x7F included.
    const struct {
        const char* value;
        std::function<void(MissionRecord&, const QString&)> edit;
        const char* refusal;
    } cases[] = {
        {"aa\n[MAIN].bmp",
         [](MissionRecord& m, const QString& v) { m.Flights[0].Slots[0].Pilot = v; },
         "\"aa\\n[MAIN].bmp\" holds a line break"},
        {"camo\r.bmp", [](MissionRecord& m, const QString& v) { m.Flights[0].Slots[1].Skin = v; },
         "\"camo\\r.bmp\" holds a line break"},
        {"default\tx", [](MissionRecord& m, const QString& v) { m.Flights[0].Weapons = v; },
         "\"default\\tx\" holds a tab"},
        {"r0100\n[x]", [](MissionRecord& m, const QString& v) { m.Flights[0].WingName = v; },
         "holds a line break"},
        {"12.5\n", [](MissionRecord& m, const QString& v) { m.MissionTime = v; },
         "\"12.5\\n\" holds a line break"},
        {"r0100\x01", [](MissionRecord& m, const QString& v) { m.Player = v; },
         "\"r0100\\u0001\" holds a control character (U+0001)"},
        {"  briefSound a\nb.wav", [](MissionRecord& m, const QString& v) { m.BriefSoundLine = v; },
         "holds a line break"},
        {"NORMFLY\n",
         [](MissionRecord& m, const QString& v) { m.Flights[0].Waypoints[1].WpType = v; },
         "holds a line break"},
        {"&1\x7f",
         [](MissionRecord& m, const QString& v) { m.Flights[0].Waypoints[1].RadioFlag = v; },
         "holds a control character (U+007F)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MissionRecord edited = r.m;
        // fromLatin1 turns each byte of the value into the same code point, so \x01 and \x7f reach
        // the builder as U+0001 and U+007F.
        c.edit(edited, QString::fromLatin1(c.value));
        QString reason;
        EXPECT_EQ(r.Build(edited, &reason), QStringList{"<refused>"});
        EXPECT_TRUE(reason.startsWith("The value ")) << reason.toStdString();
        EXPECT_TRUE(reason.contains(c.refusal)) << reason.toStdString();
    }

    MissionRecord blanks = r.m;
    blanks.Flights[0].Slots[0].Skin = "summer camo 3.bmp";
    blanks.Flights[0].Slots[0].Pilot = "my pilot.bmp";
    blanks.CloudType = "4";
    // Blanks are accepted; the CloudType line keeps the file's tab indent while the skin and pilot
    // lines, new to the file, get two blanks.
    EXPECT_EQ(r.Changed(blanks),
              (QStringList{"\tCloudType 4", "  skin0 summer camo 3.bmp", "  pilot0 my pilot.bmp"}));
}

// Lines of a home-base group made from edited aircraft lists are checked like any other.
TEST(LaterVersions, AircraftListEntriesHoldingControlCharactersAreNeverWritten) {
    SaverKit kit;
    const MissionRecord read = kit.ReadFile(FixturePath("save/DF_Groups.mis"));
    // Both bases of the fixture get an entry holding a line break; each build fails and the reason
    // quotes the entry with the break escaped.
    for (const int base : {0, 1}) {
        MissionRecord edited = read;
        edited.BornPlaces[base].AircraftList.append("La-5\nFN");
        QStringList built;
        QString reason;
        EXPECT_FALSE(BuildMissionFile(built, edited, kit.env.log, &reason));
        EXPECT_TRUE(reason.contains("\"La-5\\nFN\" holds a line break")) << reason.toStdString();
    }
}
}  // namespace
