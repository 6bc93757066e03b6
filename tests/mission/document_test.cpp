// The mission document: every kind of edit is compared with the baseline, and the
// "modified" answer turns back when the edit is undone by hand.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "SaverKit.h"
#include "mission/MissionDocument.h"

namespace {
using Field = MissionDocument::FlightField;
using Slot = MissionDocument::SlotField;
using Header = MissionDocument::HeaderField;

// Skill 1 and Fuel 100 are the values the undos below restore; the second point's altitude 500 is
// what the route edit replaces.
FlightRecord DocFlight(const QString& wing, const QString& planes) {
    FlightRecord f;
    f.WingName = wing;
    f.AircraftClass = "I_16TYPE24";
    f.Planes = planes;
    f.Skill = "1";
    f.Fuel = "100";
    f.Weapons = "default";
    f.Waypoints = QList<WaypointRecord>(2);
    f.Waypoints[0].WpType = "TAKEOFF";
    f.Waypoints[1].WpType = "NORMFLY";
    f.Waypoints[1].Altitude = "500";
    return f;
}

// One loaded mission with two flights, one home base and two file lines; the snapshot is a copy of
// the live array, so a document reset to it starts unmodified.
MissionState OneMission() {
    MissionRecord m;
    m.Loaded = true;
    m.CloudType = "2";
    m.CloudHeight = "1000";
    m.MissionTime = "12.0";
    m.Player = "r0100";
    m.PlayerNum = "0";
    m.Flights = {DocFlight("r0100", "2"), DocFlight("r0101", "4")};
    m.HasBornPlace = true;
    m.BornPlaces = {BornPlaceRecord{1, 1000, {}, 0, 0, {}}};
    m.FileLines = {"[MAIN]", "  MAP Smolensk/load.ini"};
    m.MainSpan = {0, 2};
    m.HeaderEnd = 2;
    MissionState s;
    s.MissionArray = {m};
    s.MissionSnapshot = s.MissionArray;
    return s;
}

// An edit and the hand-made undo that must bring the mission back to comparing equal with its
// baseline.
struct EditCase {
    const char* name;
    std::function<void(MissionDocument&)> edit;
    std::function<void(MissionDocument&)> undo;
};

const EditCase kDocumentEdits[] = {
    {"header value", [](MissionDocument& d) { d.SetHeader(Header::CloudType, "5"); },
     [](MissionDocument& d) { d.SetHeader(Header::CloudType, "2"); }},
    {"static time", [](MissionDocument& d) { d.SetStaticTime(true); },
     [](MissionDocument& d) { d.SetStaticTime(false); }},
    {"locked weapons", [](MissionDocument& d) { d.SetLockWeapons(true); },
     [](MissionDocument& d) { d.SetLockWeapons(false); }},
    {"player", [](MissionDocument& d) { d.SetPlayer("r0101", "3"); },
     [](MissionDocument& d) { d.SetPlayer("r0100", "0"); }},
    {"flight field on a set",
     [](MissionDocument& d) {
         d.SetFlightField({0, 1}, Field::Fuel, "60");
     },
     [](MissionDocument& d) {
         d.SetFlightField({0, 1}, Field::Fuel, "100");
     }},
    {"plane value", [](MissionDocument& d) { d.SetSlotField(1, 2, Slot::Skin, "winter.bmp"); },
     [](MissionDocument& d) { d.SetSlotField(1, 2, Slot::Skin, ""); }},
    {"markings", [](MissionDocument& d) { d.SetMarkings({0}, false); },
     [](MissionDocument& d) { d.SetMarkings({0}, true); }},
    {"flight skin", [](MissionDocument& d) { d.ApplyFlightSkin({0}, "winter.bmp"); },
     [](MissionDocument& d) {
         // Undoing the flight skin means clearing Skin and NumberOn on planes 0 and 1 of flight 0,
         // its two planes; only then is the flight back as read.
         for (int p : {0, 1}) {
             d.SetSlotField(0, p, Slot::Skin, "");
             d.SetSlotField(0, p, Slot::NumberOn, "");
         }
     }},
    {"route",
     [](MissionDocument& d) {
         // The route is copied, changed at point 1 and handed back whole; the undo hands back the
         // baseline's route.
         QList<WaypointRecord> route = d.Flight(0)->Waypoints;
         route[1].Altitude = "2000";
         d.ReplaceRoute(0, route);
     },
     [](MissionDocument& d) { d.ReplaceRoute(0, d.BaselineFlight(0)->Waypoints); }},
    {"home bases",
     [](MissionDocument& d) {
         QList<BornPlaceRecord> bases = d.Current()->BornPlaces;
         bases[0].Radius = 3000;
         d.ReplaceBornPlaces(bases);
     },
     [](MissionDocument& d) { d.ReplaceBornPlaces(d.CurrentBaseline()->BornPlaces); }},
    {"file lines",
     [](MissionDocument& d) {
         d.ReplaceFileLines({"[MAIN]", "  MAP Kuban/load.ini"});
     },
     [](MissionDocument& d) { d.ReplaceFileLines(d.CurrentBaseline()->FileLines); }},
    {"removed flight", [](MissionDocument& d) { d.RemoveFlights({1}); },
     [](MissionDocument& d) { d.RevertCurrent(); }},
};

class DocumentEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(DocumentEdits, TellTheModifiedStateAndTurnBackWhenUndone) {
    MissionDocument doc;
    doc.Reset(OneMission());
    ASSERT_FALSE(doc.IsModified());
    // The spies attach after Reset, so only signals from the edit and its undo are counted.
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    QSignalSpy changed(&doc, &MissionDocument::changed);

    GetParam().edit(doc);
    // Exactly one modifiedChanged, carrying true; changed may fire more than once for one edit.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified.at(0).at(0).toBool());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.Current()->IsModified);
    EXPECT_GE(changed.count(), 1);

    GetParam().undo(doc);
    // The undo gives a second modifiedChanged carrying false, and the record's own flag is cleared
    // too.
    ASSERT_EQ(modified.count(), 2);
    EXPECT_FALSE(modified.at(1).at(0).toBool());
    EXPECT_FALSE(doc.Current()->IsModified);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DocumentEdits, ::testing::ValuesIn(kDocumentEdits),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "flight field on a set" becomes "flight_field_on_a_set".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(Document, AFieldOnASetOfFlightsChangesThatFieldAlone) {
    MissionDocument doc;
    MissionState s = OneMission();
    s.MissionArray[0].Flights[1].StartTime = "5";
    s.MissionArray[0].Flights[1].Slots[2].Skill = "3";
    doc.Reset(s);
    doc.SetFlightField({0, 1, 7}, Field::Skill, "2");  // 7 names no flight
    // Each flight is compared whole with its read copy given only the new skill, so flight 1's
    // start time and slot skill must survive the edit.
    for (int k : {0, 1}) {
        FlightRecord expected = s.MissionArray[0].Flights[k];
        expected.Skill = "2";
        EXPECT_EQ(doc.Flight(k)->Skill, "2");
        EXPECT_EQ(*doc.Flight(k), expected) << k;
    }
    // The baseline stays as read.
    EXPECT_EQ(doc.BaselineFlight(1)->Skill, "1");
}

TEST(Document, AnEditThatChangesNothingIsNoChange) {
    MissionDocument doc;
    doc.Reset(OneMission());
    QSignalSpy changed(&doc, &MissionDocument::changed);
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    // Each call changes nothing: the cloud type and planes already hold these values, and flight 9
    // and slot 9 do not exist; no signal may follow.
    doc.SetHeader(Header::CloudType, "2");
    doc.SetFlightField({0}, Field::Planes, "2");
    doc.SetFlightField({9}, Field::Planes, "3");
    doc.SetSlotField(0, 9, Slot::Skin, "x.bmp");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(modified.count(), 0);
}

TEST(Document, WithoutACurrentMissionNothingIsEdited) {
    // A document never reset has no current mission, and every edit is dropped without a signal.
    MissionDocument doc;
    QSignalSpy changed(&doc, &MissionDocument::changed);
    doc.SetHeader(Header::CloudType, "5");
    doc.SetPlayer("r0100", "1");
    doc.RemoveFlights({0});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Current(), nullptr);
}

TEST(Document, TheAnswerFollowsTheCurrentMission) {
    MissionState s = OneMission();
    // Two identical missions sharing one baseline; only mission 0 is edited before the spy
    // attaches.
    s.MissionArray << s.MissionArray[0];
    s.MissionSnapshot = s.MissionArray;
    MissionDocument doc;
    doc.Reset(s);
    doc.SetHeader(Header::CloudType, "5");
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    // Switching to the unedited mission 1 emits one modifiedChanged carrying false; switching back
    // answers modified again.
    doc.SetCurMission(1);
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.at(0).at(0).toBool());
    doc.SetCurMission(0);
    EXPECT_TRUE(doc.IsModified());
}

// A value given back as the file holds it keeps the file's text, in another number form
// or, for a file name, in other letter case: no change, and the save writes the lines as
// read.
TEST(Document, AValueGivenBackAsTheFileHoldsItIsNoChange) {
    SaverKit kit;
    MissionRecord read = kit.Read(
        "[MAIN]\n  MAP Smolensk/load.ini\n  CloudType 2\n  CloudHeight 3000.0\n[Wing]\n"
        "  r0100\n[r0100]\n  Planes 2\n  Skill0 02\n  pilot0 Photo.BMP\n"
        "  Class air.I_16TYPE24\n  Fuel 100.0\n");
    const QStringList asRead = kit.Build(read);
    MissionState state;
    state.MissionArray = {read};
    state.MissionSnapshot = state.MissionArray;
    MissionDocument doc;
    doc.Reset(state);
    QSignalSpy changed(&doc, &MissionDocument::changed);
    // Each value is what the file holds in another form: 2.0 for 2, 3000 for 3000.0, 100 for
    // 100.0, 2.0 for 2, 2 for 02, and the pilot file in other letter case.
    doc.SetHeader(Header::CloudType, "2.0");
    doc.SetHeader(Header::CloudHeight, "3000");
    doc.SetFlightField({0}, Field::Fuel, "100");
    doc.SetFlightField({0}, Field::Planes, "2.0");
    doc.SetSlotField(0, 0, Slot::Skill, "2");
    doc.SetSlotField(0, 0, Slot::Pilot, "PHOTO.bmp");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(doc.IsModified());
    // The built lines match those built before the edits, so the file's own text was kept.
    EXPECT_EQ(kit.Build(*doc.Current()), asRead);
}
}  // namespace
