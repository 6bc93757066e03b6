/*
 * Puts a real flights pane on a test environment's services so that tests can feed it missions and
 * then read back both the widgets and the document. The constructor shows and fills the pane,
 * spies on the document's changed() signal and copies modifiedChanged into updateOn, the way the
 * main window drives its "Update" button. Show makes the given mission the only one, with a
 * baseline equal to it, refills the list through PlaneChg and then clears the spy. ShowMissionFile
 * copies a file, reads it with the mission reader and passes it to Show. The row helpers find a
 * flight by its UserRole key, and the table setups replace ctx.tables and then refill the pane's
 * lists.
 */
#include "FlightsFixture.h"

#include <QFileInfo>
#include <QTest>

#include "mission/MissionReader.h"
#include "services/FileHelpers.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"
#include "services/reference/SquadronTables.h"

// Fuel, weapons, two blank waypoints and LastWaypoint "1" are the same for every flight, so a
// test's flights differ only in the four values it passes.
FlightRecord MakeFlight(const QString& wing, const QString& aircraftClass, const QString& planes,
                        const QString& skill) {
    FlightRecord f;
    f.WingName = wing;
    f.AircraftClass = aircraftClass;
    f.Planes = planes;
    f.Skill = skill;
    f.Fuel = "100";
    f.Weapons = "default";
    f.Waypoints = QList<WaypointRecord>(2);
    f.LastWaypoint = "1";
    return f;
}

// ctx is built from env's services; env is declared before ctx, so it already exists at this
// point.
FlightsTest::FlightsTest() : ctx(env.Services()) {
    pane = std::make_unique<FlightsPane>(ctx);
    pane->resize(620, 640);
    pane->show();
    // Fills the pane's lists from ctx.tables as they stand now, which is why UseSmallTables and
    // UseShippedTables call this again after they replace the tables.
    pane->InitLists();
    modifiedSpy = std::make_unique<QSignalSpy>(&ctx.document, &MissionDocument::changed);
    // As the main window does: "Update" follows the document.
    QObject::connect(&ctx.document, &MissionDocument::modifiedChanged, pane.get(),
                     [this](bool on) { updateOn = on; });
}

void FlightsTest::Show(const MissionRecord& m) {
    MissionState state;
    state.MissionArray = {m};
    // Edits go to the copy held in the state, so that copy is what the document receives.
    MissionRecord& shown = state.MissionArray[0];
    shown.Loaded = true;
    // A mission made in code gets the [MAIN] section a file would have, so its header
    // values can be edited and saved like those of a file.
    if (shown.FileLines.isEmpty()) {
        shown.FileLines = {"[MAIN]"};
        // The span and HeaderEnd both cover the single "[MAIN]" line, and ReadHeader is taken from
        // the record itself.
        shown.MainSpan = {0, 1};
        shown.HeaderEnd = 1;
        shown.ReadHeader = HeaderOf(shown);
    }
    // The snapshot is the baseline that change detection compares against; it is copied after the
    // header is added so a shown mission starts out unmodified.
    state.MissionSnapshot = state.MissionArray;
    ctx.document.Reset(state);
    // Each shown mission starts with "Update" off, whatever earlier signals set.
    updateOn = false;
    // Refills the flight list and picks the current flight; the list tests expect the top row of
    // the sorted list to become current.
    pane->PlaneChg();
    // From here on, modifiedSpy counts only edits made after the mission is shown.
    modifiedSpy->clear();
}

void FlightsTest::ShowFixture(const QString& name) {
    ShowMissionFile(FixturePath("flights/" + name));
}

void FlightsTest::ShowMissionFile(const QString& source) {
    const QString name = QFileInfo(source).fileName();
    // The reader works on a copy under the environment's missions folder, and the copy keeps the
    // source's file name.
    const QString path = env.WriteFile("missions/" + name, ReadBytes(source));
    MissionRecord m;
    m.Folder = WithTrailingSeparator(QFileInfo(path).absolutePath());
    m.MissionFile = name;
    m.BaseName = QFileInfo(name).completeBaseName();
    MissionState state;
    state.MissionArray = {m};
    // The lambdas capture this, so they read ctx.tables and ctx.GamePath when the reader calls
    // them; tables loaded before this call are the ones used.
    const MissionReaderServices services{
        env.log, &env.prompts, "ZEV",
        [this](const QString& key) { return GetMapName(ctx.tables, key); },
        [this](const QString& line) { return GetGameFilePath(ctx.GamePath, line); }};
    // A failed read ends this helper here, so Show is not reached.
    ASSERT_EQ(LoadMission(state, 0, services), ReadOutcome::Read);
    Show(state.MissionArray[0]);
}

QList<int> FlightsTest::RowOrder() const {
    QList<int> order;
    for (int r = 0; r < List()->topLevelItemCount(); ++r)
        order
            << List()->topLevelItem(r)->data(0, Qt::UserRole).toString().section(' ', 0, 0).toInt();
    return order;
}

QTreeWidgetItem* FlightRow(const QTreeWidget* list, int flight) {
    // Flight 3, for example, has the key "3 flt".
    const QString key = QString("%1 flt").arg(flight);
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->data(0, Qt::UserRole).toString() == key)
            return list->topLevelItem(r);
    return nullptr;
}

void ClickFlightRow(QTreeWidget* list, int flight, bool ctrl) {
    const QRect rect = list->visualItemRect(FlightRow(list, flight));
    // Clicking the centre of the row in viewport coordinates lets the list's own selection
    // handling run, as it does for a user; ctrl adds the row to the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                      rect.center());
}

QTreeWidgetItem* FlightsTest::RowOf(int flight) const { return FlightRow(List(), flight); }

void FlightsTest::ClickRow(int flight, bool ctrl) { ClickFlightRow(List(), flight, ctrl); }

void FlightsTest::UseSmallTables() {
    auto aircraft = [](const char* army, const char* name, const char* cls, const char* folder,
                       bool flyable, bool noseArt, QStringList loads) {
        AircraftRecord r;
        r.Army = army;
        r.DisplayName = name;
        r.ClassName = cls;
        r.SkinFolder = folder;
        r.Flyable = flyable;
        r.NoseArt = noseArt;
        // Each entry has the form "display,code"; every aircraft gets "Default" first and "Empty
        // (No Ammo)" last around its own loads, so the I-16 ends up with three entries.
        r.Weapons = QStringList{"Default,default"} + loads + QStringList{"Empty (No Ammo),none"};
        return r;
    };
    ReferenceTables& t = ctx.tables;
    t.AircraftTable = {
        aircraft("Red", "I-16 Type 24", "I_16TYPE24", "I16TYPE24", true, false,
                 {"2 x FAB-100,2xFAB100"}),
        aircraft("Red", "LaGG-3", "LAGG_3SERIES29", "LAGG3SERIES29", true, false,
                 {"6 x RS-82,6xRS82"}),
        aircraft("Blue", "Bf-109G-6", "BF_109G6", "BF109G6", true, false,
                 {"R3: 1 x drop tank,R3DT"}),
        aircraft("Blue", "Bf-109G-6/AS", "BF_109G6AS", "BF109G6AS", true, false,
                 {"R3: 1 x drop tank,R3DT"}),
        aircraft("Blue", "Ju-87B-2", "JU_87B2", "JU87B2", false, false, {}),
        aircraft("Red", "P-47D-10", "P_47D10", "P47D10", true, true, {}),
    };
    auto country = [](const char* army, const char* code, const char* name,
                      QList<RegimentRecord> regiments) {
        return SquadronCountryRecord{army, code, name, regiments};
    };
    // "white" and Atlantis supply the neutral and unknown-country cases, and regiments with an
    // empty name supply the ones with no user data.
    t.SquadronTable = {
        country("red", "ru", "USSR", {{"r01", "1st Fighter Regiment"}, {"r02", ""}}),
        country("blue", "de", "Germany", {{"I_JG54", "I./JG 54"}, {"I_StG2", ""}}),
        country("red", "usa", "USAAF", {{"56FG", "56th Fighter Group"}}),
        country("white", "nn", "Neutral", {{"nn01", ""}}),
        country("red", "xx", "Atlantis", {{"xx01", ""}}),
    };
    // ru is the only entry in the country table.
    t.CountryTable = {{"ru", "USSR", "red", "ru"}};
    const QString skins = "/game/PaintSchemes/Skins/I-16type24/";
    // Only the I16type24 skin folder exists, holding "default" followed by two full file paths.
    t.SkinTable = {{"I16type24",
                    "/game/PaintSchemes/Skins/I-16type24",
                    {"default", skins + "VVS_green.bmp", skins + "Winter.BMP"}}};
    ctx.PilotSkinFiles = {"/game/PaintSchemes/Pilots/pilot_summer.bmp",
                          "/game/PaintSchemes/Pilots/pilot_winter.bmp"};
    ctx.NoseArtFiles = {"/game/PaintSchemes/Noseart/Lucky_Lady.bmp",
                        "/game/PaintSchemes/Noseart/Hot_Rod.bmp"};
    pane->InitLists();
}

void FlightsTest::UseShippedTables() {
    // ZEV_SOURCE_DIR is the source tree; both the data folder and the demo game folder are taken
    // from it.
    const QString source = QStringLiteral(ZEV_SOURCE_DIR);
    env.paths.AppFolder = source + "/data";
    ctx.GamePath = source + "/demo/game";
    // The tables are loaded first and the skins from the game folder after them, then InitLists
    // refills the pane.
    LoadAircraftArray(ctx.tables, env.paths, env.log, env.prompts);
    LoadRegiments(ctx.tables, env.paths, env.log);
    LoadAC(ctx.tables, env.paths, env.log);
    LoadPlaneSkins(ctx.tables, ctx.GamePath, env.log, env.prompts, env.settings);
    LoadPilotSkins(ctx.PilotSkinFiles, ctx.GamePath);
    LoadNoseArt(ctx.NoseArtFiles, ctx.GamePath);
    pane->InitLists();
}
