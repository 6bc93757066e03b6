// The duplicate-flight dialog: its four boxes, their up-downs and what the caller reads.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "PrintKit.h"
#include "TestKit.h"
#include "windows/frmWPEdit/StepInput.h"
#include "windows/frmWPEdit/frmWPEdit.h"

// Each test gets a fresh dialog for the "Bf-109G-6" aircraft type, already shown, so visibility
// checks and simulated keys and clicks reach a live window.
class WPEditTest : public ::testing::Test {
protected:
    WPEditTest() : ctx(env.Services()) {
        win = std::make_unique<frmWPEdit>(ctx);
        win->SetAirCraftType("Bf-109G-6");
        win->show();
    }
    QLineEdit* Box(int i) const {
        return win->findChild<QLineEdit*>(QString("txtInput_%1").arg(i));
    }
    // The up (+1) or down (-1) arrow of up-down i.
    void Arrow(int i, int direction) {
        QWidget* ud = win->findChild<QWidget*>(QString("udWP_%1").arg(i));
        // The up arrow is taken to be the first QToolButton found under the up-down and the down
        // arrow the second; if the up-down's children change order, every arrow test turns around.
        const QList<QToolButton*> arrows = ud->findChildren<QToolButton*>();
        QTest::mouseClick(arrows.at(direction > 0 ? 0 : 1), Qt::LeftButton);
    }
    void Type(int i, const QString& text) {
        // Selecting all first makes the keys replace the text instead of appending to it, unless a
        // refused key drops the selection (see the "-2" case below).
        Box(i)->selectAll();
        QTest::keyClicks(Box(i), text);
    }
    void Press(const char* name) {
        QTest::mouseClick(win->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    // env is declared before ctx because members are built in declaration order and ctx is built
    // from env.Services().
    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmWPEdit> win;
};

TEST_F(WPEditTest, UntouchedApplyGivesTheStartValues) {
    EXPECT_EQ(win->findChild<QGroupBox*>("fra1")->title(), "Duplicate Flight - Bf-109G-6");
    EXPECT_EQ(win->windowTitle(), "ZEV");
    EXPECT_EQ(Box(0)->text(), "10");
    EXPECT_EQ(Box(3)->text(), "1");
    // The tips are consistent with metres and km/h shown in other units: 10 m is about 32.8 feet,
    // shown as 33, and 10 km/h is about 6.2 mph, shown as 6.
    EXPECT_EQ(Box(0)->toolTip(), "33 feet");
    EXPECT_EQ(Box(1)->toolTip(), "33 feet");
    EXPECT_EQ(Box(2)->toolTip(), "6 Mph");
    EXPECT_EQ(Box(3)->toolTip(), "The number of flights to be created ");
    Press("cmd_1");
    EXPECT_FALSE(win->isVisible());
    EXPECT_FALSE(win->frmCancel());
    EXPECT_EQ(win->ACNumber(), 1);
    EXPECT_EQ(win->Altitude(), 10);
    EXPECT_EQ(win->Distance(), 10);
    EXPECT_EQ(win->Speed(), 10);
}

// Speed steps by 5 and is held to plus or minus 25: 10, 15, 20, 25, then 25 again. Ten of the
// twelve down clicks reach -25 and the last two change nothing. The tip for 25 is 15.5 mph, shown
// as 16.
TEST_F(WPEditTest, SpeedArrowsStepByFiveAndStopAtTheLimits) {
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        Arrow(2, +1);
        shown << Box(2)->text();
    }
    EXPECT_EQ(shown, QStringList({"15", "20", "25", "25"}));
    EXPECT_EQ(win->Speed(), 25);
    EXPECT_EQ(Box(2)->toolTip(), "16 Mph");
    for (int i = 0; i < 12; ++i) Arrow(2, -1);
    EXPECT_EQ(Box(2)->text(), "-25");
    EXPECT_EQ(win->Speed(), -25);
    Arrow(0, -1);
    EXPECT_EQ(win->Altitude(), 0);
}

TEST_F(WPEditTest, BoxRefusesWhatIsNoUsableNumber) {
    Type(0, "40");
    // "40000" is refused like the non-numbers because it is beyond the qint16 range that
    // AcceptedNumber takes (at most 32767).
    for (const QString& bad : {QString(""), QString("x"), QString("4a"), QString("40000")}) {
        Box(0)->setText(bad);
        EXPECT_EQ(Box(0)->text(), "40") << bad.toStdString();
        EXPECT_EQ(win->Altitude(), 40) << bad.toStdString();
    }
    // Clearing with the keyboard and typing a letter put the text back as well.
    Box(1)->selectAll();
    // An emptied box goes back to its last value, 10, as it does after a stray letter.
    QTest::keyClick(Box(1), Qt::Key_Delete);
    EXPECT_EQ(Box(1)->text(), "10");
    QTest::keyClick(Box(1), Qt::Key_End);
    QTest::keyClicks(Box(1), "q");
    EXPECT_EQ(Box(1)->text(), "10");
}

TEST_F(WPEditTest, TypedNumberBeyondTheArrowsIsTakenAsTyped) {
    // 250 m shows as 820 feet (250 × 3.2808 = 820.2).
    Type(1, "250");
    EXPECT_EQ(win->Distance(), 250);
    EXPECT_EQ(Box(1)->toolTip(), "820 feet");
    // "12.5" becomes 12 because halves round to even, as AcceptedNumber's cases show: 2.5 gives 2
    // and 3.5 gives 4.
    Type(2, "12.5");  // the leading number, rounded half to even
    EXPECT_EQ(win->Speed(), 12);
}

TEST_F(WPEditTest, NegativeNumbersAreTypedWhereTheRangeAllowsThem) {
    // Height, distance and speed go below 0: the minus is typed first and waits.
    for (int i : {0, 1, 2}) {
        Box(i)->selectAll();
        QTest::keyClicks(Box(i), "-");
        EXPECT_EQ(Box(i)->text(), "-") << i;
        QTest::keyClicks(Box(i), "20");
        EXPECT_EQ(Box(i)->text(), "-20") << i;
    }
    EXPECT_EQ(win->Altitude(), -20);
    EXPECT_EQ(win->Distance(), -20);
    EXPECT_EQ(win->Speed(), -20);
    // -20 m is -65.6 feet, shown as -66.
    EXPECT_EQ(Box(0)->toolTip(), "-66 feet");
    // A minus left alone puts the box back to its value.
    Box(1)->selectAll();
    QTest::keyClicks(Box(1), "-");
    EXPECT_EQ(win->Distance(), -20);
    QTest::keyClick(Box(1), Qt::Key_Return);
    EXPECT_EQ(Box(1)->text(), "-20");
    // The number of copies does not go below 0: the minus is refused at once.
    Type(3, "-2");
    EXPECT_EQ(Box(3)->text(), "12");
    EXPECT_EQ(win->ACNumber(), 12);
    QTest::keyClick(Box(3), Qt::Key_Home);
    QTest::keyClicks(Box(3), "-");
    EXPECT_EQ(Box(3)->text(), "12");
    EXPECT_EQ(win->ACNumber(), 12);
    Press("cmd_1");
    EXPECT_EQ(win->Altitude(), -20);
}

// Closing with the close box keeps the typed values with frmCancel false. cmd_0 and Escape both
// hide the dialog with frmCancel true.
TEST_F(WPEditTest, CloseBoxCountsAsApplyAndCancelAsCancel) {
    Type(3, "3");
    win->close();
    EXPECT_FALSE(win->frmCancel());
    EXPECT_EQ(win->ACNumber(), 3);

    for (int way = 0; way < 2; ++way) {
        // Each pass builds its own dialog on the stack from the same context, so the first pass's
        // result cannot carry over.
        frmWPEdit other(ctx);
        other.show();
        if (way == 0) QTest::mouseClick(other.findChild<QPushButton*>("cmd_0"), Qt::LeftButton);
        if (way == 1) QTest::keyClick(&other, Qt::Key_Escape);
        EXPECT_FALSE(other.isVisible()) << way;
        EXPECT_TRUE(other.frmCancel()) << way;
    }
}

TEST_F(WPEditTest, PositionIsSavedOnClose) {
    win->move(40, 60);
    Press("cmd_1");
    EXPECT_EQ(env.settings.Get("frmWPEditLeft", ""), QString::number(win->x()));
    EXPECT_EQ(env.settings.Get("frmWPEditTop", ""), QString::number(win->y()));
}

TEST(WPEditInput, AcceptedNumbers) {
    struct Case {
        const char* text;
        std::optional<qint16> value;
    };
    // A number is accepted with a leading "+" or surrounding spaces, and fractions round half to
    // even. The accepted range is the qint16 range, so 32768 fails. An empty text, a lone sign or
    // trailing junk gives nullopt.
    for (const Case& c :
         {Case{"10", 10}, Case{"-25", -25}, Case{"+7", 7}, Case{" 30 ", 30}, Case{"2.5", 2},
          Case{"3.5", 4}, Case{"32767", 32767}, Case{"-32768", -32768}, Case{"32768", std::nullopt},
          Case{"", std::nullopt}, Case{"-", std::nullopt}, Case{"1x", std::nullopt}}) {
        EXPECT_EQ(wpedit::AcceptedNumber(c.text), c.value) << c.text;
    }
    // With negatives disallowed "-3" is refused, but "-0.4" rounds to 0 and is accepted.
    EXPECT_EQ(wpedit::AcceptedNumber("-3", false), std::nullopt);
    EXPECT_EQ(wpedit::AcceptedNumber("-0.4", false), 0);
    EXPECT_TRUE(wpedit::IsSignAlone("-", true));
    EXPECT_FALSE(wpedit::IsSignAlone("-", false));
    EXPECT_FALSE(wpedit::IsSignAlone("-1", true));
    // A tip for a non-number keeps the unit with no number before it. 100 km/h is 62.1 mph, shown
    // as 62.
    EXPECT_EQ(wpedit::FeetTip("x"), " feet");
    EXPECT_EQ(wpedit::MphTip("100"), "62 Mph");
}

TEST_F(WPEditTest, EachShowingStartsFromTheStartValues) {
    Type(0, "70");
    Arrow(3, +1);
    Press("cmd_1");
    EXPECT_EQ(win->Altitude(), 70);
    EXPECT_EQ(win->ACNumber(), 2);
    // Showing the dialog again puts back the start values but keeps the aircraft type in the
    // caption.
    win->show();
    EXPECT_EQ(Box(0)->text(), "10");
    EXPECT_EQ(win->Altitude(), 10);
    EXPECT_EQ(win->ACNumber(), 1);
    EXPECT_EQ(win->findChild<QGroupBox*>("fra1")->title(), "Duplicate Flight - Bf-109G-6");
}

// The copies need free wing names of the flight's regiment: the dialog says how many
// there are, its up-down stops there and a larger typed number is refused.
TEST_F(WPEditTest, TheCopiesStopAtWhatTheWingNamesAllowAndTheDialogSaysSo) {
    // The fixture's dialog is replaced because SetMaxCopies is called before show.
    win = std::make_unique<frmWPEdit>(ctx);
    win->SetAirCraftType("Bf-109G-6");
    win->SetMaxCopies(3);
    win->show();
    auto* note = win->findChild<QLabel*>("lblMaxCopies");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "At most 3: the free wing names of this flight's regiment.");
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        Arrow(3, +1);
        shown << Box(3)->text();
    }
    EXPECT_EQ(shown, QStringList({"2", "3", "3", "3"}));
    // After "3", each further "0" would give 30, 300 and so on, all above 3, so every one is
    // refused.
    Type(3, "30000");
    EXPECT_EQ(Box(3)->text(), "3");  // every digit that makes it more is refused
    EXPECT_EQ(win->ACNumber(), 3);
    Press("cmd_1");
    EXPECT_EQ(win->ACNumber(), 3);

    // No free name: nothing to copy.
    win = std::make_unique<frmWPEdit>(ctx);
    // With a limit of 0, the copies box starts at 0 instead of 1.
    win->SetMaxCopies(0);
    win->show();
    EXPECT_EQ(Box(3)->text(), "0");
    EXPECT_EQ(win->ACNumber(), 0);
}
