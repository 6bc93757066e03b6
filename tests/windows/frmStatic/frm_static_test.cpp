// The stationary-aircraft editor driven as a user drives it, over the fixture mission's
// stationary lines, with a scripted chooser in place of frmChgAC.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/ChangeDetection.h"
#include "mission/MissionReader.h"
#include "windows/frmChgAC/frmChgAC.h"
#include "windows/frmStatic/frmStatic.h"

namespace {

// One call to the scripted chooser: the class name and country code the editor passed in, e.g.
// "I_16TYPE24" and "null" for a row whose line has no country.
struct ChooserCall {
    QString plane, squadron;
};

// Each test starts from fresh reference tables and the DF_Bases fixture loaded into the document;
// linesAsRead keeps the lines as read, so a test can show that nothing reached the document before
// Apply or after Exit.
class StaticTest : public ::testing::Test {
protected:
    StaticTest() : ctx(env.Services()) {
        // Two Red and two Blue aircraft; the fixture's P_80A has no entry, so its row shows the
        // raw class in grey on the "not" side, with a tooltip saying to change it.
        ctx.tables.AircraftTable = {{"Red", "Yak-1b", "YAK_1B", {}, {}, {}, true, false},
                                    {"Red", "I-16 Type 24", "I_16TYPE24", {}, {}, {}, true, false},
                                    {"Blue", "Bf-109G-2", "BF_109G2", {}, {}, {}, true, false},
                                    {"Blue", "Ju-87D-3", "JU_87D3", {}, {}, {}, false, false}};
        // "it" is on no fixture line at first, so a row showing "Italy" proves the chooser's
        // country was written.
        ctx.tables.CountryTable = {{"ru", "USSR", "red", "ru"},
                                   {"de", "Germany", "blue", "de"},
                                   {"it", "Italy", "blue", "it"},
                                   {"un", "None", "z", "un"}};
        // Lines() reads mission entry 1 of the document, so the fixture must be loaded before the
        // snapshot on the next line is taken.
        ShowFixtureMission(ctx.document, env.log, "windows_bases/DF_Bases.mis");
        linesAsRead = Lines();
    }

    // Open sets the scripted chooser, so a test sets answer before it clicks Change and reads
    // calls afterwards.
    void Open() {
        win = std::make_unique<frmStatic>(ctx);
        win->SetMission(ctx.document.Current()->BaseName, Lines());
        win->SetChooser([this](const QString& plane, const QString& squadron, QWidget*) {
            calls.append({plane, squadron});
            return answer;
        });
        // As the caller does: a result is applied through the document.
        QObject::connect(win.get(), &QDialog::finished, win.get(), [this] {
            // Only a modified editor writes back, so Exit and the close box leave the document's
            // lines equal to linesAsRead.
            if (win->Modified()) ctx.document.ReplaceFileLines(win->FileLines());
        });
        win->show();
    }
    QTreeWidget* List() const { return win->findChild<QTreeWidget*>("lstStatic"); }
    // Tests use cmd_0 as Exit, cmd_1 as Change and cmd_2 as Apply.
    QPushButton* Button(int i) const {
        return win->findChild<QPushButton*>(QString("cmd_%1").arg(i));
    }
    // Column c of every row, top to bottom.
    QStringList Column(int c) const {
        QStringList texts;
        for (int r = 0; r < List()->topLevelItemCount(); ++r)
            texts << List()->topLevelItem(r)->text(c);
        return texts;
    }
    // Selects the rows showing these aircraft; the first becomes the current row.
    void Select(const QStringList& aircraft) {
        List()->clearSelection();
        for (const QString& name : aircraft) {
            // Matches column 0 exactly, and each name must show on exactly one row, so a name
            // shown twice cannot be selected here.
            const auto found = List()->findItems(name, Qt::MatchExactly, 0);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            // The first name becomes the current row, whose class and code the editor hands to the
            // chooser.
            if (name == aircraft.first()) List()->setCurrentItem(found[0]);
            found[0]->setSelected(true);
        }
    }
    void ClickHeader(int section) {
        QHeaderView* header = List()->header();
        // Clicks five pixels inside the section's left edge, at half the header's height, so the
        // click falls inside the section and not on its border.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    const QStringList& Lines() const { return ctx.document.Missions()[1].FileLines; }

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmStatic> win;
    // The default answer is Cancel, which changes no row, so a test that never sets answer leaves
    // the list as read.
    StationaryChoice answer{"Cancel", ""};
    QList<ChooserCall> calls;
    QStringList linesAsRead;
};

}  // namespace

TEST_F(StaticTest, ListsTheMissionsStationaryAircraft) {
    Open();
    EXPECT_EQ(win->windowTitle(), "ZEV");
    EXPECT_EQ(win->findChild<QGroupBox*>("fra")->title(), "Stationary Aircraft for DF_Bases");
    EXPECT_FALSE(Button(1)->isEnabled());
    EXPECT_FALSE(Button(2)->isEnabled());
    // Rows keep file order; column 1 is "F" for aircraft in the table and blank for P_80A, and a
    // line with no country shows "Default".
    EXPECT_EQ(Column(0), QStringList({"Yak-1b", "Bf-109G-2", "I-16 Type 24", "P_80A"}));
    EXPECT_EQ(Column(1), QStringList({"F", "F", "F", " "}));
    EXPECT_EQ(Column(2), QStringList({"USSR", "Germany", "Default", "Default"}));
    // Hidden column 3 holds side, two spaces and name; it is the sort key for the name columns.
    EXPECT_EQ(Column(3),
              QStringList({"red  Yak-1b", "blue  Bf-109G-2", "red  I-16 Type 24", "not  P_80A"}));
    EXPECT_TRUE(List()->isColumnHidden(3));
    EXPECT_TRUE(List()->isColumnHidden(4));
    const QColor expected[] = {Qt::red, Qt::blue, Qt::red, QColor(128, 128, 128)};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(List()->topLevelItem(r)->foreground(c).color(), expected[r]) << r << "," << c;
    EXPECT_EQ(List()->topLevelItem(3)->toolTip(2),
              "Installed game does not support this aircraft you need to change it.");
    EXPECT_EQ(List()->topLevelItem(0)->toolTip(0), "");
}

// I-16 is the current row, so the chooser gets its class and "null"; both selected rows take
// Ju-87D-3 and Italy, Change is disabled and Apply enabled, yet the document stays unchanged until
// Apply closes the window and the finished handler writes.
TEST_F(StaticTest, ChangeGivesEverySelectedRowTheChosenTypeAndCountry) {
    Open();
    Select({"I-16 Type 24", "Yak-1b"});
    ASSERT_TRUE(Button(1)->isEnabled());
    answer = {"Ju-87D-3", "it"};
    QTest::mouseClick(Button(1), Qt::LeftButton);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].plane, "I_16TYPE24");  // the current row's class and code
    EXPECT_EQ(calls[0].squadron, "null");
    EXPECT_EQ(Column(0), QStringList({"Ju-87D-3", "Bf-109G-2", "Ju-87D-3", "P_80A"}));
    EXPECT_EQ(Column(2), QStringList({"Italy", "Germany", "Italy", "Default"}));
    EXPECT_FALSE(Button(1)->isEnabled());
    EXPECT_TRUE(Button(2)->isEnabled());
    EXPECT_EQ(Lines(), linesAsRead);  // nothing written before Apply

    QTest::mouseClick(Button(2), Qt::LeftButton);
    EXPECT_TRUE(win->Modified());
    EXPECT_FALSE(win->isVisible());
    const QList<StationaryPlaneRecord>& r = win->Records();
    // Records stay in file order and carry the line to rewrite: record 0 (Yak) keeps its trailing
    // "1 1.0" with "it" in place of "ru", and the line count is unchanged.
    EXPECT_EQ(Lines()[r[0].LineIndex],
              "  0_Static vehicles.planes.Plane$JU_87D3 1 25150.00 51200.00 90.00 0.0 it 1 1.0");
    EXPECT_EQ(Lines()[r[2].LineIndex],
              "  3_Static vehicles.planes.Plane$JU_87D3 1 26000.00 52000.00 45.00 0.0 it");
    for (int i : {r[1].LineIndex, r[3].LineIndex}) EXPECT_EQ(Lines()[i], linesAsRead[i]);
    EXPECT_EQ(Lines().size(), linesAsRead.size());
    // The snapshot still holds the lines as read, so the mission counts as modified against it.
    EXPECT_EQ(ctx.document.State().MissionSnapshot[1].FileLines, linesAsRead);
    EXPECT_TRUE(IsMissionModified(ctx.document.State(), 1));
}

// The chooser's country left as it was: each changed line keeps its own code as written.
TEST_F(StaticTest, ANewTypeAloneKeepsEveryLinesOwnCountry) {
    Open();
    Select({"Bf-109G-2", "Yak-1b"});
    // With the third field true, the returned "de" is not used: Yak keeps "ru" and Bf-109G-2 keeps
    // "de", and only the class changes.
    answer = {"Ju-87D-3", "de", true};
    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_EQ(Column(2), QStringList({"USSR", "Germany", "Default", "Default"}));
    QTest::mouseClick(Button(2), Qt::LeftButton);
    const QList<StationaryPlaneRecord>& r = win->Records();
    EXPECT_EQ(Lines()[r[0].LineIndex],
              "  0_Static vehicles.planes.Plane$JU_87D3 1 25150.00 51200.00 90.00 0.0 ru 1 1.0");
    EXPECT_EQ(Lines()[r[1].LineIndex],
              "  1_Static vehicles.planes.Plane$JU_87D3 2 88400.00 60100.00 270.00 0.0 de 1 1.0 "
              "desert.bmp");
}

// Bf-109G-2's line "… 0.0 de 1 1.0 desert.bmp" becomes "… 0.0 it 1 1.0 desert.bmp": only the
// country field is replaced, not the "de" that begins "desert.bmp".
TEST_F(StaticTest, TheCodesLettersElsewhereInTheLineStay) {
    Open();
    Select({"Bf-109G-2"});
    answer = {"Bf-109G-2", "it"};
    QTest::mouseClick(Button(1), Qt::LeftButton);
    QTest::mouseClick(Button(2), Qt::LeftButton);
    EXPECT_EQ(Lines()[win->Records()[1].LineIndex],
              "  1_Static vehicles.planes.Plane$BF_109G2 2 88400.00 60100.00 270.00 0.0 it 1 1.0 "
              "desert.bmp");
}

// A "Cancel" answer and an empty plane both leave the row, keep Apply disabled and keep the
// selection; an empty country stores "null" and shows "Default".
TEST_F(StaticTest, ChooserAnswersThatChangeNothingOrWriteNoCountry) {
    Open();
    Select({"Yak-1b"});
    for (const StationaryChoice& nothing :
         {StationaryChoice{"Cancel", "it"}, StationaryChoice{"", "it"}}) {
        answer = nothing;
        QTest::mouseClick(Button(1), Qt::LeftButton);
        EXPECT_EQ(Column(0)[0], "Yak-1b");
        EXPECT_EQ(Column(2)[0], "USSR");
        EXPECT_FALSE(Button(2)->isEnabled());
        EXPECT_TRUE(Button(1)->isEnabled());  // the selection stays
    }
    answer = {"Bf-109G-2", ""};  // no country chosen, or "Default"
    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_EQ(win->Records()[0].Code, "null");
    EXPECT_EQ(Column(2)[0], "Default");
}

// Each pass opens a new window over the same document; whether the window closes by Exit or by the
// close box, the change stays unwritten, and closing saves the window position under
// "frmStaticTop".
TEST_F(StaticTest, ExitAndTheCloseBoxWriteNothing) {
    for (bool closeBox : {false, true}) {
        Open();
        Select({"Yak-1b"});
        answer = {"Ju-87D-3", "it"};
        QTest::mouseClick(Button(1), Qt::LeftButton);
        if (closeBox)
            win->close();
        else
            QTest::mouseClick(Button(0), Qt::LeftButton);
        EXPECT_FALSE(win->Modified());
        EXPECT_EQ(Lines(), linesAsRead);
    }
    EXPECT_FALSE(env.settings.Get("frmStaticTop").isEmpty());
}

// Header clicks alternate direction across columns. Column 0's first click sorts its hidden key
// descending: "red  Yak-1b" > "red  I-16 Type 24" > "not  P_80A" > "blue  Bf-109G-2". Column 2
// sorts on hidden column 4 (side and country), so "red  USSR" comes before "red  Default".
TEST_F(StaticTest, HeaderClicksSortAndChangesStillReachTheirRecords) {
    Open();
    ClickHeader(0);  // first click: descending by army, then name
    EXPECT_EQ(Column(0), QStringList({"Yak-1b", "I-16 Type 24", "P_80A", "Bf-109G-2"}));
    ClickHeader(1);  // ascending, the same key
    EXPECT_EQ(Column(0), QStringList({"Bf-109G-2", "P_80A", "I-16 Type 24", "Yak-1b"}));
    ClickHeader(2);  // descending by army, then country
    EXPECT_EQ(Column(2), QStringList({"USSR", "Default", "Default", "Germany"}));

    // P_80A sits third in the sorted view but is record 3 in file order; the change must reach
    // record 3 and leave record 2 (I-16) alone, and the new "red  USSR" row sorts next to Yak.
    Select({"P_80A"});
    answer = {"Yak-1b", "ru"};
    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_EQ(win->Records()[3].Class, "YAK_1B");
    EXPECT_EQ(win->Records()[2].Class, "I_16TYPE24");
    EXPECT_EQ(Column(0),
              QStringList({"Yak-1b", "Yak-1b", "I-16 Type 24", "Bf-109G-2"}));  // still sorted
}

// With no country table, every country is "Default", and column 4 keeps each row's side as the
// aircraft gives it, "not" for P_80A.
TEST_F(StaticTest, WithoutCountriesEveryRowIsDefaultOnItsAircraftsSide) {
    ctx.tables.CountryTable.clear();
    Open();
    EXPECT_EQ(Column(2), QStringList({"Default", "Default", "Default", "Default"}));
    EXPECT_EQ(Column(4),
              QStringList({"red  Default", "blue  Default", "red  Default", "not  Default"}));
}

TEST_F(StaticTest, ChangeOpensTheRealChooserInItsStationaryMode) {
    // The real chooser gets one red and one blue squadron entry.
    ctx.tables.SquadronTable = {{"red", "ru", "USSR", {{"r01", ""}}},
                                {"blue", "de", "Germany", {{"g01", ""}}}};
    win = std::make_unique<frmStatic>(ctx);  // the default chooser
    win->SetMission(ctx.document.Current()->BaseName, Lines());
    win->show();
    Select({"Yak-1b"});
    bool stationary = false;
    // The chooser runs modally inside the Change click, so this zero timer fires from its event
    // loop, picks Bf-109G-2 and presses cmd_0.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<frmChgAC*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        stationary = chooser->IsStationary();
        auto* planes = chooser->findChild<QListWidget*>("lstPlanes");
        const auto rows = planes->findItems("Bf-109G-2", Qt::MatchStartsWith);
        EXPECT_EQ(rows.size(), 1);
        // Rejecting closes the modal chooser, so the Change click returns even when the row is
        // missing.
        if (rows.isEmpty()) return chooser->reject();  // never leave the test waiting
        planes->setCurrentItem(rows[0]);
        QTest::mouseClick(chooser->findChild<QPushButton*>("cmd_0"), Qt::LeftButton);
    });
    QTest::mouseClick(Button(1), Qt::LeftButton);
    EXPECT_TRUE(stationary);
    EXPECT_EQ(win->Records()[0].Class, "BF_109G2");
    // The chooser starts at the line's own country, and that code is returned when no other is
    // picked.
    EXPECT_EQ(win->Records()[0].Code, "ru");  // the preselected country of the line
    EXPECT_TRUE(Button(2)->isEnabled());
}

// A type the game parks under a name of its own is shown as its aircraft and keeps that
// name when only its country changes.
TEST_F(StaticTest, AParkedTypeOfTheGameIsKnownAndKeepsItsName) {
    // StationaryTable maps the line's class DO_217_K1 to the aircraft class Do217_K1; the row
    // shows that aircraft's name in its side's colour, and the chooser is given the aircraft
    // class.
    ctx.tables.AircraftTable.append({"Blue", "Do 217 K-1", "Do217_K1", {}, {}, {}, false, false});
    ctx.tables.StationaryTable = {{"DO_217_K1", "Do217_K1", true}};
    win = std::make_unique<frmStatic>(ctx);
    // A two-line mission of its own: a section header, then one stationary line, which is
    // FileLines() index 1.
    win->SetMission(
        "Parked",
        {"[NStationary]", "  7_Static vehicles.planes.Plane$DO_217_K1 2 1.00 2.00 0.00 0.0 de"});
    win->SetChooser([this](const QString& plane, const QString& squadron, QWidget*) {
        calls.append({plane, squadron});
        return answer;
    });
    win->show();
    EXPECT_EQ(Column(0), QStringList{"Do 217 K-1"});
    EXPECT_EQ(List()->topLevelItem(0)->foreground(0).color(), QColor(Qt::blue));
    Select({"Do 217 K-1"});
    answer = {"Do 217 K-1", "it"};
    QTest::mouseClick(Button(1), Qt::LeftButton);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].plane, "Do217_K1");  // the chooser starts at the aircraft
    QTest::mouseClick(Button(2), Qt::LeftButton);
    // Only the country changes; the class stays DO_217_K1, the name the line was written with.
    EXPECT_EQ(win->FileLines().value(1),
              "  7_Static vehicles.planes.Plane$DO_217_K1 2 1.00 2.00 0.00 0.0 it");
}
