// Every value the file holds stays choosable, and a value put back is no change, on copies
// of the demo mission Normandy_Escort with one line changed to a value the lists do not
// hold: the wheel edits only the box with the focus, the file's value is an item of its
// own that the wheel, the keys and a click bring back, a number box takes back the file's
// own number, and the per-plane skills follow "Custom". Each case checks the lines on disk.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <array>

#include "AnswersFixture.h"
#include "mainwindow/flights/FlightWidgets.h"
#include "widgets/FileValueItems.h"
#include "widgets/UpDown.h"

namespace answers_values_test {

using namespace flights;

const QString kWing = "8AF_357FG_362FS00";

class AnswersValues : public AnswersFixture {
protected:
    AnswersValues() {
        for (const char* pilot : {"pilot_summer.bmp", "pilot_winter.bmp"})
            env.WriteFile(QString("game/PaintSchemes/Pilots/") + pilot, "BM");
    }
    const FlightPanelWidgets& Panel() { return Pane()->PanelWidgets(); }

    // The demo's Normandy_Escort with the line from of section [section] replaced by to;
    // its path in the mission folder.
    QString Mission(const QString& section, const QString& from, const QString& to) {
        return WriteMission("Normandy_Escort.mis",
                            Replaced(FileLines(Demo("Normandy_Escort.mis")), section, from, to));
    }
    void StartOnFlight() {
        Start();
        SelectFlights({kWing});
    }

    // Notches of the wheel over box, one at a time: up (positive) or down (negative).
    static void Wheel(QWidget* box, int notches) {
        const QPointF at(box->width() / 2.0, box->height() / 2.0);
        for (int n = 0; n < std::abs(notches); ++n) {
            QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(),
                              QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
    }
    void Focus(QWidget* box) {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    }
};

// 1. and 3. A name, skill, weather or plane count the lists do not hold is an item of its
// own, greyed, its tip saying why. The wheel over its box without the focus changes
// nothing; with the focus it moves away and back, as do the keys, and the value put back
// leaves "Update" dark. A choice away saves just that line.
TEST_F(AnswersValues, TheFilesValueStaysAndTheWheelEditsOnlyTheFocusedBox) {
    const struct {
        const char* box;
        QString section, from, to;
        QString line, shown;  // the line the lists do not know, the box's text for it
        int notches;          // up from the file's value to the item to save
        QString written;      // the line saved for that item; "" removes it
    } cases[] = {
        {"cboPSkin_0", kWing, "noseart0 lucky_lady.bmp",
         "noseart0 lucky_lady.bmp\r\n  pilot0 photo.bmp", "pilot0 photo.bmp", "photo.bmp", 1,
         "pilot0 pilot_winter.bmp"},
        {"cboAPSkin_0", kWing, "skin0 357FG_bare_metal.bmp", "skin0 $13.JG52_Bf 109E-4_white1.bmp",
         "skin0 $13.JG52_Bf 109E-4_white1.bmp", "$13.JG52_Bf 109E-4_white1.bmp", 1, ""},
        {"cboSkill", kWing, "Skill 2", "Skill 7", "Skill 7", "7", 2, "Skill 3"},
        {"cboWeather", "MAIN", "CloudType 0", "CloudType 9", "CloudType 9", "9", 1, "CloudType 6"},
        {"cboPlanes", kWing, "Planes 4", "Planes 6", "Planes 6", "6", 1, "Planes 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString path = Mission(c.section, c.from, c.to);
        const QStringList before = FileLines(path);
        ASSERT_TRUE(before.contains("  " + c.line));
        StartOnFlight();
        auto* box = Find<QComboBox>(c.box);
        const int item = box->currentIndex();
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_TRUE(fileitems::ValueOf(box, item).has_value());
        EXPECT_TRUE(box->itemData(item, Qt::ToolTipRole).toString().contains("is not found"));
        if (c.line.startsWith("Planes"))
            EXPECT_TRUE(Find<QGroupBox>("fraFlight")->title().contains(" - Flight of 6 - "));

        // Over the box, the focus elsewhere: nothing changes.
        Focus(Panel().txtFuel);
        Wheel(box, 1);
        Wheel(box, -1);
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_FALSE(UpdateLit());

        // With the focus: away and back by the wheel, then by the keys.
        Focus(box);
        Wheel(box, c.notches);
        EXPECT_NE(box->currentText(), c.shown);
        EXPECT_TRUE(UpdateLit());
        Wheel(box, -c.notches);
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_FALSE(UpdateLit());
        QTest::keyClick(box, Qt::Key_Up);
        EXPECT_TRUE(UpdateLit());
        QTest::keyClick(box, Qt::Key_End);
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_FALSE(UpdateLit());

        // A click on it after another choice: no change either.
        ChooseItem(box, 0);
        ChooseItem(box, item);
        EXPECT_FALSE(UpdateLit());
        EXPECT_EQ(Built(), before);

        Wheel(box, c.notches);
        Update();
        QStringList after = before;
        const qsizetype at = after.indexOf("  " + c.line);
        if (c.written.isEmpty())
            after.removeAt(at);
        else
            after[at] = "  " + c.written;
        EXPECT_EQ(FileLines(path), after);
        Window().close();
    }
}

// 2. A number box takes back the file's own number beyond its typing range: the arrows
// leave it unless stepped toward the range, and typing it is no change; a number in range
// saves just its line.
TEST_F(AnswersValues, ANumberBoxTakesBackTheFilesOwnNumber) {
    const struct {
        const char* box;
        const char* arrows;
        QString section, from, to;
        QString line, shown, end;  // the file's line, the box's text for it, the range's end
        QString typed, written;
    } cases[] = {
        {"txtWeather", "udClouds", "MAIN", "CloudHeight 2500.0", "CloudHeight 3000",
         "CloudHeight 3000", "3000", "2500", "2000", "CloudHeight 2000.0"},
        {"txtFuel", "udFuel", kWing, "Fuel 75", "Fuel 120", "Fuel 120", "120", "100", "80",
         "Fuel 80"},
        {"txtDStart", "udDStart", kWing, "weapons default", "weapons default\r\n  StartTime 150",
         "StartTime 150", "150", "120", "30", "StartTime 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString path = Mission(c.section, c.from, c.to);
        const QStringList before = FileLines(path);
        ASSERT_TRUE(before.contains("  " + c.line));
        StartOnFlight();
        auto* box = Find<QLineEdit>(c.box);
        const QList<QToolButton*> arrows = Find<UpDown>(c.arrows)->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        EXPECT_EQ(box->text(), c.shown);
        QTest::mouseClick(arrows[0], Qt::LeftButton);  // up, away from the range
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_FALSE(UpdateLit());
        QTest::mouseClick(arrows[1], Qt::LeftButton);  // down, toward it
        EXPECT_EQ(box->text(), c.end);
        EXPECT_TRUE(UpdateLit());
        TypeInto(box, c.shown);
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_TRUE(env.prompts.Texts().isEmpty()) << env.prompts.Texts().join('|').toStdString();
        EXPECT_FALSE(UpdateLit());
        EXPECT_EQ(Built(), before);

        TypeInto(box, c.typed);
        Update();
        EXPECT_EQ(FileLines(path), Replaced(before, c.section, c.line, c.written));
        Window().close();
    }

    // A height or fuel typed where the file has none is cleared back to no line.
    for (const auto& [section, line, box] :
         {std::array<QString, 3>{"MAIN", "CloudHeight 2500.0", "txtWeather"},
          std::array<QString, 3>{kWing, "Fuel 75", "txtFuel"}}) {
        SCOPED_TRACE(box.toStdString());
        QStringList lines = FileLines(Demo("Normandy_Escort.mis"));
        ASSERT_TRUE(lines.removeOne("  " + line));
        const QString path = WriteMission("Normandy_Escort.mis", lines);
        const QStringList before = FileLines(path);
        StartOnFlight();
        auto* number = Find<QLineEdit>(box);
        EXPECT_EQ(number->text(), "");
        TypeInto(number, "80");
        EXPECT_TRUE(UpdateLit());
        TypeInto(number, "");
        EXPECT_EQ(number->text(), "");
        EXPECT_TRUE(env.prompts.Texts().isEmpty()) << env.prompts.Texts().join('|').toStdString();
        EXPECT_FALSE(UpdateLit());
        EXPECT_EQ(Built(), before);
        Window().close();
    }
}

// 4. The per-plane skill lists are on only for "Custom": a flight of "Skill 7" shows it
// there with the lists off, and turned "Custom" its planes' lines replace that line.
// "Custom" chosen again brings back the planes' own skills as read.
TEST_F(AnswersValues, ThePlanesSkillsFollowCustom) {
    const QString path = Mission(kWing, "Skill 2", "Skill 7");
    QStringList expected = FileLines(path);
    Start();
    SelectFlights({kWing});
    for (int i = 0; i < 4; ++i) {
        auto* skill = Find<QComboBox>(QString("cboSL_%1").arg(i));
        EXPECT_FALSE(skill->isEnabled()) << i;
        EXPECT_EQ(skill->currentText(), "7") << i;
    }
    ChooseItem(Panel().cboSkill, 4);
    auto* first = Find<QComboBox>("cboSL_0");
    ASSERT_TRUE(first->isEnabled());
    EXPECT_EQ(first->currentText(), "Ace (3)");
    first->setCurrentIndex(2);
    Update();
    const qsizetype at = expected.indexOf("  Skill 7");
    expected.replace(at, "  Skill0 2");
    // The planes' skill lines stand where the flight's stood.
    for (int i = 3; i >= 1; --i) expected.insert(at + 1, QString("  Skill%1 3").arg(i));
    EXPECT_EQ(FileLines(path), expected);
    Window().close();

    // Each plane its own skill, as read.
    QStringList lines = FileLines(Demo("Normandy_Escort.mis"));
    lines = Replaced(lines, kWing, "Skill 2", "Skill0 3\r\n  Skill1 1\r\n  Skill2 2\r\n  Skill3 0");
    const QString own = WriteMission("Normandy_Escort.mis", lines);
    const QStringList before = FileLines(own);
    Start();
    SelectFlights({kWing});
    EXPECT_EQ(Panel().cboSkill->currentText(), "Custom");
    ChooseItem(Panel().cboSkill, 3);
    EXPECT_TRUE(UpdateLit());
    EXPECT_FALSE(Find<QComboBox>("cboSL_0")->isEnabled());
    ChooseItem(Panel().cboSkill, 4);
    EXPECT_FALSE(UpdateLit());
    const QStringList skills = {"Ace (3)", "Average (1)", "Veteran (2)", "Rookie (0)"};
    for (int i = 0; i < 4; ++i) {
        auto* skill = Find<QComboBox>(QString("cboSL_%1").arg(i));
        EXPECT_TRUE(skill->isEnabled()) << i;
        EXPECT_EQ(skill->currentText(), skills[i]) << i;
    }
    EXPECT_EQ(Built(), before);
}

// 6. A mission without weather and time lines shows neither; choosing them writes them,
// noon too.
TEST_F(AnswersValues, AHeaderValueTheFileDoesNotHoldShowsNothingAndChosenIsWritten) {
    QStringList lines = FileLines(Demo("Normandy_Escort.mis"));
    ASSERT_TRUE(lines.removeOne("  CloudType 0"));
    ASSERT_TRUE(lines.removeOne("  TIME 14.0"));
    const QString path = WriteMission("Normandy_Escort.mis", lines);
    const QStringList before = FileLines(path);
    Start();
    auto* weather = Find<QComboBox>("cboWeather");
    auto* time = Find<QTimeEdit>("dtMission");
    EXPECT_TRUE(weather->isEnabled());
    EXPECT_EQ(weather->currentIndex(), -1);
    EXPECT_EQ(weather->currentText(), "");
    EXPECT_TRUE(time->isEnabled());
    EXPECT_EQ(time->text().trimmed(), "");
    ChooseItem(weather, 0);
    time->setTime(QTime(12, 0));
    EXPECT_EQ(time->text(), "12:00");
    EXPECT_TRUE(UpdateLit());
    Update();
    QStringList after = FileLines(path);
    EXPECT_TRUE(after.removeOne("  CloudType 0"));
    EXPECT_TRUE(after.removeOne("  TIME 12.0"));
    EXPECT_EQ(after, before);
}

}  // namespace answers_values_test
