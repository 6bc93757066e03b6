// Typing into the waypoint grid, the radio-silence toggle and the bulk edit of a selection.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "WpFixture.h"

namespace {
QList<WaypointRecord> FivePoints() {
    return {MakePoint("TAKEOFF", "0", "0", 1000), MakePoint("NORMFLY", "500", "300", 1000),
            MakePoint("NORMFLY", "1000", "300", 1000), MakePoint("GATTACK", "800", "300", 1000),
            MakePoint("LANDING", "0", "0", 0)};
}
}  // namespace

class WpEditTest : public WpTest {
protected:
    void OpenRoute(bool metric = true) {
        env.settings.Save("WPMetric", metric ? "True" : "False");
        UseFlights({Flight(FivePoints())});
        Open();
    }
};

TEST_F(WpEditTest, MetricEntriesAreStoredAsTyped) {
    OpenRoute();
    TypeInto(2, 3, "1500");
    EXPECT_EQ(window->OldCellText(), "500");
    EXPECT_EQ(Route()[1].Altitude, "1500");
    EXPECT_TRUE(Button(0).isEnabled());
    TypeInto(2, 3, "1500.5");
    EXPECT_EQ(Route()[1].Altitude, "1500.5");
    EXPECT_EQ(Grid().CellText(2, 3), "1500.5");
    // A new speed gives new flying times: 10 km at 600 km/h.
    TypeInto(3, 4, "600");
    EXPECT_EQ(Route()[2].Speed, "600");
    EXPECT_EQ(Grid().CellText(3, 6), "1");
}

TEST_F(WpEditTest, ImperialEntriesAreStoredInMetres) {
    OpenRoute(false);
    TypeInto(2, 3, "1000");
    EXPECT_EQ(Route()[1].Altitude, "305");
    EXPECT_EQ(Grid().CellText(2, 3), "1001");  // the stored metres converted back
    TypeInto(2, 4, "200");
    EXPECT_EQ(Route()[1].Speed, "322");
}

// What is typed stays as typed: a text that is no number in range is refused with the
// range and the cell shows its value again; no keystroke is dropped to make a number.
TEST_F(WpEditTest, TextThatIsNoNumberBringsBackTheCell) {
    OpenRoute();
    const QList<WaypointRecord> before = Route();
    TypeInto(2, 3, "");
    EXPECT_EQ(Grid().CellText(2, 3), "500");
    EXPECT_TRUE(Button(0).isEnabled());
    TypeInto(2, 4, "3.0.0");
    EXPECT_EQ(Grid().CellText(2, 4), "300");
    TypeInto(3, 3, "12ab");
    TypeInto(3, 3, "1e999");
    EXPECT_EQ(Grid().CellText(3, 3), "1000");
    EXPECT_EQ(Route(), before);
    // Each refusal names the field and the text typed, as the main window's boxes do.
    const QString altitude = "\" is refused. Enter a number from 0 to 30000 meters.";
    EXPECT_EQ(env.prompts.Texts(),
              QStringList({"Altitude: \"" + altitude,
                           "Speed: \"3.0.0\" is refused. Enter a number from 0 to 3000 Kph.",
                           "Altitude: \"12ab" + altitude, "Altitude: \"1e999" + altitude}));
}

// A cell's edit ends when the user is done in the program's window: switching to another
// program keeps the cell open with its text, and nothing is refused over that program;
// back, Enter refuses it as usual.
TEST_F(WpEditTest, SwitchingToAnotherProgramKeepsTheCellOpen) {
    OpenRoute();
    QApplication::setActiveWindow(window.get());
    Click(2, 3);
    QTest::keyClick(Grid().viewport(), Qt::Key_F2);
    auto* editor = Grid().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "abc");
    QApplication::setActiveWindow(nullptr);  // the user is in another program
    QCoreApplication::processEvents();
    EXPECT_TRUE(env.prompts.Texts().isEmpty());
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    ASSERT_EQ(Grid().viewport()->findChild<QLineEdit*>(), editor);
    EXPECT_EQ(editor->text(), "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Altitude: \"abc\" is refused. Enter a number from 0 to 30000 meters."});
    EXPECT_EQ(Grid().CellText(2, 3), "500");
}

TEST_F(WpEditTest, EscapeLeavesTheCellAsItWas) {
    OpenRoute();
    Grid().SetCurrentCell(2, 3);
    QTest::keyClick(Grid().viewport(), Qt::Key_F2);
    auto* editor = Grid().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "9");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Route()[1].Altitude, "500");
    EXPECT_FALSE(Button(0).isEnabled());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WpEditTest, LeftClickTogglesRadioSilence) {
    OpenRoute();
    Click(2, 7);
    EXPECT_EQ(Grid().CellText(2, 7), "Yes");
    EXPECT_EQ(Route()[1].RadioFlag, "&1");
    EXPECT_TRUE(Button(0).isEnabled());
    Click(2, 7);
    EXPECT_EQ(Grid().CellText(2, 7), "No");
    EXPECT_EQ(Route()[1].RadioFlag, "&0");

    // A release over several rows, or over two columns: no toggle.
    SelectRows(7, 2, 4);
    Drag(2, 6, 2, 7);
    EXPECT_EQ(Grid().Col(), 7);
    for (const WaypointRecord& p : Route()) EXPECT_EQ(p.RadioFlag, "&0");
}

TEST_F(WpEditTest, BulkValueForSelectedRows) {
    OpenRoute();
    SelectRows(4, 2, 4);
    env.prompts.QueueInput("350");
    Click(3, 4, Qt::RightButton);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    const PromptRecord& ask = env.prompts.Records()[0];
    EXPECT_TRUE(ask.isInput);
    EXPECT_EQ(ask.text, "Enter a new numeric value in Kph");
    EXPECT_EQ(ask.title, "ZEV");
    EXPECT_EQ(ask.defaultText, "");
    QStringList speeds;
    for (const WaypointRecord& p : Route()) speeds << p.Speed;
    EXPECT_EQ(speeds, QStringList({"0", "350", "350", "350", "0"}));
    EXPECT_EQ(Grid().CellText(4, 4), "350");
    EXPECT_TRUE(Button(0).isEnabled());
}

TEST_F(WpEditTest, BulkImperialAltitudeAndRefusedAnswers) {
    OpenRoute(false);
    SelectRows(3, 1, 2);
    for (const QString& answer : {QString(), QString("high"), QString("1000")}) {
        env.prompts.QueueInput(answer);
        Click(2, 3, Qt::RightButton);
        if (answer != "1000") EXPECT_EQ(Route()[1].Altitude, "500") << answer.toStdString();
    }
    EXPECT_EQ(env.prompts.Records().last().text, "Enter a new numeric value in feet");
    EXPECT_EQ(Route()[0].Altitude, "305");
    EXPECT_EQ(Route()[1].Altitude, "305");
}

TEST_F(WpEditTest, BulkRadioSilenceAsksYesNoCancel) {
    OpenRoute();
    SelectRows(7, 1, 3);
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    Click(2, 7, Qt::RightButton);
    const PromptRecord& ask = env.prompts.Records().last();
    EXPECT_EQ(ask.text, "Radio Silence?");
    EXPECT_EQ(ask.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ask.icon, MsgIcon::None);
    EXPECT_EQ(Route()[0].RadioFlag, "&0");
    EXPECT_FALSE(Button(0).isEnabled());

    SelectRows(7, 1, 3);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Click(2, 7, Qt::RightButton);
    QStringList flags;
    for (const WaypointRecord& p : Route()) flags << p.RadioFlag;
    EXPECT_EQ(flags, QStringList({"&1", "&1", "&1", "&0", "&0"}));
    EXPECT_EQ(Grid().CellText(3, 7), "Yes");
}

TEST_F(WpEditTest, BulkEnablesApplyOnlyForAChangeFromTheBaseline) {
    OpenRoute();
    SelectRows(4, 2, 4);
    env.prompts.QueueInput("300");  // what the baseline holds already
    Click(3, 4, Qt::RightButton);
    EXPECT_EQ(Route()[1].Speed, "300");
    EXPECT_FALSE(Button(0).isEnabled());

    // A waypoint that the baseline lacks is a change, not a failure.
    MissionState state = ctx.document.State();
    state.MissionSnapshot[0].Flights[0].Waypoints.resize(2);
    ctx.document.Reset(state);
    Open();
    SelectRows(4, 2, 4);
    env.prompts.QueueInput("300");
    Click(3, 4, Qt::RightButton);
    EXPECT_TRUE(Button(0).isEnabled());
    EXPECT_EQ(env.prompts.Records().size(), 2);
}

// Typed and bulk numbers outside the field are refused with the range in the user's unit;
// nothing reaches the route that the mission file could not hold.
TEST_F(WpEditTest, NumbersOutsideTheFieldAreRefusedWithTheirRange) {
    OpenRoute();
    const QList<WaypointRecord> before = Route();
    for (const QString& typed : {QString("1") + QString(309, '0'), QString("30001")}) {
        TypeInto(2, 3, typed);
        EXPECT_EQ(Grid().CellText(2, 3), "500") << typed.toStdString();
        EXPECT_EQ(env.prompts.Records().last().text,
                  "Altitude: \"" + typed + "\" is refused. Enter a number from 0 to 30000 meters.");
    }
    SelectRows(4, 1, 3);
    env.prompts.QueueInput("5000");
    Click(2, 4, Qt::RightButton);
    EXPECT_EQ(env.prompts.Records().last().text,
              "Speed: \"5000\" is refused. Enter a number from 0 to 3000 Kph.");
    SelectRows(3, 1, 3);
    env.prompts.QueueInput("1e999");
    Click(2, 3, Qt::RightButton);
    EXPECT_EQ(env.prompts.Records().last().text,
              "Altitude: \"1e999\" is refused. Enter a number from 0 to 30000 meters.");
    EXPECT_EQ(Route(), before);

    OpenRoute(false);
    TypeInto(2, 3, "98426");
    EXPECT_EQ(env.prompts.Records().last().text,
              "Altitude: \"98426\" is refused. Enter a number from 0 to 98425 feet.");
    TypeInto(2, 3, "98425");
    EXPECT_EQ(Route()[1].Altitude, "30000");
}
