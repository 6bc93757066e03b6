// The mission panel: what a shown mission looks like, the cloud height box, the time
// picker, the two switches, the briefing sound, the stationary and summary buttons.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "WindowFixture.h"
#include "mainwindow/flights/FlightsPane.h"
#include "platform/CodePage.h"
#include "widgets/UpDown.h"

namespace {
using Result = frmZEV::StartResult;

// Each helper works through the window's named widgets, and Shown reads the document's current
// record, so a test can compare what the panel shows with what the mission stores.
class PanelTest : public WindowTest {
protected:
    // Shows one mission made from lines and makes the window visible (edits count only
    // then).
    void ShowOnly(const QStringList& lines) {
        // The window is shown only after a launch that returned Run, because the panel counts
        // edits only on a visible window.
        WriteMission("alpha.mis", lines);
        ASSERT_EQ(Launch(), Result::Run);
        Window().show();
    }
    // Reads the record again on each call, so a check made after an edit sees the value the panel
    // has just stored.
    const MissionRecord& Shown() const {
        return ctx.document.State().MissionArray.at(ctx.document.CurMission());
    }
    // cmd_3 is the Update button; the tests read its enabled state as the sign that the mission
    // holds unsaved edits, since clicking it writes the file.
    bool UpdateLit() { return Find<QPushButton>("cmd_3")->isEnabled(); }
    // Sends the focus-out straight to the box, so its leave handling runs without moving real
    // focus to another widget.
    void LeaveBox(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // Only a release is sent, at (2, 2) inside the icon; the left button plays the briefing sound
    // and the right button stops it.
    void ClickSound(Qt::MouseButton button) {
        auto* icon = Find<QLabel>("imgSnd");
        const QPointF at(2, 2);
        QMouseEvent release(QEvent::MouseButtonRelease, at, icon->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(icon, &release);
    }
};

// Sample with TIME 12, CloudHeight 1000.0 and CloudType 3: the type shows as "Poor", the height as
// "1000" and its tooltip in feet, 1000 m × 3.2808 ≈ 3281.
TEST_F(PanelTest, ShowsTheMissionWithoutChangingIt) {
    ShowOnly(SampleMission("12", "1000.0", "3"));
    EXPECT_EQ(Find<QGroupBox>("fraMission")->title(), "Mission Map: Smolensk");
    EXPECT_EQ(Find<QComboBox>("cboWeather")->currentText(), "Poor");
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "1000");
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->toolTip(), "3281 feet");
    EXPECT_EQ(Find<QTimeEdit>("dtMission")->time(), QTime(12, 0));
    EXPECT_FALSE(Find<QCheckBox>("chkST")->isChecked());
    // Showing the mission sets the time picker; the stored time stays as in the file.
    EXPECT_EQ(Shown().MissionTime, "12");
    // Filling the controls from the file must not count as an edit.
    EXPECT_FALSE(Shown().IsModified);
    EXPECT_FALSE(UpdateLit());
    // The combo's signals must be on once the mission is shown, or a later user choice would not
    // reach the mission.
    EXPECT_FALSE(Find<QComboBox>("cboWeather")->signalsBlocked());
}

// The box shows the file's height as it stands, outside the up-down's range too; the
// range holds only what the arrows and the user put in.
TEST_F(PanelTest, CloudHeightIsShownAsTheFileHoldsIt) {
    // 20 and 3000 both lie outside 50-2500, yet each is shown and stored unchanged and Update
    // stays dim.
    for (const char* height : {"20", "3000"}) {
        SCOPED_TRACE(height);
        ShowOnly(SampleMission("12.5", QString(height) + ".0"));
        auto* box = Find<QLineEdit>("txtWeather");
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->text(), height);
        EXPECT_EQ(Shown().CloudHeight, height);
        EXPECT_FALSE(UpdateLit());
    }
    // Stepping down from 3000 lands on 2500, the top of the range, and that value is stored.
    Find<flights::UpDown>("udClouds")->Step(-1);
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "2500");
    EXPECT_EQ(Shown().CloudHeight, "2500");
}

// Text set by code is checked at once, unlike typing: 3000 becomes 2500 (8202 feet), 10 becomes 50
// (164 feet), and text that is no number stays shown while the stored height keeps 1000.
TEST_F(PanelTest, CloudHeightBox) {
    struct Case {
        QString typed;
        QString shown;
        QString stored;  // CloudHeight afterwards
        QString tip;
    };
    const Case cases[] = {
        {"1500", "1500", "1500", "4921 feet"}, {"3000", "2500", "2500", "8202 feet"},
        {"10", "50", "50", "164 feet"},        {"abc", "abc", "1000", "Non numeric"},
        {"", "", "1000", "Non numeric"},
    };
    ShowOnly(SampleMission());
    auto* box = Find<QLineEdit>("txtWeather");
    for (const Case& c : cases) {
        // Resetting to 1000 first makes each case start from the same stored height, and makes
        // sure setText really changes the text.
        box->setText("1000");
        box->setText(c.typed);
        EXPECT_EQ(box->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(Shown().CloudHeight, c.stored) << c.typed.toStdString();
        EXPECT_EQ(box->toolTip(), c.tip) << c.typed.toStdString();
    }
    // Leaving the box with a typed text that is no number puts the mission's height back.
    box->selectAll();
    // keyClicks types key by key, as a user does, so the text is not checked until the box is
    // left.
    QTest::keyClicks(box, "12x");
    LeaveBox(box);
    EXPECT_EQ(box->text(), "1000");
    EXPECT_EQ(Shown().CloudHeight, "1000");
    // Update stays dim because the stored height is once more the file's 1000.
    EXPECT_FALSE(UpdateLit());
}

// A height is typed digit by digit: nothing is clamped or stored until the user presses
// Enter or leaves the box; then a height within 50-2500 is stored as typed, and any other
// text is refused with the range: the box shows the mission's height again.
TEST_F(PanelTest, TypedCloudHeightIsCheckedOnLeavingTheBoxOrEnter) {
    // Rows run in order and build on each other: "9000" is refused and shows 800, the height the
    // row before stored; "12x" falls back to 1200 in the same way.
    ShowOnly(SampleMission());
    auto* box = Find<QLineEdit>("txtWeather");
    struct Row {
        QString typed;
        bool enter;  // else the box is left
        QString shown, stored;
    };
    const QList<Row> rows = {
        {"800", true, "800", "800"},     {"9000", false, "800", "800"},  {"10", true, "800", "800"},
        {"1200", false, "1200", "1200"}, {"12x", false, "1200", "1200"},
    };
    for (const Row& row : rows) {
        // Cleared per row so that only the refusal from this row is counted.
        env.prompts.Clear();
        box->selectAll();
        QTest::keyClicks(box, row.typed);
        EXPECT_EQ(box->text(), row.typed) << "clamped while typing";
        if (row.enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            LeaveBox(box);
        EXPECT_EQ(box->text(), row.shown) << row.typed.toStdString();
        EXPECT_EQ(Shown().CloudHeight, row.stored) << row.typed.toStdString();
        // A row counts as refused when the box ends up showing anything other than what was typed,
        // e.g. "10" ends up as "800".
        const bool refused = row.shown != row.typed;
        EXPECT_EQ(env.prompts.Texts(),
                  refused ? QStringList{"Cloud Height: \"" + row.typed +
                                        "\" is refused. Enter a number from 50 to 2500 meters."}
                          : QStringList{})
            << row.typed.toStdString();
    }
    // 800 differs from the file's 1000, so Update lights; Key_Enter from the keypad is accepted
    // here as Key_Return is above.
    box->selectAll();
    QTest::keyClicks(box, "800");
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_TRUE(UpdateLit());
    Find<QPushButton>("cmd_3")->click();
    // Clicking Update writes the file, which is read back through the ANSI code page and must now
    // hold the new height.
    EXPECT_TRUE(DecodeAnsi(ReadBytes(missionFolder + "/alpha.mis")).contains("CloudHeight 800"));
}

// 2450 stepped up becomes 2500; unlike showing a mission, a step by the user counts as an edit.
TEST_F(PanelTest, UpDownStepsTheCloudHeight) {
    ShowOnly(SampleMission("12.5", "2450.0"));
    Find<flights::UpDown>("udClouds")->Step(1);
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "2500");
    EXPECT_EQ(Shown().CloudHeight, "2500");
    EXPECT_TRUE(UpdateLit());
}

// Clicking each switch twice returns to the file's value: the modified flag and Update follow the
// switch, and Update's face is light green (C0, FF, C0) only while it is lit.
TEST_F(PanelTest, EditThenRevertLightsAndDimsUpdate) {
    ShowOnly(SampleMission());
    auto* update = Find<QPushButton>("cmd_3");
    const QColor face = update->palette().color(QPalette::Button);
    for (const char* name : {"chkST", "chkWL"}) {
        Find<QCheckBox>(name)->click();
        EXPECT_TRUE(UpdateLit()) << name;
        EXPECT_TRUE(Shown().IsModified);
        EXPECT_EQ(update->palette().color(QPalette::Button), QColor(0xC0, 0xFF, 0xC0));
        Find<QCheckBox>(name)->click();
        EXPECT_FALSE(UpdateLit()) << name;
        EXPECT_FALSE(Shown().IsModified);
        EXPECT_EQ(update->palette().color(QPalette::Button), face);
    }
    auto* weather = Find<QComboBox>("cboWeather");
    // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's choice
    // would send it; the index is stored as the text "5".
    weather->setCurrentIndex(5);
    emit weather->activated(5);
    EXPECT_EQ(Shown().CloudType, "5");
    EXPECT_TRUE(UpdateLit());
}

// The picker's time is stored as decimal hours: 6:15 gives 6 + 15/60 = 6.25.
TEST_F(PanelTest, TimePickerStoresDecimalHours) {
    ShowOnly(SampleMission("12.5"));
    Find<QTimeEdit>("dtMission")->setTime(QTime(6, 15));
    EXPECT_EQ(Shown().MissionTime, "6.25");
    EXPECT_TRUE(UpdateLit());
}

// "TIME +12.5" is the time line: 12:30 is shown, and a time edit writes into that line.
TEST_F(PanelTest, ATimeWithASignIsTheTimeLine) {
    // The edited mission must save as the sample with TIME 13.0, so the sign is not written back
    // and every other line is kept.
    ShowOnly(SampleMission("+12.5"));
    auto* picker = Find<QTimeEdit>("dtMission");
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_EQ(picker->time(), QTime(12, 30));
    picker->setTime(QTime(13, 0));
    Find<QPushButton>("cmd_3")->click();
    const QStringList saved =
        DecodeAnsi(ReadBytes(missionFolder + "/alpha.mis")).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(saved, SampleMission("13.0"));
}

// The flights pane's delayed-start label follows the picker: 12.5 shows "12:30", and 6:15 shows
// "06:15".
TEST_F(PanelTest, TimePickerRefreshesTheFlightsDelayedStart) {
    ShowOnly(SampleMission("12.5"));
    QLabel* delay = Window().Flights()->PanelWidgets().lblDelayStart;
    EXPECT_EQ(delay->text(), "12:30");
    Find<QTimeEdit>("dtMission")->setTime(QTime(6, 15));
    EXPECT_EQ(delay->text(), "06:15");
}

// Status bar pane 1 holds the mission folder; pane 2 holds the same player text that the flights
// pane gives.
TEST_F(PanelTest, StatusBarShowsFolderAndPlayer) {
    ShowOnly(SampleMission());
    EXPECT_EQ(Find<QLabel>("staBar_1")->text(), missionFolder);
    EXPECT_EQ(Find<QLabel>("staBar_1")->toolTip(), "Current mission directory");
    EXPECT_EQ(Find<QLabel>("staBar_2")->toolTip(), "Player select");
    EXPECT_FALSE(Find<QLabel>("staBar_2")->text().isEmpty());
    EXPECT_EQ(Find<QLabel>("staBar_2")->text(), Window().Flights()->PlayerStatusText());
}

// One sound file of each type inside the game folder and one outside it; the line is inserted at
// index 2 so it falls in [MAIN].
TEST_F(PanelTest, BriefingSoundPlaysOnlyInsideTheGameFolder) {
    env.WriteFile("game/samples/brief.wav", "RIFF");
    env.WriteFile("game/samples/brief.ogg", "OggS");
    env.WriteFile("outside.wav", "RIFF");
    struct Case {
        QString line;
        QString expected;  // the launcher's call, "" for none
    };
    // A .wav is played, an .ogg is opened, and "../outside.wav" leaves the game folder and gets no
    // call; the icon stays visible in every case.
    const Case cases[] = {
        {"  briefSound samples/brief.wav", "play:" + gameFolder + "/samples/brief.wav"},
        {"  briefSound samples/brief.ogg", "open:" + gameFolder + "/samples/brief.ogg"},
        {"  briefSound ../outside.wav", ""},
    };
    for (const Case& c : cases) {
        QStringList lines = SampleMission();
        lines.insert(2, c.line);
        WriteMission("alpha.mis", lines);
        ASSERT_EQ(Launch(), Result::Run);
        EXPECT_TRUE(Find<QLabel>("imgSnd")->isVisibleTo(&Window())) << c.line.toStdString();
        env.launcher.calls.clear();
        ClickSound(Qt::LeftButton);
        EXPECT_EQ(env.launcher.calls.join(""), c.expected) << c.line.toStdString();
        env.launcher.calls.clear();
        ClickSound(Qt::RightButton);  // stops what plays
        EXPECT_EQ(env.launcher.calls, QStringList{"stop"}) << c.line.toStdString();
    }
    // After the loop the last mission is still shown, so the tooltip names the refused file in
    // quotes.
    EXPECT_TRUE(Find<QLabel>("imgSnd")->toolTip().contains("\"outside.wav\""));
}

TEST_F(PanelTest, NoSoundLineHidesTheIcon) {
    ShowOnly(SampleMission());
    EXPECT_FALSE(Find<QLabel>("imgSnd")->isVisible());
}

// Both statics are inserted at the same index just after [NStationary], so 2_Static ends up before
// 1_Static; the count of 2 is what matters here.
TEST_F(PanelTest, StationaryAircraftCount) {
    QStringList lines = SampleMission();
    const int at = lines.indexOf("[NStationary]") + 1;
    lines.insert(
        at,
        "  1_Static vehicles.planes.Plane$I_16TYPE24 1 1500.00 2500.00 90.00 0.0 ru 1 1.0 null");
    lines.insert(
        at,
        "  2_Static vehicles.planes.Plane$I_16TYPE24 1 1550.00 2500.00 90.00 0.0 ru 1 1.0 null");
    ShowOnly(lines);
    EXPECT_TRUE(Find<QPushButton>("cmdModSA")->isEnabled());
    EXPECT_EQ(Find<QLabel>("lbl_9")->toolTip(), "2 stationary aircraft in this mission");
    EXPECT_EQ(Find<QPushButton>("cmdModSA")->toolTip(), "2 stationary aircraft in this mission");
}

TEST_F(PanelTest, NoFlightsNoStationaryAircraft) {
    // With no flights and no CloudHeight line, both buttons are off and the height box is empty.
    ShowOnly({"[MAIN]", "  MAP Smolensk/load.ini", "  TIME 12.0", "[Buildings]"});
    EXPECT_FALSE(Find<QPushButton>("cmdModSA")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdCount")->isEnabled());
    EXPECT_EQ(Find<QLabel>("lbl_9")->toolTip(), "No stationary aircraft for this mission");
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "");
    EXPECT_FALSE(Find<QComboBox>("cboWeather")->signalsBlocked());
}

// The popup item mnuMissionPop_2 follows the [BornPlace] section of the shown mission: visible for
// alpha, hidden after ClickRow(1).
TEST_F(PanelTest, SpawnPointsItemOnlyForMissionsWithHomeBases) {
    QStringList lines = SampleMission();
    lines << "[BornPlace]"
          << "  1 1000 12000 24000";
    WriteMission("alpha.mis", lines);
    WriteMission("beta.mis", SampleMission());
    ASSERT_EQ(Launch(), Result::Run);
    auto* item = Window().findChild<QAction*>("mnuMissionPop_2");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    ClickRow(1);
    EXPECT_FALSE(item->isVisible());
}

// A mission nobody may write shows its home bases as one read incompletely does: without
// Apply.
TEST_F(PanelTest, AWriteProtectedMissionsHomeBasesAreShownWithoutApply) {
    QStringList lines = SampleMission();
    lines << "[BornPlace]"
          << "  1 1000 12000 24000";
    const QString path = WriteMission("alpha.mis", lines);
    // Only read rights for the owner and the group, so the reader marks the mission
    // WriteProtected.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    ASSERT_TRUE(Shown().WriteProtected);
    QString seen;
    bool applyShown = true;
    // The timer fires once the dialog's own event loop is running; it records the dialog's name
    // and whether cmd_0 is hidden, then closes the dialog so trigger() can return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen = modal->objectName();
        applyShown = !modal->findChild<QPushButton*>("cmd_0")->isHidden();
        modal->close();
    });
    // If no modal dialog opened, seen stays empty and the next check fails.
    Window().findChild<QAction*>("mnuMissionPop_2")->trigger();
    EXPECT_EQ(seen, "frmDogFight");
    EXPECT_FALSE(applyShown);
}

// The summary arrives as exactly one information prompt, titled with the mission name without its
// extension.
TEST_F(PanelTest, AircraftCountShowsTheSummary) {
    ShowOnly(SampleMission());
    Find<QPushButton>("cmdCount")->click();
    ASSERT_EQ(env.prompts.Records().size(), 1);
    const PromptRecord& shown = env.prompts.Records().first();
    EXPECT_EQ(shown.title, "alpha");
    EXPECT_EQ(shown.icon, MsgIcon::Information);
    EXPECT_TRUE(shown.text.contains("Red Army")) << shown.text.toStdString();
}

// A mission the reader did not understand completely is told once, shown read-only with
// the line in the status bar, and no edit can light "Update".
TEST_F(PanelTest, IncompleteMissionIsShownReadOnly) {
    QStringList lines = SampleMission();
    const qsizetype way = lines.indexOf(QRegularExpression(".*_Way\\]"));
    ASSERT_GT(way, 0);
    lines.insert(way + 1, "  NORMFLY 81337.16 164880.47 1025.0 280.0065ShAP00 1 &0");
    ShowOnly(lines);
    ASSERT_TRUE(Shown().ReadFailed);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    const QString told = env.prompts.Records().first().text;
    EXPECT_TRUE(told.contains(QString("line %1").arg(way + 2))) << told.toStdString();
    EXPECT_TRUE(told.contains("280.0065ShAP00")) << told.toStdString();
    // The status bar shows the bad line without its leading spaces.
    EXPECT_EQ(Find<QLabel>("staBar_1")->text(),
              QString("Read-only: line %1: NORMFLY 81337.16 164880.47 1025.0 280.0065ShAP00 1 &0")
                  .arg(way + 2));
    for (const char* name :
         {"cboWeather", "txtWeather", "dtMission", "chkST", "chkWL", "flightPanel", "fraFlight"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    // Even a change made straight through the document leaves Update dim for a mission that failed
    // to read.
    ctx.document.SetHeader(MissionDocument::HeaderField::CloudType, "5");
    EXPECT_FALSE(UpdateLit());
}

// A control that is off shows the file's value, or nothing; never a value the file does not
// hold. A line not understood gives no value: "CloudHeight 1000.0 l" and
// "CloudHeight 1.5e3" showed 50, "CloudType 0 1" showed "Clear". A read-only mission's
// height beyond the up-down's range is not held to it.
TEST_F(PanelTest, OffControlsShowTheFilesValueOrNothing) {
    // Each case swaps one sample line for a form the reader does not take; only that control goes
    // off and shows nothing, while the others keep the sample's values: index 1, "1000", "12:30"
    // and unchecked.
    const struct {
        const char* from;
        const char* to;
        const char* control;
    } cases[] = {
        {"  CloudHeight 1000.0", "  CloudHeight 1000.0 l", "txtWeather"},
        {"  CloudHeight 1000.0", "  CloudHeight 1.5e3", "txtWeather"},
        {"  CloudType 1", "  CloudType 0 1", "cboWeather"},
        {"  CloudType 1", "  CloudType  5", "cboWeather"},
        {"  TIME 12.5", "  TIME 25", "dtMission"},
        {"  army 1", "  TimeConstant 1 2", "chkST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        QStringList lines = SampleMission();
        ASSERT_TRUE(lines.contains(c.from));
        lines.replace(lines.indexOf(c.from), c.to);
        ShowOnly(lines);
        EXPECT_FALSE(Find<QWidget>(c.control)->isEnabled());
        EXPECT_EQ(Find<QComboBox>("cboWeather")->currentIndex(),
                  QString(c.control) == "cboWeather" ? -1 : 1);
        EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(),
                  QString(c.control) == "txtWeather" ? "" : "1000");
        EXPECT_EQ(Find<QTimeEdit>("dtMission")->text().trimmed(),
                  QString(c.control) == "dtMission" ? "" : "12:30");
        EXPECT_EQ(Find<QCheckBox>("chkST")->checkState(),
                  QString(c.control) == "chkST" ? Qt::PartiallyChecked : Qt::Unchecked);
    }

    // A read failure elsewhere in the file leaves the header readable, so 3000 is shown unclamped
    // and CloudType 1 shows "Good".
    QStringList lines = SampleMission("12.5", "3000.0");
    lines.insert(lines.indexOf("  LANDING 1000.00 2000.00 0 0 &0"),
                 "  NORMFLY 81337.16 164880.47 1025.0 280.0065ShAP00 1 &0");
    ShowOnly(lines);
    ASSERT_TRUE(Shown().ReadFailed);
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "3000");
    EXPECT_EQ(Find<QComboBox>("cboWeather")->currentText(), "Good");

    // So is that of a mission nobody may write, and a value it lacks is shown as nothing.
    lines = SampleMission("12.5", "3000.0");
    // Without a CloudType line the combo shows no entry (index -1), while the height still shows
    // 3000.
    lines.removeAll("  CloudType 1");
    const QString path = WriteMission("alpha.mis", lines);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    ASSERT_EQ(Launch(), Result::Run);
    ASSERT_TRUE(Shown().WriteProtected);
    EXPECT_FALSE(Find<QWidget>("txtWeather")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "3000");
    EXPECT_EQ(Find<QComboBox>("cboWeather")->currentIndex(), -1);
}
}  // namespace
