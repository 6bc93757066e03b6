// What the user answers is what happens, on copies of the demo and corpus missions: every
// way out asks, Escape cancels once, "No" takes back copies and removals alike, showing
// writes nothing, a choice in multiple selection goes to every flight, a value put back by
// hand is no change, a number still being typed is taken by every way out (of the waypoint
// editor too), and a new stationary type keeps its country. Each case checks the lines on
// disk.
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableWidget>
#include <QTimeEdit>

#include "AnswersFixture.h"
#include "mainwindow/flights/FlightWidgets.h"
#include "platform/gui/WidgetPrompts.h"

namespace answers_edits_test {

using namespace flights;

const QString kLeaveQuestion = "Do you wish to save the changes to this mission?";
const QString kExitQuestion = "Would you like to save your updates before exiting?";

class AnswersEdits : public AnswersFixture {
protected:
    QStringList Wings() const {
        QStringList wings;
        for (const FlightRecord& f : Shown().Flights) wings << f.WingName;
        return wings;
    }
    int RowOf(const QString& baseName) {
        return static_cast<int>(Rows(Find<QListWidget>("lstMission")).indexOf(baseName));
    }
    const FlightPanelWidgets& Panel() { return Pane()->PanelWidgets(); }
};

// 1. The close box (Alt+F4 and the window manager's close reach the window so), "Exit"
// and File > Exit all ask while a mission has unsaved edits: Cancel keeps the program
// open, No ends it without saving, Yes saves and ends.
TEST_F(AnswersEdits, EveryWayOutAsksTheSaveQuestion) {
    const struct {
        const char* name;
        std::function<void(frmZEV&)> leave;
    } ways[] = {
        {"close box", [](frmZEV& w) { w.close(); }},
        {"Exit", [](frmZEV& w) { w.findChild<QPushButton*>("cmd_1")->click(); }},
        {"File > Exit", [](frmZEV& w) { w.findChild<QAction*>("mnuExit")->trigger(); }},
    };
    const struct {
        MsgAnswer answer;
        bool open, saved;
    } answers[] = {{MsgAnswer::Cancel, true, false},
                   {MsgAnswer::No, false, false},
                   {MsgAnswer::Yes, false, true}};
    const QString path = Copy(Demo("Smolensk_Intercept.mis"));
    const QStringList before = FileLines(path);
    QStringList saved = before;
    saved.insert(saved.indexOf("  CloudType 3"), "  WEAPONSCONSTANT 1");
    for (const auto& way : ways) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(way.name) + " " + std::to_string(int(a.answer)));
            Copy(Demo("Smolensk_Intercept.mis"));
            Start();
            Find<QCheckBox>("chkWL")->click();
            ASSERT_TRUE(UpdateLit());
            env.prompts.Clear();
            env.prompts.QueueAnswer(a.answer);
            way.leave(Window());
            EXPECT_EQ(env.prompts.Texts(), QStringList{kExitQuestion});
            EXPECT_EQ(Window().isVisible(), a.open);
            EXPECT_EQ(FileLines(path), a.saved ? saved : before);
        }
    }
    // Nothing edited: the window closes without a question.
    Copy(Demo("Smolensk_Intercept.mis"));
    Start();
    env.prompts.Clear();
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}

// 2. The release of the Escape that answered the question reaches the mission list: it
// picks nothing, so the question is asked once.
TEST_F(AnswersEdits, EscapeOnTheSaveQuestionCancelsOnce) {
    Copy(Demo("Kuban_Sweep.mis"));
    const QString normandy = Copy(Demo("Normandy_Escort.mis"));
    Start();
    Find<QCheckBox>("chkWL")->click();
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    KeyToRow(1);
    QKeyEvent escapeUp(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Find<QListWidget>("lstMission"), &escapeUp);
    EXPECT_EQ(env.prompts.Texts(), QStringList{kLeaveQuestion});
    EXPECT_EQ(ctx.document.CurMission(), 0);
    EXPECT_TRUE(UpdateLit());
    EXPECT_TRUE(Find<QCheckBox>("chkWL")->isChecked());

    // The program's message box takes Escape as Cancel.
    WidgetPrompts real;
    real.SetParent(&Window());
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(real.MsgBox(kLeaveQuestion, MsgButtons::YesNoCancel, MsgIcon::Question, "ZEV"),
              MsgAnswer::Cancel);
}

// 3. Smolensk_Intercept: the Bf 109 removed and the I-16 duplicated, then another mission
// picked. No takes both back (the Bf 109 is there again, no copy); a later edit of the
// Ju 87 writes only its own line. Yes writes both; Cancel keeps them on screen.
TEST_F(AnswersEdits, CopiesAndRemovalsAreTakenBackTogether) {
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Cancel}) {
        SCOPED_TRACE(int(answer));
        Copy(Demo("Kuban_Sweep.mis"));
        const QString path = Copy(Demo("Smolensk_Intercept.mis"));
        const QStringList before = FileLines(path);
        Start();
        ClickRow(1);
        ASSERT_EQ(Shown().BaseName, "Smolensk_Intercept");
        SelectFlights({"g0110"});
        env.prompts.QueueAnswer(MsgAnswer::Yes);
        PopUp(kRemove);
        SelectFlights({"r0100"});
        EXPECT_EQ(WhileModal([this] { PopUp(kDuplicate); },
                             [](QWidget& dialog) { Click(dialog, "cmd_1"); }),
                  "frmWPEdit");
        ASSERT_EQ(Wings(), (QStringList{"r0100", "g0100", "r0101"}));
        EXPECT_TRUE(UpdateLit());

        env.prompts.Clear();
        env.prompts.QueueAnswer(answer);
        ClickRow(0);
        EXPECT_EQ(env.prompts.Texts(), QStringList{kLeaveQuestion});
        if (answer == MsgAnswer::Cancel) {
            EXPECT_EQ(Shown().BaseName, "Smolensk_Intercept");
            EXPECT_EQ(Wings(), (QStringList{"r0100", "g0100", "r0101"}));
            EXPECT_TRUE(UpdateLit());
            EXPECT_EQ(FileLines(path), before);
            continue;
        }
        if (answer == MsgAnswer::Yes) {
            const MissionRecord saved = ReadMissionFile(env.log, path);
            QStringList wings;
            for (const FlightRecord& f : saved.Flights) wings << f.WingName;
            EXPECT_EQ(wings, (QStringList{"r0100", "g0100", "r0101"}));
            EXPECT_FALSE(FileLines(path).contains("[g0110]"));
            continue;
        }
        EXPECT_EQ(FileLines(path), before);
        ClickRow(1);
        EXPECT_EQ(Wings(), (QStringList{"r0100", "g0100", "g0110"}));
        EXPECT_FALSE(UpdateLit());
        EXPECT_EQ(Built(), before);
        SelectFlights({"g0100"});
        TypeInto(Panel().txtFuel, "80");
        Update();
        EXPECT_EQ(FileLines(path), Replaced(before, "g0100", "Fuel 100", "Fuel 80"));
    }
}

// 3. demo_sample (corpus): a copy of the TB-3 dropped by No is not written by the next
// save of another edit.
TEST_F(AnswersEdits, ACopyDroppedByNoStaysOutOfTheNextSave) {
    const QString sample = Corpus("demo_sample.mis");
    if (sample.isEmpty()) GTEST_SKIP() << "no corpus of real missions beside the checkout";
    const QString path = Copy(sample);
    Copy(Demo("Kuban_Sweep.mis"));
    const QStringList before = FileLines(path);
    Start();
    const int row = RowOf("demo_sample"), other = 1 - row;
    ClickRow(row);
    const qsizetype flights = Shown().Flights.size();
    SelectFlights({"r0113"});
    WhileModal([this] { PopUp(kDuplicate); }, [](QWidget& dialog) { Click(dialog, "cmd_1"); });
    ASSERT_EQ(Shown().Flights.size(), flights + 1);
    env.prompts.QueueAnswer(MsgAnswer::No);
    ClickRow(other);
    ClickRow(row);
    EXPECT_EQ(Shown().Flights.size(), flights);
    EXPECT_FALSE(UpdateLit());
    ChooseItem(Find<QComboBox>("cboWeather"), 5);
    Update();
    EXPECT_EQ(FileLines(path), Replaced(before, "MAIN", "CloudType 3", "CloudType 5"));
}

// 4. Kuban_Sweep: the Fw-190 (delay 5) shown, then the Bf-109 (none): its fuel edit writes
// only the fuel; after every flight was shown, a weather edit writes only its line.
TEST_F(AnswersEdits, ShowingFlightsWritesNothingIntoThem) {
    const QString path = Copy(Demo("Kuban_Sweep.mis"));
    const QStringList before = FileLines(path);
    Start();
    SelectFlights({"I_JG5410"});
    EXPECT_EQ(Panel().txtDStart->text(), "5");
    SelectFlights({"4_JG5200"});
    EXPECT_EQ(Panel().txtDStart->text(), "0");
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(Built(), before);
    TypeInto(Panel().txtFuel, "90");
    EXPECT_TRUE(UpdateLit());
    Update();
    const QStringList fuel = Replaced(before, "4_JG5200", "Fuel 100", "Fuel 90");
    EXPECT_EQ(FileLines(path), fuel);

    for (int pass = 0; pass < 2; ++pass)
        for (int f = 0; f < Shown().Flights.size(); ++f) ClickFlight(f);
    EXPECT_FALSE(UpdateLit());
    ChooseItem(Find<QComboBox>("cboWeather"), 3);
    Update();
    EXPECT_EQ(FileLines(path), Replaced(fuel, "MAIN", "CloudType 1", "CloudType 3"));
}

// 5. Multiple selection: the value shown, chosen, goes to every selected flight.
TEST_F(AnswersEdits, AChoiceInMultipleSelectionReachesEveryFlightEvenWhenShown) {
    const QString path = Copy(Demo("Kuban_Sweep.mis"));
    Start();
    // The panel shows the flight clicked first: the Fw-190's 2 planes, the Yak has 4.
    SelectFlights({"I_JG5410", "1GvIAP00"});
    ASSERT_EQ(Panel().cboPlanes->currentText(), "2");
    ChooseItem(Panel().cboPlanes, 1);
    EXPECT_TRUE(UpdateLit());
    SelectFlights({"I_JG5410", "4_JG5200"});  // Custom and skill 3: "Custom" shows
    ASSERT_EQ(Panel().cboSkill->currentIndex(), 4);
    ChooseItem(Panel().cboSkill, 4);
    Update();

    const MissionRecord saved = ReadMissionFile(env.log, path);
    ASSERT_EQ(saved.Flights.size(), 4);
    EXPECT_EQ(saved.Flights[0].Planes, "2");
    EXPECT_EQ(saved.Flights[0].Skill, "2");
    EXPECT_EQ(saved.Flights[2].Skill, "Custom");
    EXPECT_EQ(saved.Flights[2].Slots[0].Skill, "3");
    EXPECT_EQ(saved.Flights[2].Slots[1].Skill, "3");
    EXPECT_EQ(saved.Flights[3].Planes, "2");
    EXPECT_EQ(saved.Flights[3].Slots[0].Skill, "3");  // the Fw-190 keeps its own
    EXPECT_EQ(saved.Flights[3].Slots[1].Skill, "1");
    EXPECT_EQ(saved.Player, "1GvIAP00");
}

// 6. Normandy: the Spitfires' skill Veteran -> Custom -> Veteran is no change at all.
TEST_F(AnswersEdits, AValuePutBackByHandLeavesTheRecordAsItWas) {
    const QString path = Copy(Demo("Normandy_Escort.mis"));
    Start();
    SelectFlights({"RAF_No019SQN00"});
    const int spitfires = FlightNamed("RAF_No019SQN00");
    const FlightRecord before = Shown().Flights[spitfires];
    ChooseItem(Panel().cboSkill, 4);
    EXPECT_TRUE(UpdateLit());
    ChooseItem(Panel().cboSkill, 2);
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(Shown().Flights[spitfires], before);
    EXPECT_EQ(Built(), FileLines(path));
}

// 6. Smolensk_Intercept (TIME 6.25), and a mission at TIME 12.000002: the hour stepped
// with the arrow keys and back is no change, to the minute shown; a new time is written
// as the game writes it, without a leading zero.
TEST_F(AnswersEdits, ATimePutBackIsNoChange) {
    const struct {
        const char* time;
        QList<Qt::Key> keys;
        const char* saved;  // the TIME line's value after Update; "" when Update stays dark
    } rows[] = {
        {"6.25", {Qt::Key_Up, Qt::Key_Down}, ""},
        {"6.25", {Qt::Key_Up, Qt::Key_Up}, "8.25"},
        {"12.000002", {Qt::Key_Up, Qt::Key_Down}, ""},
        {"12.000002", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "9.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.time) + " " + row.saved);
        const QByteArray demo = ReadBytes(Demo("Smolensk_Intercept.mis"));
        const QString path =
            env.WriteFile("missions/Smolensk_Intercept.mis",
                          QByteArray(demo).replace("TIME 6.25", QByteArray("TIME ") + row.time));
        const QStringList before = FileLines(path);
        Start();
        auto* picker = Find<QTimeEdit>("dtMission");
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(6, picker->height() / 2));
        for (const Qt::Key key : row.keys) QTest::keyClick(picker, key);
        QTest::keyClick(picker, Qt::Key_Tab);
        const QStringList expected = *row.saved
                                         ? Replaced(before, "MAIN", QString("TIME ") + row.time,
                                                    QString("TIME ") + row.saved)
                                         : before;
        EXPECT_EQ(UpdateLit(), *row.saved != 0);
        EXPECT_EQ(Built(), expected);
        if (*row.saved) Update();
        EXPECT_EQ(FileLines(path), expected);
    }
}

// 6. Kuban_Sweep's Bf-109 has no StartTime line: Delay Start 5, then 0, is no change; a
// later edit of its fuel writes only the fuel.
TEST_F(AnswersEdits, ADelayedStartPutBackToZeroAddsNoLine) {
    const QString path = Copy(Demo("Kuban_Sweep.mis"));
    const QStringList before = FileLines(path);
    Start();
    SelectFlights({"4_JG5200"});
    TypeInto(Panel().txtDStart, "5");
    EXPECT_TRUE(UpdateLit());
    TypeInto(Panel().txtDStart, "0");
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(Built(), before);
    TypeInto(Panel().txtFuel, "90");
    Update();
    EXPECT_EQ(FileLines(path), Replaced(before, "4_JG5200", "Fuel 100", "Fuel 90"));
}

// 7. Kuban_Sweep: Fuel Load 50, or Cloud Height 800, typed without Tab or Return, then a
// way out. Each takes the number first, as if the user had finished typing: the save
// question follows and Yes writes it. A number refused shows its message and the way out
// stops: nothing else is asked and the file stays as it was.
TEST_F(AnswersEdits, EveryWayOutTakesTheNumberStillBeingTyped) {
    const struct {
        const char* name;
        std::function<void()> leave;
        QString question;
        bool ends;  // the window closes once the question is answered Yes
    } ways[] = {
        {"close box", [this] { Window().close(); }, kExitQuestion, true},
        {"Exit", [this] { Find<QPushButton>("cmd_1")->click(); }, kExitQuestion, true},
        {"File > Exit", [this] { Trigger("mnuExit"); }, kExitQuestion, true},
        {"Directory",
         [this] {
             dialogs.QueuePath(env.MakeFolder("other"));
             Find<QPushButton>("cmd_0")->click();
         },
         kLeaveQuestion, false},
        {"Copy From",
         [this] {
             dialogs.QueuePaths({env.WriteFile("elsewhere/extra.mis", "[MAIN]\r\n")});
             Trigger("mnuTools_3");
         },
         kLeaveQuestion, false},
    };
    const QString path = Copy(Demo("Kuban_Sweep.mis"));
    const QStringList before = FileLines(path);
    const struct {
        const char* typed;
        bool fuel;  // typed into Fuel Load, else into Cloud Height
        QStringList saved;
        QString refusal;  // "" when the number is taken
    } values[] = {
        {"50", true, Replaced(before, "1GvIAP00", "Fuel 100", "Fuel 50"), ""},
        {"800", false, Replaced(before, "MAIN", "CloudHeight 1500.0", "CloudHeight 800.0"), ""},
        {"abc", true, before,
         "Fuel Load: \"abc\" is refused. Enter a number from 0 to 100 percent."},
        {"3000", false, before,
         "Cloud Height: \"3000\" is refused. Enter a number from 50 to 2500 meters."},
    };
    for (const auto& way : ways) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(way.name) + " " + v.typed);
            Copy(Demo("Kuban_Sweep.mis"));
            Start();
            SelectFlights({"1GvIAP00"});
            TypeInto(v.fuel ? Panel().txtFuel : Find<QLineEdit>("txtWeather"), v.typed, false);
            ASSERT_FALSE(UpdateLit());
            env.prompts.Clear();
            env.prompts.QueueAnswer(MsgAnswer::Yes);
            way.leave();
            EXPECT_EQ(env.prompts.Texts(),
                      QStringList{v.refusal.isEmpty() ? way.question : v.refusal});
            EXPECT_EQ(FileLines(path), v.saved);
            EXPECT_EQ(Window().isVisible(), !v.refusal.isEmpty() || !way.ends);
            if (!v.refusal.isEmpty()) {
                EXPECT_EQ(ctx.MissionFolder, missionFolder);
                EXPECT_FALSE(QFileInfo::exists(env.Path("missions/extra.mis")));
                EXPECT_FALSE(UpdateLit());
            }
            // A refused number keeps the dialog shut: its queued answer is not the next way's.
            while (dialogs.PendingAnswers() > 0) dialogs.FolderDialog({}, false, {});
            Window().close();
            QDir(env.Path("other")).removeRecursively();
            QFile::remove(env.Path("missions/extra.mis"));
            env.settings.Save("LastDirPath", missionFolder);
        }
    }
}

// Kuban_Sweep: Edit Waypoints, an altitude typed into the grid without Return, then a way
// out of the editor. The close box and File > Exit take it as Return would, and Update
// writes it; a refused one shows its message and the editor stays open. Escape in the cell
// drops what was typed and closes nothing.
TEST_F(AnswersEdits, EveryWayOutOfTheWaypointEditorTakesTheCellStillBeingTyped) {
    const QString path = Copy(Demo("Kuban_Sweep.mis"));
    const QStringList before = FileLines(path);
    const QString from = "NORMFLY 47800.00 66300.00 1500.00 380.00 &0";
    const struct {
        const char* name;
        std::function<void(QWidget& editor, QLineEdit* cell)> leave;
    } ways[] = {
        {"close box", [](QWidget& editor, QLineEdit*) { editor.close(); }},
        {"File > Exit",
         [](QWidget& editor, QLineEdit*) { editor.findChild<QAction*>("mnuMain1")->trigger(); }},
        {"Escape", [](QWidget&, QLineEdit* cell) { QTest::keyClick(cell, Qt::Key_Escape); }},
    };
    const struct {
        const char* typed;
        QStringList saved;
        QString refusal;  // "" when the altitude is taken
    } values[] = {
        {"2500",
         Replaced(before, "1GvIAP00_Way", from, "NORMFLY 47800.00 66300.00 2500.0 380.00 &0"), ""},
        {"99999", before, "Altitude: \"99999\" is refused. Enter a number from 0 to 30000 meters."},
    };
    for (const auto& way : ways) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(way.name) + " " + v.typed);
            const bool escape = std::string(way.name) == "Escape";
            Copy(Demo("Kuban_Sweep.mis"));
            Start();
            SelectFlights({"1GvIAP00"});
            env.prompts.Clear();
            bool open = false;
            WhileModal([this] { PopUp(kEditWaypoints); },
                       [&](QWidget& editor) {
                           auto* grid = editor.findChild<QTableWidget*>("grd");
                           // Row 2 of the grid is the first NORMFLY point; column 3 its altitude.
                           const QPoint cell = grid->visualItemRect(grid->item(1, 2)).center();
                           QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
                           QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
                           auto* box = grid->viewport()->findChild<QLineEdit*>();
                           ASSERT_NE(box, nullptr);
                           box->selectAll();
                           QTest::keyClicks(box, v.typed);
                           way.leave(editor, box);
                           QCoreApplication::processEvents();
                           open = editor.isVisible();
                           if (open) editor.close();
                       });
            EXPECT_EQ(open, escape || !v.refusal.isEmpty());
            EXPECT_EQ(env.prompts.Texts(),
                      escape || v.refusal.isEmpty() ? QStringList() : QStringList{v.refusal});
            EXPECT_EQ(UpdateLit(), !escape && v.refusal.isEmpty());
            if (UpdateLit()) Update();
            EXPECT_EQ(FileLines(path), escape ? before : v.saved);
            Window().close();
        }
    }
}

// 8. Normandy_Escort: Modify Stationary Aircraft, the P-51D-20NA, Change, P-51D-5NT,
// Apply, Apply, Update: the line gets the new type and keeps its country as written,
// "us" (USAAF), or none at all, as hundreds of parked aircraft in campaign missions have.
TEST_F(AnswersEdits, ANewStationaryTypeKeepsTheCountryAsWritten) {
    const QString line = "1_Static vehicles.planes.Plane$%1 1 112500.00 48050.00 90.00 0.0%2";
    const struct {
        const char* country;  // the fields after the 0.0, as written
        const char* preselected;
    } rows[] = {{" us 1 1.0 null", "USAAF"}, {"", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.country);
        const QByteArray demo = ReadBytes(Demo("Normandy_Escort.mis"));
        const QString path = env.WriteFile(
            "missions/Normandy_Escort.mis",
            QByteArray(demo).replace(line.arg("P_51D20NA", " us 1 1.0 null").toLatin1(),
                                     line.arg("P_51D20NA", row.country).toLatin1()));
        const QStringList before = FileLines(path);
        Start();
        QString preselected;
        const QString seen =
            WhileModal([this] { Find<QPushButton>("cmdModSA")->click(); },
                       [&preselected](QWidget& editor) {
                           auto* rows = editor.findChild<QTreeWidget*>("lstStatic");
                           const QList<QTreeWidgetItem*> p51 =
                               rows->findItems("P-51D-20NA 1944", Qt::MatchExactly);
                           ASSERT_EQ(p51.size(), 1);
                           QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                             rows->visualItemRect(p51[0]).center());
                           QTimer::singleShot(0, [&preselected] {
                               QWidget* chooser = QApplication::activeModalWidget();
                               ASSERT_EQ(chooser->objectName(), "frmChgAC");
                               const QList<QTreeWidgetItem*> node =
                                   chooser->findChild<QTreeWidget*>("tview")->selectedItems();
                               preselected = node.isEmpty() ? QString() : node[0]->text(0);
                               auto* planes = chooser->findChild<QListWidget*>("lstPlanes");
                               const QList<QListWidgetItem*> p51d5 =
                                   planes->findItems("P-51D-5NT 1944", Qt::MatchStartsWith);
                               ASSERT_EQ(p51d5.size(), 1);
                               planes->scrollToItem(p51d5[0]);
                               QTest::mouseClick(planes->viewport(), Qt::LeftButton, {},
                                                 planes->visualItemRect(p51d5[0]).center());
                               Click(*chooser, "cmd_0");
                           });
                           Click(editor, "cmd_1");
                           Click(editor, "cmd_2");
                       });
        EXPECT_EQ(seen, "frmStatic");
        EXPECT_EQ(preselected, row.preselected);
        ASSERT_TRUE(UpdateLit());
        Update();
        EXPECT_EQ(FileLines(path),
                  Replaced(before, "NStationary", line.arg("P_51D20NA", row.country),
                           line.arg("P_51D5NT", row.country)));
    }
}

}  // namespace answers_edits_test
