// What the window's controls allow, on copies of the demo and corpus missions and small
// missions of our own: typed numbers are taken as typed or refused with their range, the
// weapons-and-time lock holds, a control is on only where its edit can be saved, home
// bases moved back are no change, an empty folder clears every panel, the help page says
// what every way out does, and a file this user may not write is shown read-only as it is.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <cerrno>

#include "AnswersFixture.h"
#include "WriteAccessKit.h"
#include "mainwindow/flights/FlightWidgets.h"
#include "widgets/ArrowUpDown.h"
#include "widgets/UpDown.h"

namespace answers_controls_test {

using namespace flights;

class AnswersControls : public AnswersFixture {
protected:
    const FlightPanelWidgets& Panel() { return Pane()->PanelWidgets(); }
    bool On(const char* name) { return Find<QWidget>(name)->isEnabled(); }
};

// 7. "2.5" typed as a delay and "1e999" typed into an altitude cell are refused with their
// range; nothing typed becomes another number.
TEST_F(AnswersControls, TypedNumbersAreTakenAsTypedOrRefusedWithTheRange) {
    const QString path = Copy(Demo("Kuban_Sweep.mis"));
    const QStringList before = FileLines(path);
    Start();
    SelectFlights({"1GvIAP00"});
    TypeInto(Panel().txtDStart, "2.5");
    EXPECT_EQ(Panel().txtDStart->text(), "0");
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Delay Start: \"2.5\" is refused. Enter whole minutes from 0 to 120."});
    EXPECT_FALSE(UpdateLit());

    env.prompts.Clear();
    const QString seen =
        WhileModal([this] { PopUp(kEditWaypoints); },
                   [](QWidget& editor) {
                       auto* grid = editor.findChild<QTableWidget*>("grd");
                       ASSERT_NE(grid, nullptr);
                       // Row 2 of the grid is the first NORMFLY point; column 3 its altitude.
                       QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                         grid->visualItemRect(grid->item(1, 2)).center());
                       QTest::keyClick(grid->viewport(), Qt::Key_F2);
                       auto* cell = grid->viewport()->findChild<QLineEdit*>();
                       ASSERT_NE(cell, nullptr);
                       cell->selectAll();
                       QTest::keyClicks(cell, "1e999");
                       EXPECT_EQ(cell->text(), "1e999");  // every key typed stays
                       QTest::keyClick(cell, Qt::Key_Return);
                       QCoreApplication::processEvents();
                       EXPECT_EQ(grid->item(1, 2)->text(), "1500");
                       editor.close();
                   });
    EXPECT_EQ(seen, "frmWP");
    EXPECT_EQ(
        env.prompts.Texts(),
        QStringList{"Altitude: \"1e999\" is refused. Enter a number from 0 to 30000 meters."});
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(Built(), before);
}

// 8. The lock of the preferences takes effect at Apply and on every showing after it,
// and at the start when it is stored.
TEST_F(AnswersControls, TheWeaponsAndTimeLockHoldsOnEveryShowing) {
    Copy(Demo("Kuban_Sweep.mis"));
    Copy(Demo("Normandy_Escort.mis"));
    Start();
    const char* locked[] = {"cboWeap", "dtMission", "txtDStart", "udDStart"};
    for (const char* name : locked) EXPECT_TRUE(On(name)) << name;
    WhileModal([this] { Trigger("mnuTools_5"); },
               [](QWidget& prefs) {
                   prefs.findChild<QCheckBox*>("chkLock")->click();
                   Click(prefs, "cmd_1");
               });
    ASSERT_TRUE(ctx.LockWeaponsTime);
    const auto expectLocked = [&](const char* where) {
        for (const char* name : locked) EXPECT_FALSE(On(name)) << name << " " << where;
        EXPECT_TRUE(On("txtFuel")) << where;
    };
    expectLocked("after Apply");
    SelectFlights({"I_JG5410"});
    expectLocked("another flight");
    SelectFlights({"4_JG5200", "I_JG5410"});
    expectLocked("multiple selection");
    ClickRow(1);
    expectLocked("another mission");

    Launch();
    Window().show();
    expectLocked("a new start");
}

// 9. A mission without [MAIN]: the player box is off and says why; a fuel edit saves.
TEST_F(AnswersControls, WithoutMainThePlayerBoxIsOffAndOtherEditsSave) {
    const QString path = WriteMission(
        "nomain.mis", {"[Wing]", "  r0100", "[r0100]", "  Planes 2", "  Skill 1",
                       "  Class air.I_16TYPE24", "  Fuel 100", "  weapons default", "[r0100_Way]",
                       "  TAKEOFF 1000.00 2000.00 0 0 &0", "  LANDING 1000.00 2000.00 0 0 &0"});
    const QStringList before = FileLines(path);
    Start();
    auto* player = Find<QCheckBox>("chkPlayer_0");
    EXPECT_FALSE(player->isEnabled());
    EXPECT_EQ(player->toolTip(), "The mission has no [MAIN] section to hold this value.");
    EXPECT_TRUE(Pane()->Frame(0).cboAPSkin->isEnabled());
    for (const char* name : {"cboWeather", "txtWeather", "dtMission", "chkST", "chkWL"})
        EXPECT_FALSE(On(name)) << name;
    ctx.document.SetPlayer("r0100", "0");  // refused where it is made
    EXPECT_FALSE(UpdateLit());

    TypeInto(Panel().txtFuel, "80");
    Update();
    EXPECT_TRUE(env.prompts.Texts().isEmpty()) << env.prompts.Texts().join('|').toStdString();
    EXPECT_EQ(FileLines(path), Replaced(before, "r0100", "Fuel 100", "Fuel 80"));
}

// 11. A [MAIN] line the reader did not understand: its control is off and names the line;
// the line stays as it is and other edits save.
TEST_F(AnswersControls, AValueWhoseLineIsNotUnderstoodCannotBeEdited) {
    const struct {
        const char* line;
        QStringList mission;
        QList<const char*> off;
    } cases[] = {
        {"CloudType 0 1", SampleMission("12.5", "1000.0", "0 1"), {"cboWeather"}},
        {"CloudType  5", SampleMission("12.5", "1000.0", " 5"), {"cboWeather"}},
        {"CloudHeight 1000.0 l", SampleMission("12.5", "1000.0 l"), {"txtWeather", "udClouds"}},
        {"TIME 12.0 x", SampleMission("12.0 x"), {"dtMission"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString path = WriteMission("odd.mis", c.mission);
        const QStringList before = FileLines(path);
        Start();
        for (const char* name : c.off) {
            EXPECT_FALSE(On(name)) << name;
            EXPECT_TRUE(Find<QWidget>(name)->toolTip().contains(c.line)) << name;
        }
        EXPECT_TRUE(On("chkST"));
        TypeInto(Panel().txtFuel, "70");
        Update();
        EXPECT_EQ(FileLines(path), Replaced(before, "r0100", "Fuel 100", "Fuel 70"));
        Window().close();
    }
}

// 10. Capturing_RedBlueGreen_DF (corpus), base 2: an aircraft moved in and out again is
// no change: "Update" stays dark and the base's list keeps its order.
TEST_F(AnswersControls, AHomeBaseAircraftMovedInAndOutIsNoChange) {
    const QString source = Corpus("Capturing_RedBlueGreen_DF.mis");
    if (source.isEmpty()) GTEST_SKIP() << "no corpus of real missions beside the checkout";
    const QString path = Copy(source);
    Start();
    const QString seen = WhileModal(
        [this] { Trigger("mnuMissionPop_2"); },
        [](QWidget& bases) {
            auto* step = bases.findChild<ArrowUpDown*>("upd");
            for (int i = 0; i < 2; ++i) QTest::mouseClick(step->UpButton(), Qt::LeftButton);
            const auto move = [&bases](int from, const QString& text) {
                auto* list = bases.findChild<QTreeWidget*>(from == 0 ? "lstAC_0" : "lstAC_1");
                const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
                ASSERT_FALSE(found.isEmpty()) << text.toStdString();
                list->clearSelection();
                found.first()->setSelected(true);
                Click(bases, from == 0 ? "cmd1_0" : "cmd1_1");
            };
            move(1, "A-1H Skyraider 1962");
            move(0, "A-1H Skyraider 1962");
            Click(bases, "cmd_0");
        });
    EXPECT_EQ(seen, "frmDogFight");
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(Built(), FileLines(path));
}

// 12. "Directory" to a folder without missions leaves every panel empty.
TEST_F(AnswersControls, AnEmptyFolderClearsEveryPanel) {
    Copy(Demo("Kuban_Sweep.mis"));
    Start();
    dialogs.QueuePath(env.MakeFolder("empty"));
    Window().DirectoryCommand();
    EXPECT_EQ(Find<QGroupBox>("fraMission")->title(), "Mission Map:");
    EXPECT_EQ(Find<QComboBox>("cboWeather")->currentIndex(), -1);
    EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), "");
    EXPECT_EQ(Find<QTimeEdit>("dtMission")->time(), QTime(0, 0));
    EXPECT_FALSE(Find<QCheckBox>("chkST")->isChecked());
    EXPECT_FALSE(Find<QLabel>("imgSnd")->isVisible());
    EXPECT_EQ(Find<QListWidget>("lstMission")->count(), 0);
    EXPECT_EQ(Pane()->ListWidgets().lstPlanes->topLevelItemCount(), 0);
    EXPECT_EQ(Panel().cboPlanes->currentIndex(), -1);
    EXPECT_EQ(Panel().txtFuel->text(), "");
    EXPECT_EQ(Panel().txtDStart->text(), "");
    EXPECT_EQ(Find<QLabel>("staBar_2")->text(), "");
    EXPECT_FALSE(UpdateLit());
}

// 13. The help page tells what every way out does.
TEST_F(AnswersControls, TheHelpPageSaysWhatEveryWayOutDoes) {
    QFile page(QStringLiteral(ZEV_SOURCE_DIR "/src/resources/help/index.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll()).simplified();
    EXPECT_FALSE(text.contains("without asking"));
    for (const char* way : {"<b>Exit</b>", "<b>File &gt; Exit</b>", "close box", "logging out"})
        EXPECT_TRUE(text.contains(way)) << way;
}

// 14. A mission file this user may not write, TEST.mis of the corpus (LF line ends only) or
// a demo mission, is shown as it is on disk: read with its LF line ends, nothing repaired
// or backed up, shown read-only with the reason in the status bar. Without any write bit
// it is so for root too; another owner and a read-only mount are the system's answer.
TEST_F(AnswersControls, AWriteProtectedMissionIsShownReadOnlyAndLeftAlone) {
    for (const QString& source : {Corpus("TEST.mis"), Demo("Kuban_Sweep.mis")}) {
        if (source.isEmpty()) continue;  // no corpus beside the checkout
        for (const Protection& p : kProtections) {
            SCOPED_TRACE(source.toStdString() + ", " + p.what);
            const QString path = Copy(source);
            DeniedWrites denied;
            ASSERT_TRUE(Protect(path, p, denied));
            Start();
            EXPECT_EQ(ReadBytes(path), ReadBytes(source));
            EXPECT_EQ(Shown().FileLines, FileLines(source));
            EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));
            EXPECT_EQ(Find<QLabel>("staBar_1")->text(),
                      QString("Read-only: the mission file may not be written (") + p.reason + ")");
            for (const char* name : {"chkST", "cboWeather", "txtWeather"})
                EXPECT_FALSE(On(name)) << name;
            EXPECT_FALSE(Panel().txtFuel->isEnabled());
            EXPECT_FALSE(UpdateLit());
            EXPECT_TRUE(env.prompts.Records().isEmpty());
            Window().close();
            Unprotect(path);
            QFile::remove(path);
        }
    }
}

}  // namespace answers_controls_test
