/*
 * Checks three GUI helpers against Qt widgets built in memory: ApplyColors, which recolours child
 * controls chosen by object name; the drop-down widening done by SetDropDownWidth and
 * WidenDropDownsOnOpen; and ShowComponentOutOfDate, which reports through a scripted prompt sink.
 * Each test builds a parent QWidget, adds named children with Add, runs the helper and then reads
 * back palettes, view widths or recorded prompts. The DropDownWidth fixture shows its window
 * before each test, so the combo has a screen for the width cap.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>

#include "platform/ScriptedPrompts.h"
#include "services/ComponentOutOfDate.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/Colors.h"
#include "services/gui/DropDownWidth.h"

namespace {

// Creates a child of type T owned by parent, so it is deleted with the window, and gives it the
// object name the helpers match on.
template <typename T>
T* Add(QWidget& parent, const char* name) {
    auto* w = new T(&parent);
    w->setObjectName(name);
    return w;
}

TEST(ApplyColors, ColoursExactlyTheInputControlNames) {
    QWidget window;
    const char* coloured[] = {"lstStatic", "txtName", "txtBrief", "cboSkill", "grdWP",
                              "lstAircraftList", "fralistHolder"};
    // Near misses that must keep their default palette, such as an upper-case variant of a
    // coloured name or a name that contains "Txt" after another prefix.
    const char* plain[] = {"tview", "imglst", "TXTName", "lblTxtInfo", "cmdOK", "lblMap"};
    for (const char* name : coloured) Add<QLineEdit>(window, name);
    for (const char* name : plain) Add<QLineEdit>(window, name);
    auto* tree = Add<QTreeWidget>(window, "lstStatic2");
    auto* combo = Add<QComboBox>(window, "cboWeather");
    // The default Base colour, read before ApplyColors runs, is what every plain control must
    // still show afterwards.
    const QColor before = window.findChild<QWidget*>("tview")->palette().color(QPalette::Base);

    // ColorRef keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    ApplyColors(&window, 0x0000FF, 0xFF0000);  // red text on blue

    const QColor red(255, 0, 0), blue(0, 0, 255);
    for (const char* name : coloured) {
        const QPalette p = window.findChild<QWidget*>(name)->palette();
        EXPECT_EQ(p.color(QPalette::Base), blue) << name;
        EXPECT_EQ(p.color(QPalette::Text), red) << name;
    }
    for (const char* name : plain)
        EXPECT_EQ(window.findChild<QWidget*>(name)->palette().color(QPalette::Base), before) << name;
    // For an item view the colour lands on its viewport. For a combo it lands on the button text
    // and on the popup view.
    EXPECT_EQ(tree->viewport()->palette().color(QPalette::Base), blue);
    EXPECT_EQ(combo->palette().color(QPalette::ButtonText), red);
    EXPECT_EQ(combo->view()->palette().color(QPalette::Base), blue);
}

TEST(ApplyColors, SystemColourValues) {
    QWidget window;
    auto* edit = Add<QTextEdit>(window, "txtBrief");
    // Values with the top bit set are system colours, which ColorFromRef resolves from the
    // application palette, so the expected colours are whatever that palette holds.
    ApplyColors(&window, 0x80000008, 0x80000005);  // window text on window background
    EXPECT_EQ(edit->palette().color(QPalette::Text), ColorFromRef(0x80000008));
    EXPECT_EQ(edit->palette().color(QPalette::Base), ColorFromRef(0x80000005));
}

class DropDownWidth : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(300, 200);
        combo_ = Add<QComboBox>(window_, "cboSkill");
        combo_->resize(120, 25);
        // Showing the window gives the combo a screen, which the widest case needs for its cap.
        window_.show();
    }
    // The helper's result is read as the popup view's minimum width; 0 means it never set one.
    int Width() const { return combo_->view()->minimumWidth(); }
    int ItemWidth(const QString& text) const {
        // The expected width of an item is its text advance in the combo's font plus 30 pixels;
        // text 200 pixels wide gives 230.
        return QFontMetrics(combo_->font()).horizontalAdvance(text) + 30;
    }

    QWidget window_;
    QComboBox* combo_ = nullptr;
};

TEST_F(DropDownWidth, EmptyListIsLeftAlone) {
    EXPECT_FALSE(SetDropDownWidth(combo_));
    EXPECT_FALSE(SetDropDownWidth(nullptr));
    // An empty combo and a null pointer both return false, and the view keeps its default minimum
    // of 0.
    EXPECT_EQ(Width(), 0);
}

TEST_F(DropDownWidth, NarrowItemsChangeNothing) {
    combo_->addItems({"Rookie", "Ace"});
    const int before = Width();
    EXPECT_TRUE(SetDropDownWidth(combo_));
    // Items narrower than the 120-pixel combo are measured, so the call returns true, but they
    // leave the minimum width unchanged.
    EXPECT_EQ(Width(), before);
}

TEST_F(DropDownWidth, WidensToWidestItemAndCapsAtScreen) {
    const QString wide = "Messerschmitt Bf-109 G-6 Late with the wide canopy";
    combo_->addItems({"Ace", wide, "Veteran"});
    EXPECT_TRUE(SetDropDownWidth(combo_));
    EXPECT_EQ(Width(), ItemWidth(wide));
    // A narrower list afterwards keeps the wider drop-down.
    combo_->clear();
    combo_->addItem("Ace");
    EXPECT_TRUE(SetDropDownWidth(combo_));
    // The width only grows: after the list is cleared to one short item it stays at the wide
    // item's width.
    EXPECT_EQ(Width(), ItemWidth(wide));

    combo_->addItem(QString(400, 'W'));
    EXPECT_TRUE(SetDropDownWidth(combo_));
    // A line of 400 'W' characters is wider than any screen, so the width stops at the screen
    // width minus 20 pixels.
    EXPECT_EQ(Width(), combo_->screen()->geometry().width() - 20);
}

TEST_F(DropDownWidth, OpeningTheListWidensIt) {
    const QString wide = "A long squadron name that does not fit the box at all";
    combo_->addItems({"Ace", wide});
    WidenDropDownsOnOpen(&window_);
    WidenDropDownsOnOpen(&window_);  // a second call adds no second watcher
    // F4 opens the combo's popup, which lets the watcher installed above widen the list before it
    // shows.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(combo_, &press);
    EXPECT_EQ(Width(), ItemWidth(wide));
    // The list that opened is that wide.
    ASSERT_TRUE(combo_->view()->isVisible());
    // The popup window frames the view, so it is at least as wide as the widened list.
    EXPECT_GE(combo_->view()->window()->width(), ItemWidth(wide));
    // Closing the popup leaves no open list behind for later tests.
    combo_->hidePopup();
}

TEST(ComponentOutOfDate, ShowsTheMessageThenEnds) {
    ScriptedPrompts prompts;
    bool ended = false;
    // The callback stands in for ending the run; it must be called, and exactly one prompt must be
    // recorded.
    ShowComponentOutOfDate(prompts, [&] { ended = true; });
    ASSERT_EQ(prompts.Records().size(), 1);
    const PromptRecord& shown = prompts.Records().first();
    EXPECT_EQ(shown.text,
              "A component that this program uses is out of date, please visit\n"
              "the web site were you got this program and get the latest version.");
    EXPECT_EQ(shown.icon, MsgIcon::Critical);
    EXPECT_EQ(shown.buttons, MsgButtons::OK);
    EXPECT_EQ(shown.title, "ZEV");
    EXPECT_TRUE(ended);
}
}  // namespace
