// Flight commands and panel edits driven through the whole main window on copies of
// real missions, down to the bytes "Update" writes: only what the user touched changes,
// and every player, route target and load-out in the file names something that exists.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "FlightsFixture.h"
#include "InputKit.h"
#include "WindowFixture.h"
#include "mission/LinePatterns.h"
#include "mission/MissionBuilder.h"
#include "platform/CodePage.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"
#include "services/reference/AircraftTable.h"
#include "widgets/UpDown.h"

namespace {
// Decodes the bytes with DecodeAnsi and splits them on '\n', dropping a trailing '\r' from each
// line. The empty last piece left by a final newline is removed, so "a\r\nb\r\n" gives ["a", "b"].
QStringList Lines(const QByteArray& bytes) {
    QStringList lines = DecodeAnsi(bytes).split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The lines only in before ("-") and only in after ("+"), trimmed, in file order.
QStringList Changes(const QStringList& before, const QStringList& after) {
    // common[i][j] holds the length of the longest common run of lines between before[i..] and
    // after[j..], filled from the end backwards. The walk then skips lines that are equal. At a
    // mismatch it emits "+" when skipping after[j] keeps at least as long a common run. For a
    // replaced line, ["a","x","b"] against ["a","y","b"] gives ["+y","-x"]. The table takes n*m
    // ints.
    const qsizetype n = before.size(), m = after.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1
                                                 : std::max(common[i + 1][j], common[i][j + 1]);
    QStringList out;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && before[i] == after[j]) {
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            out << "+" + after[j++].trimmed();
        } else {
            out << "-" + before[i++].trimmed();
        }
    }
    return out;
}

// Every line whose trimmed text is from becomes to, indentation kept; a null to removes
// it. Returns how many lines matched.
int SetLine(QStringList& lines, const QString& from, const QString& to) {
    int count = 0;
    // Walks backwards, so removeAt never shifts a line that has not been visited yet. replace
    // swaps only the matched text, which keeps the indentation.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (TrimBlanks(lines[i]) != from) continue;
        ++count;
        if (to.isNull())
            lines.removeAt(i);
        else
            lines[i].replace(from, to);
    }
    return count;
}

// Replaces the text in every line; returns how many lines held it.
int Replace(QStringList& lines, const QString& from, const QString& to) {
    // Matches anywhere in the line and counts lines, not occurrences.
    int count = 0;
    for (QString& line : lines)
        if (line.contains(from)) {
            line.replace(from, to);
            ++count;
        }
    return count;
}

// Drops a flight's line in the wing list and its two sections.
void DropFlight(QStringList& lines, const QString& wing) {
    // Removes the wing-list line first. Then, for each of the two section headers, it deletes from
    // the header up to the next line starting with '['. The ASSERT returns early from this
    // function if a header is missing.
    SetLine(lines, wing, QString());
    for (const QString& header : {"[" + wing + "]", "[" + wing + "_Way]"}) {
        const qsizetype first = lines.indexOf(header);
        ASSERT_GE(first, 0) << header.toStdString();
        qsizetype end = first + 1;
        while (end < lines.size() && !lines[end].startsWith('[')) ++end;
        lines.remove(first, end - first);
    }
}

// An aircraft missing from the tables lists nothing. Entries are "text,code", and only the code
// field is compared, ignoring case.
bool ListsLoadOut(const ReferenceTables& tables, const QString& aircraft, const QString& code) {
    const int k = FindAircraftIndex(tables, aircraft);
    if (k < 0) return false;
    for (const QString& entry : tables.AircraftTable[k].Weapons)
        if (entry.section(',', 1, 1).compare(code, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// What in the mission names something that is not there: the player, a route target
// that is neither a flight nor an object of the file, a load-out the aircraft lacks.
QStringList Dangling(const MissionRecord& m, const ReferenceTables& tables) {
    // objects holds the first word of every file line, so any word that starts a line counts as an
    // existing object.
    QStringList wings, objects, bad;
    for (const FlightRecord& f : m.Flights) wings << f.WingName;
    for (const QString& line : m.FileLines) objects << FirstWord(TrimBlanks(line)).toString();
    if (!m.Player.isEmpty() && !wings.contains(m.Player)) bad << "player " + m.Player;
    for (const FlightRecord& f : m.Flights) {
        for (const WaypointRecord& point : f.Waypoints) {
            const QStringList tokens = TrimBlanks(point.RawLine).toString().split(' ');
            // Route-point tokens from index 5 on are read as targets. Empty, numeric and
            // '&'-prefixed tokens are skipped.
            for (qsizetype t = 5; t < tokens.size(); ++t) {
                const QString& token = tokens[t];
                if (token.isEmpty() || IsNumeric(token) || token.startsWith('&')) continue;
                if (!wings.contains(token) && !objects.contains(token))
                    bad << f.WingName + " aims at " + token;
            }
        }
        // An empty Weapons value is not checked against the tables.
        if (!f.Weapons.isEmpty() && !ListsLoadOut(tables, f.AircraftClass, f.Weapons))
            bad << f.WingName + " carries " + f.Weapons;
    }
    return bad;
}

// Fixture for the whole window. Open must run first in each test, because it sets path, untouched
// and pane.
class FlightRefsWindow : public WindowTest {
protected:
    // Copies the mission into the mission folder and shows it in the window; untouched
    // is what saving it unchanged writes.
    void Open(const QString& source) {
        // untouched is built from the mission as read, before the window launches. A save without
        // edits must reproduce it, which one test checks directly.
        path = env.WriteFile("missions/" + QFileInfo(source).fileName(), ReadBytes(source));
        QStringList built;
        ASSERT_TRUE(BuildMissionFile(built, ReadBack(), env.log));
        untouched = built;
        ASSERT_EQ(Launch(), frmZEV::StartResult::Run);
        Window().show();
        pane = Find<FlightsPane>("flights");
        // The fixtures must start with no dangling names, so that any found after a save come from
        // the edit under test.
        ASSERT_TRUE(Dangling(Shown(), ctx.tables).isEmpty())
            << Dangling(Shown(), ctx.tables).join('|').toStdString();
    }
    MissionRecord ReadBack() { return ReadMissionFile(env.log, path); }
    const MissionRecord& Shown() const { return *ctx.document.Current(); }
    int FlightNamed(const QString& wing) const {
        for (int i = 0; i < Shown().Flights.size(); ++i)
            if (Shown().Flights[i].WingName == wing) return i;
        return -1;
    }
    // A click on the first flight's row, ctrl-clicks on the others.
    void Select(const QStringList& wings) {
        for (qsizetype i = 0; i < wings.size(); ++i)
            ClickFlightRow(pane->ListWidgets().lstPlanes, FlightNamed(wings[i]), i > 0);
    }
    void Command(int item) { pane->ListWidgets().mnuAC[item]->trigger(); }
    // cmd_3 is the Update button; being enabled means there are unsaved edits.
    bool UpdateLit() { return Find<QPushButton>("cmd_3")->isEnabled(); }
    QString PlayerPanel() { return Find<QLabel>("staBar_2")->text(); }
    // "Update", then the saved lines; the saved mission must name nothing that is gone.
    QStringList Save() {
        Find<QPushButton>("cmd_3")->click();
        const QStringList dangling = Dangling(ReadBack(), ctx.tables);
        EXPECT_TRUE(dangling.isEmpty()) << dangling.join('|').toStdString();
        return Lines(ReadBytes(path));
    }
    void ExpectSaved(const QStringList& expected) {
        const QStringList saved = Save();
        // On a mismatch, the line diff is printed instead of the two full lists.
        EXPECT_EQ(saved, expected) << Changes(expected, saved).join('\n').toStdString();
    }
    // The chooser hook ignores what it is handed and always returns the fixed choice.
    void ChooseAircraft(const AircraftChoice& choice) {
        pane->SetFlightWindows({.ChooseAircraft = [choice](const QString&, const QString&,
                                                           const QString&) { return choice; }});
    }

    QString path;
    QStringList untouched;
    FlightsPane* pane = nullptr;
};

const QString kKuban = QStringLiteral(ZEV_SOURCE_DIR "/demo/missions/Kuban_Sweep.mis");
const QString kPlayerCleared =
    "Player select was clear because of the plane change\ndon't forget to reset it.";

// Two prompts are expected: the removal confirmation, then the notice that the player was cleared.
// The saved file loses the flight's line and sections plus the player and playerNum lines.
TEST_F(FlightRefsWindow, RemovingThePlayersFlightClearsThePlayer) {
    Open(kKuban);
    ASSERT_EQ(PlayerPanel(), "Group 1GvIAP00 Plane 1");
    Select({"1GvIAP00"});
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Command(5);
    EXPECT_EQ(env.prompts.Texts(), (QStringList{"Are you sure?", kPlayerCleared}));
    EXPECT_EQ(PlayerPanel(), "");
    EXPECT_TRUE(UpdateLit());

    QStringList expected = untouched;
    DropFlight(expected, "1GvIAP00");
    EXPECT_EQ(SetLine(expected, "player 1GvIAP00", QString()), 1);
    EXPECT_EQ(SetLine(expected, "playerNum 0", QString()), 1);
    ExpectSaved(expected);
}

// Two route points aim at 65ShAP00 with number 1 and one with number 2. The prompt names r0100 and
// I_JG5400. Each such target loses both the wing name and its number, leaving just the '&' token.
TEST_F(FlightRefsWindow, RemovingAFlightOthersAimAtTellsWhichAndDropsTheirTargets) {
    Open(FixturePath("flights/escort_targets.mis"));
    Select({"65ShAP00"});
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Command(5);
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Are you sure?\nRoute points of r0100, I_JG5400 aim at a flight you "
                          "remove; they will lose that target."});
    QStringList expected = untouched;
    DropFlight(expected, "65ShAP00");
    EXPECT_EQ(Replace(expected, " 65ShAP00 1 &", " &"), 2);
    EXPECT_EQ(Replace(expected, " 65ShAP00 2 &", " &"), 1);
    ExpectSaved(expected);
}

// The prompt names only I_JG5400, because r0100 is itself in the selection. "No" removes nothing
// and leaves Update dark.
TEST_F(FlightRefsWindow, RemovalAnsweredNoKeepsEverything) {
    Open(FixturePath("flights/escort_targets.mis"));
    Select({"65ShAP00", "r0100"});
    env.prompts.QueueAnswer(MsgAnswer::No);
    Command(5);
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Are you sure?\nRoute points of I_JG5400 aim at a flight you "
                          "remove; they will lose that target."});
    EXPECT_EQ(Shown().Flights.size(), 3);
    EXPECT_FALSE(UpdateLit());
}

// The new wing r0200 replaces 65ShAP00 in the wing list, in both section headers, and in the three
// route targets that name it. No prompt is shown.
TEST_F(FlightRefsWindow, ChangeAircraftRenamesEveryRouteTargetNamingTheFlight) {
    Open(FixturePath("flights/escort_targets.mis"));
    Select({"65ShAP00"});
    ChooseAircraft({"IL-2 Type 3M 1943     Red", "r02", "", false});
    Command(0);
    EXPECT_TRUE(env.prompts.Texts().isEmpty()) << env.prompts.Texts().join('|').toStdString();
    QStringList expected = untouched;
    EXPECT_EQ(SetLine(expected, "65ShAP00", "r0200"), 1);
    EXPECT_EQ(SetLine(expected, "[65ShAP00]", "[r0200]"), 1);
    EXPECT_EQ(SetLine(expected, "[65ShAP00_Way]", "[r0200_Way]"), 1);
    EXPECT_EQ(Replace(expected, " 65ShAP00 ", " r0200 "), 3);
    ExpectSaved(expected);
}

// 2xFAB100 is not a load-out of the Yak-9T, so it becomes "default" and the prompt lists the
// flight with its old code. The wing becomes 6GvShAP01. The player's flight is a different one, so
// the status panel keeps it.
TEST_F(FlightRefsWindow, ChangeAircraftSetsALoadOutTheNewAircraftLacksToDefault) {
    Open(kKuban);
    Select({"6GvShAP00"});
    ChooseAircraft({"Yak-9T 1943     Red", "6GvShAP", "", true});
    Command(0);
    EXPECT_EQ(env.prompts.Texts(), QStringList{"The Yak-9T 1943 does not carry the load-out of "
                                               "these flights; it was set to \"default\":\n"
                                               "6GvShAP01 (2xFAB100)"});
    EXPECT_EQ(PlayerPanel(), "Group 1GvIAP00 Plane 1");
    QStringList expected = untouched;
    EXPECT_EQ(SetLine(expected, "6GvShAP00", "6GvShAP01"), 1);
    EXPECT_EQ(SetLine(expected, "[6GvShAP00]", "[6GvShAP01]"), 1);
    EXPECT_EQ(SetLine(expected, "[6GvShAP00_Way]", "[6GvShAP01_Way]"), 1);
    EXPECT_EQ(SetLine(expected, "Class air.IL_2Type3M", "Class air.YAK_9T"), 1);
    EXPECT_EQ(SetLine(expected, "weapons 2xFAB100", "weapons default"), 1);
    ExpectSaved(expected);
}

// "2.5" is rejected with the range message, the box falls back to "0", and Update stays dark. 25
// minutes shows as 10:55, so the mission time is 10:30. The file gains a StartTime line where none
// was written before.
TEST_F(FlightRefsWindow, DelayTakesWholeMinutesAndSavesWhatItShows) {
    Open(kKuban);
    Select({"1GvIAP00"});
    QLineEdit* delay = pane->PanelWidgets().txtDStart;
    // "2.5" is refused with the range, never taken as another number.
    TypeInto(delay, "2.5");
    EXPECT_EQ(delay->text(), "0");
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Delay Start: \"2.5\" is refused. Enter whole minutes from 0 to 120."});
    EXPECT_FALSE(UpdateLit());
    TypeInto(delay, "25");
    EXPECT_EQ(delay->text(), "25");
    EXPECT_EQ(pane->PanelWidgets().lblDelayStart->text(), "10:55");
    EXPECT_EQ(Changes(untouched, Save()), QStringList{"+StartTime 25"});
    EXPECT_EQ(ReadBack().Flights[0].StartTime, "25");
}

TEST_F(FlightRefsWindow, DuplicateGroupsTakeANegativeHeightStepTypedInTheDialog) {
    Open(kKuban);
    Select({"I_JG5410"});
    // The timer runs inside the duplicate dialog's modal loop. It puts "-20" in the height step
    // (txtInput_0) and presses cmd_1.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* height = dialog->findChild<QLineEdit*>("txtInput_0");
        height->selectAll();
        QTest::keyClicks(height, "-20");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_1"), Qt::LeftButton);
    });
    Command(4);
    const QStringList changes = Changes(untouched, Save());
    // Duplicating may only add lines. The new wing is I_JG5411, its second point sits 20 lower at
    // 1980, and its first point stays at 0.
    for (const QString& line : changes) EXPECT_TRUE(line.startsWith('+')) << line.toStdString();
    const MissionRecord saved = ReadBack();
    ASSERT_EQ(saved.Flights.size(), 5);
    const FlightRecord& copy = saved.Flights[4];
    EXPECT_EQ(copy.WingName, "I_JG5411");
    EXPECT_EQ(copy.Waypoints[1].Altitude, "1980");
    EXPECT_EQ(copy.Waypoints[0].Altitude, "0");
}
}  // namespace

namespace {
// Item 4 of the skill combo is "Custom". Both planes of 4_JG5200 start at the flight's "Ace (3)",
// so the saved file swaps "Skill 3" for per-plane Skill0 and Skill1 lines.
TEST_F(FlightRefsWindow, CustomSkillStartsThePlanesAtTheFlightsSkillAndStaysEditable) {
    Open(kKuban);
    Select({"4_JG5200"});
    ChooseItem(pane->PanelWidgets().cboSkill, 4);
    for (int p : {0, 1}) {
        EXPECT_TRUE(pane->Frame(p).cboSL->isEnabled()) << p;
        EXPECT_EQ(pane->Frame(p).cboSL->currentText(), "Ace (3)") << p;
    }
    QStringList saved = Save();
    QStringList changes = Changes(untouched, saved);
    changes.sort();
    EXPECT_EQ(changes, (QStringList{"+Skill0 3", "+Skill1 3", "-Skill 3"}));

    // Read back, the flight shows "Custom" with plane skills that can be changed.
    Select({"4_JG5200"});
    EXPECT_EQ(pane->PanelWidgets().cboSkill->currentText(), "Custom");
    ASSERT_TRUE(pane->Frame(1).cboSL->isEnabled());
    EXPECT_EQ(pane->Frame(1).cboSL->currentText(), "Ace (3)");
    pane->Frame(1).cboSL->setCurrentIndex(2);
    EXPECT_TRUE(UpdateLit());
    EXPECT_EQ(Changes(saved, Save()), (QStringList{"+Skill1 2", "-Skill1 3"}));
}

// All three flights are removed. The panel ends with no combo item chosen, no load-outs, empty
// text boxes and every control disabled. All four plane frames are locked and unticked, and the
// save only removes lines.
TEST_F(FlightRefsWindow, WithoutFlightsThePanelAndFramesAreEmptyAndLocked) {
    Open(FixturePath("flights/escort_targets.mis"));
    Select({"r0100", "65ShAP00", "I_JG5400"});
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Command(5);
    const FlightPanelWidgets& panel = pane->PanelWidgets();
    EXPECT_EQ(panel.cboPlanes->currentIndex(), -1);
    EXPECT_EQ(panel.cboSkill->currentIndex(), -1);
    EXPECT_EQ(panel.cboWeap->count(), 0);
    EXPECT_EQ(panel.txtFuel->text(), "");
    EXPECT_EQ(panel.txtDStart->text(), "");
    EXPECT_FALSE(panel.chkAI->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{
             panel.cboPlanes, panel.cboSkill, panel.cboWeap, panel.txtFuel, panel.udFuel,
             panel.txtDStart, panel.udDStart, panel.chkAI, panel.chkPara})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(pane->Frame(p).fraPlane->isEnabled()) << p;
        EXPECT_FALSE(pane->Frame(p).chkPlayer->isChecked()) << p;
    }
    EXPECT_EQ(PlayerPanel(), "");
    for (const QString& line : Changes(untouched, Save()))
        EXPECT_TRUE(line.startsWith('-')) << line.toStdString();
    EXPECT_TRUE(ReadBack().Flights.isEmpty());
}

// One prompt covers both flights, because the player's flight 1GvIAP00 is in the selection. The
// frames drop the player mark and take the button-face background. The save adds OnlyAI to both
// flights and drops player and playerNum.
TEST_F(FlightRefsWindow, AIOnlyOnSeveralFlightsStopsShowingThePlayer) {
    Open(kKuban);
    Select({"1GvIAP00", "4_JG5200"});
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    pane->PanelWidgets().chkAI->click();
    EXPECT_EQ(
        env.prompts.Texts(),
        QStringList{"This will clear the player selected plane.\nIs this what you want to do?"});
    EXPECT_EQ(PlayerPanel(), "");
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(pane->Frame(p).chkPlayer->isChecked()) << p;
        EXPECT_EQ(flights::BackRef(pane->Frame(p).fraPlane), flights::kButtonFace) << p;
    }
    QStringList changes = Changes(untouched, Save());
    changes.sort();
    EXPECT_EQ(changes, (QStringList{"+OnlyAI 1", "+OnlyAI 1", "-player 1GvIAP00", "-playerNum 0"}));
}
// Fuel typed with two flights selected replaces only their Fuel lines, 100 and 80, with 90.
TEST_F(FlightRefsWindow, AnEditInMultipleSelectionChangesOnlyThatFieldOfEachFlight) {
    Open(kKuban);
    EXPECT_EQ(untouched, Lines(ReadBytes(path)));  // an unedited save is the file as read
    Select({"6GvShAP00", "4_JG5200"});
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    TypeInto(pane->PanelWidgets().txtFuel, "90");
    EXPECT_TRUE(UpdateLit());
    // Planes, skills, delays and load-outs of both flights stay as they were.
    QStringList changes = Changes(untouched, Save());
    changes.sort();
    EXPECT_EQ(changes, (QStringList{"+Fuel 90", "+Fuel 90", "-Fuel 100", "-Fuel 80"}));
}

// kMarkings is the pop-up index of the markings item. The save must touch only numberOn lines, and
// it turns Update off again.
TEST_F(FlightRefsWindow, MarkingsFromThePopUpLightUpdateAndAreSaved) {
    Open(kKuban);
    Select({"4_JG5200"});
    EXPECT_FALSE(UpdateLit());
    Command(kMarkings);
    EXPECT_TRUE(UpdateLit());
    // Only the flight's markings lines change, one a plane.
    const QStringList changes = Changes(untouched, Save());
    ASSERT_FALSE(changes.isEmpty());
    for (const QString& line : changes)
        EXPECT_TRUE(line.contains("numberOn", Qt::CaseInsensitive)) << line.toStdString();
    EXPECT_FALSE(UpdateLit());
}
}  // namespace
