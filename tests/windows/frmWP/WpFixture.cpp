/*
 * Builds the waypoint editor's test state and drives its grid with real mouse and key events. A
 * test fills the document with UseFlights (records made in code) or UseFixture (a fixture copy
 * read by LoadMission); both set the snapshot equal to the mission, so any later edit is measured
 * against it. Open then creates frmWP from the document's current flight and its baseline route.
 * The grid and button helpers look up the open window's children by object name, so they need Open
 * first, and they count rows and columns from 1 where the widget counts from 0.
 */
#include "WpFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>

#include "mission/MissionReader.h"
#include "services/reference/ReferenceTables.h"

// The raw line has fixed coordinates: MakePoint("NORMFLY", "500", "300", 1000) gives "  NORMFLY
// 1000.00 2000.00 500 300 &0"; the leg length is set only in the field.
WaypointRecord MakePoint(const QString& type, const QString& alt, const QString& speed, double leg,
                         const QString& radio) {
    WaypointRecord p;
    p.WpType = type;
    p.Altitude = alt;
    p.Speed = speed;
    p.LegLength = leg;
    p.RadioFlag = radio;
    p.RawLine = QString("  %1 1000.00 2000.00 %2 %3 %4").arg(type, alt, speed, radio);
    return p;
}

WpTest::WpTest() : ctx(env.Services()) {
    AircraftRecord plane;
    plane.Army = "Red";
    plane.DisplayName = "I-16 Type 24";
    plane.ClassName = "I_16TYPE24";
    // One aircraft, the class that Flight uses, so a flight's class is found in the table.
    ctx.tables.AircraftTable = {plane};
}

FlightRecord WpTest::Flight(const QList<WaypointRecord>& route) {
    FlightRecord f;
    f.WingName = "r0100";
    f.AircraftClass = "I_16TYPE24";
    f.Planes = "4";
    f.Waypoints = route;
    // The index of the last point: a five-point route gives "4", and an empty route gives "-1".
    f.LastWaypoint = QString::number(route.size() - 1);
    return f;
}

void WpTest::UseFlights(const QList<FlightRecord>& flights, int current) {
    MissionRecord m;
    m.Loaded = true;
    m.MissionFile = "Test.mis";
    m.Flights = flights;
    MissionState state;
    state.MissionArray = {m};
    // With the snapshot equal to the mission, nothing differs until the window edits, so Apply
    // starts disabled.
    state.MissionSnapshot = state.MissionArray;
    state.CurFlight = current;
    ctx.document.Reset(state);
}

void WpTest::UseFixture(const QString& name, int current) {
    // Reads a copy placed in the test environment, so the fixture file itself is never changed.
    const QString path = env.WriteFile("missions/" + name, ReadBytes(FixturePath("missions/" + name)));
    MissionRecord m;
    m.Folder = QFileInfo(path).absolutePath() + "/";
    m.MissionFile = name;
    m.BaseName = QFileInfo(name).completeBaseName();
    MissionState state;
    state.MissionArray = {m};
    const MissionReaderServices services{env.log, &env.prompts, "ZEV", [](const QString&) { return QString(); },
                                         [](const QString&) { return QString(); }};
    // On failure ASSERT returns from this function before Reset, so the document keeps its earlier
    // state.
    ASSERT_EQ(LoadMission(state, 0, services), ReadOutcome::Read);
    state.MissionSnapshot = state.MissionArray;
    state.CurFlight = current;
    ctx.document.Reset(state);
}

frmWP& WpTest::Open() {
    // As the caller does: the current flight and its baseline route go in.
    const MissionDocument& doc = ctx.document;
    // The baseline flight may be null, and the window then gets no baseline route.
    const FlightRecord* base = doc.BaselineFlight(doc.CurFlight());
    window = std::make_unique<frmWP>(ctx, doc.CurrentFlight(), base ? &base->Waypoints : nullptr);
    window->show();
    // Waiting for exposure lets visualItemRect give the on-screen cell positions the click helpers
    // use.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
}

WaypointGrid& WpTest::Grid() const { return *window->findChild<WaypointGrid*>("grd"); }
QPushButton& WpTest::Button(int index) const { return *window->findChild<QPushButton*>(QString("cmd_%1").arg(index)); }
QRadioButton& WpTest::Option(int index) const { return *window->findChild<QRadioButton*>(QString("opt_%1").arg(index)); }

QStringList WpTest::RowTexts(int row) const {
    QStringList texts;
    for (int c = 1; c <= 7; ++c) texts << Grid().CellText(row, c);
    return texts;
}

void WpTest::Click(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    WaypointGrid& grid = Grid();
    // Clicks the centre of the cell at (row − 1, column − 1), since the grid helpers count from 1.
    const QRect cell = grid.visualItemRect(grid.item(row - 1, column - 1));
    QTest::mouseClick(grid.viewport(), button, modifiers, cell.center());
}

void WpTest::SelectRows(int column, int first, int last) { Drag(first, column, last, column); }

void WpTest::Drag(int fromRow, int fromColumn, int toRow, int toColumn) {
    WaypointGrid& grid = Grid();
    const QPoint from = grid.visualItemRect(grid.item(fromRow - 1, fromColumn - 1)).center();
    const QPoint to = grid.visualItemRect(grid.item(toRow - 1, toColumn - 1)).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
    // A move with the left button held is sent between press and release, so the view extends the
    // selection from the pressed cell to the released one.
    QMouseEvent drag(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &drag);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
}

void WpTest::TypeInto(int row, int column, const QString& text) {
    WaypointGrid& grid = Grid();
    Click(row, column);
    // F2 opens the cell editor; select-all then Delete clear the old text, so the typed text
    // replaces it and is not appended.
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no editor on cell " << row << "," << column;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The item view commits a Return through a queued call.
    QCoreApplication::processEvents();
    // Running deferred deletes removes the closed editor, so the next findChild<QLineEdit*> on the
    // viewport does not find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
