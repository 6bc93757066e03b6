// The home-base editor driven as a user drives it, over the dogfight fixture mission
// and the fixture pool "ZEV_DF.txt" in the program's folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/ChangeDetection.h"
#include "mission/MissionReader.h"
#include "services/gui/Colors.h"
#include "widgets/ArrowUpDown.h"
#include "windows/frmDogFight/frmDogFight.h"

namespace {

// Each test gets a fresh environment: the pool file "ZEV_DF.txt" is written into the program's
// folder and the fixture mission is shown before any window exists, so every window reloads its
// pool from that file when it opens.
class DogFightTest : public ::testing::Test {
protected:
    DogFightTest() : ctx(env.Services()) {
        env.WriteFile("app/ZEV_DF.txt", ReadBytes(FixturePath("windows_bases/ZEV_DF.txt")));
        ShowFixtureMission(ctx.document, env.log, "windows_bases/DF_Bases.mis");
    }

    // Builds a new window on every call, which destroys the previous one and its connection. The
    // finished handler copies the working bases into the document only when frmCancel() is 0, the
    // value Apply leaves, so Cancel and the close box store nothing.
    void Open() {
        win = std::make_unique<frmDogFight>(ctx);
        win->SetBases(LiveBases());
        // As the caller does: Apply's result is applied through the document.
        QObject::connect(win.get(), &QDialog::finished, win.get(), [this] {
            if (win->frmCancel() == 0) ctx.document.ReplaceBornPlaces(win->WorkingCopy());
        });
        win->show();
    }
    // A missing control records a failure that names it, but the test goes on with the null
    // pointer that is returned.
    template <typename T>
    T* Get(const char* name) const {
        T* w = win->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList Rows(int list) const {
        QStringList texts;
        auto* l = Get<QTreeWidget>(list == 0 ? "lstAC_0" : "lstAC_1");
        for (int r = 0; r < l->topLevelItemCount(); ++r) texts << l->topLevelItem(r)->text(0);
        return texts;
    }
    // Selects exactly the listed rows and clears every other one, so a selection left by an
    // earlier step never adds to the next move.
    void Select(int list, const QStringList& texts) {
        auto* l = Get<QTreeWidget>(list == 0 ? "lstAC_0" : "lstAC_1");
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            l->topLevelItem(r)->setSelected(texts.contains(l->topLevelItem(r)->text(0)));
    }
    void Click(const char* name) { QTest::mouseClick(Get<QPushButton>(name), Qt::LeftButton); }
    // Moves one arrow click at a time, so the window shows and reloads each base on the way to the
    // target.
    void StepTo(int base) {
        auto* upd = Get<ArrowUpDown>("upd");
        while (upd->Value() < base) QTest::mouseClick(upd->UpButton(), Qt::LeftButton);
        while (upd->Value() > base) QTest::mouseClick(upd->DownButton(), Qt::LeftButton);
    }
    // Reads the bases straight from the document's mission at index 1, so after Apply it shows
    // what ReplaceBornPlaces stored, not the window's working copy.
    const QList<BornPlaceRecord>& LiveBases() const {
        return ctx.document.Missions()[1].BornPlaces;
    }
    // Sets the shown mission's bases before the window opens.
    void UseBases(QList<BornPlaceRecord> bases) { ctx.document.ReplaceBornPlaces(bases); }

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmDogFight> win;
};

// The rows a base shows when its stored aircraft list is empty; base 0 opens with them.
const QStringList kDefaultSet{"I-16 Type 24", "Yak-1b", "LaGG-3 series 29", "Bf-109G-2",
                              "Fw-190A-4"};

}  // namespace

// The stale row put in the table beforehand must be gone after opening, which shows the pool is
// read again from its file and not taken from memory.
TEST_F(DogFightTest, OpensOnBaseZeroWithThePoolReloadedFromItsFile) {
    ctx.tables.DogfightTable = {{"Stale", "STALE", "A", false}};
    Open();
    EXPECT_EQ(win->windowTitle(), "ZEV");
    EXPECT_EQ(Get<QLabel>("lbl")->text(), "0");
    EXPECT_EQ(Get<QLabel>("lblColor")->text(), "");
    auto* cbo = Get<QComboBox>("cbo");
    ASSERT_EQ(cbo->count(), 17);
    EXPECT_EQ(cbo->itemText(16), "Salad");
    EXPECT_EQ(cbo->currentText(), "Red");
    EXPECT_EQ(Get<QLabel>("lblColor")->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_EQ(Get<QSlider>("slide")->value(), 1000);
    // The file's seven, and base 2's aircraft that the pool lacks, in reserve.
    ASSERT_EQ(ctx.tables.DogfightTable.size(), 8);
    EXPECT_EQ(Rows(0), kDefaultSet);
    EXPECT_EQ(Rows(1), QStringList({"Il-2M (late)", "Ju-87D-3", "P_39N"}));
    // Both move buttons stay off until a row is selected in their list.
    EXPECT_FALSE(Get<QPushButton>("cmd1_0")->isEnabled());
    EXPECT_FALSE(Get<QPushButton>("cmd1_1")->isEnabled());
    EXPECT_EQ(Get<QTreeWidget>("lstAC_0")->headerItem()->text(0), "Aircraft");
}

TEST_F(DogFightTest, StepsThroughTheBases) {
    Open();
    StepTo(1);
    EXPECT_EQ(Get<QLabel>("lbl")->text(), "1");
    EXPECT_EQ(Get<QComboBox>("cbo")->currentText(), "Blue");
    EXPECT_EQ(Get<QSlider>("slide")->value(), 1500);
    EXPECT_EQ(Rows(0), QStringList({"Bf-109G-2", "Fw-190A-4"}));  // "fw_190a4" in the file
    EXPECT_EQ(Rows(1).size(), 6);
    StepTo(2);
    EXPECT_EQ(Rows(0), QStringList({"P_39N", "Yak-1b"}));  // a class the pool lacks by its name
    EXPECT_EQ(Get<QSlider>("slide")->value(), 9950);       // 12000 is beyond the slider
    QTest::mouseClick(Get<ArrowUpDown>("upd")->UpButton(), Qt::LeftButton);  // no wrap
    EXPECT_EQ(Get<QLabel>("lbl")->text(), "2");
    StepTo(0);
    EXPECT_EQ(Rows(0), kDefaultSet);
}

// Adding to a base that shows the default set writes the five defaults out as class names,
// followed by the new class. Taking that class out again leaves exactly the default set, so the
// stored list becomes empty once more.
TEST_F(DogFightTest, MovesBetweenThePoolsAndStoresAnEmptyListForTheDefaultSet) {
    Open();
    Select(1, {"Ju-87D-3"});
    ASSERT_TRUE(Get<QPushButton>("cmd1_1")->isEnabled());
    Click("cmd1_1");
    EXPECT_EQ(
        win->WorkingCopy()[0].AircraftList,
        QStringList({"I_16TYPE24", "YAK_1B", "LAGG_3SERIES29", "BF_109G2", "FW_190A4", "JU_87D3"}));
    EXPECT_EQ(Rows(1), QStringList({"Il-2M (late)", "P_39N"}));
    EXPECT_FALSE(Get<QPushButton>("cmd1_1")->isEnabled());

    Select(0, {"Ju-87D-3"});
    Click("cmd1_0");
    EXPECT_TRUE(win->WorkingCopy()[0].AircraftList.isEmpty());

    // Every aircraft out of the base: the base falls back to the default set.
    StepTo(1);
    Select(0, {"Bf-109G-2", "Fw-190A-4"});
    Click("cmd1_0");
    EXPECT_TRUE(win->WorkingCopy()[1].AircraftList.isEmpty());
    EXPECT_EQ(Rows(0), kDefaultSet);
}

// P_39N is in the pool only because base 2 lists it, yet it moves out to the reserve and back like
// a pool class.
TEST_F(DogFightTest, AClassThePoolLacksMovesLikeAnyOther) {
    Open();
    StepTo(2);
    Select(1, {"I-16 Type 24"});
    Click("cmd1_1");
    // The entries listed keep their order; the new one follows.
    EXPECT_EQ(win->WorkingCopy()[2].AircraftList, QStringList({"P_39N", "YAK_1B", "I_16TYPE24"}));
    Select(0, {"P_39N"});
    Click("cmd1_0");
    EXPECT_EQ(win->WorkingCopy()[2].AircraftList, QStringList({"YAK_1B", "I_16TYPE24"}));
    EXPECT_EQ(Rows(1).count("P_39N"), 1);  // into the reserve, and back
    Select(1, {"P_39N"});
    Click("cmd1_1");
    EXPECT_EQ(win->WorkingCopy()[2].AircraftList, QStringList({"YAK_1B", "I_16TYPE24", "P_39N"}));
    // The I-16 out again: every aircraft stands where it stood, so the list is the file's.
    Select(0, {"I-16 Type 24"});
    Click("cmd1_0");
    EXPECT_EQ(win->WorkingCopy()[2].AircraftList, QStringList({"P_39N", "YAK_1B"}));
}

// Changes colour, size and list on base 1, then checks that Apply wrote them into the document's
// live record while leaving the loaded snapshot alone.
TEST_F(DogFightTest, ApplyStoresColourSizeAndListsIntoTheLiveRecordOnly) {
    Open();
    StepTo(1);
    auto* cbo = Get<QComboBox>("cbo");
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Down);  // Blue -> Green
    EXPECT_EQ(Get<QLabel>("lblColor")->palette().color(QPalette::Window), QColor(0, 162, 0));
    QTest::keyClick(Get<QSlider>("slide"), Qt::Key_PageUp);  // keyboard changes count too
    Select(1, {"Yak-1b"});
    Click("cmd1_1");
    Click("cmd_0");

    EXPECT_EQ(win->frmCancel(), 0);
    EXPECT_FALSE(win->isVisible());
    const BornPlaceRecord& b = LiveBases()[1];
    // Going from Blue to Green stores army 3.
    EXPECT_EQ(b.Army, 3);
    // PageUp on the slider raised the radius by 5, from 1500 to 1505.
    EXPECT_EQ(b.Radius, 1505);
    EXPECT_EQ(b.AircraftList,
              QStringList({"BF_109G2", "fw_190a4", "YAK_1B"}));  // as the file wrote it
    // Position and the remaining fields pass through unchanged; only the edited fields differ.
    EXPECT_EQ(b.X, 88300);
    EXPECT_EQ(b.Y, 60000);
    EXPECT_EQ(b.MoreFields, "0 1 1000 0 0 0 0 0 0 0");
    EXPECT_EQ(LiveBases()[2].Radius, 12000);  // shown at the slider's end, never stored
    // The snapshot still holds army 2, and that difference is what marks mission 1 as modified.
    EXPECT_EQ(ctx.document.State().MissionSnapshot[1].BornPlaces[1].Army, 2);
    EXPECT_TRUE(IsMissionModified(ctx.document.State(), 1));
}

// Each way of closing makes colour, size and list changes first; none of them may reach either the
// live bases or the snapshot.
TEST_F(DogFightTest, CancelAndTheCloseBoxStoreNothing) {
    const QList<BornPlaceRecord> before = LiveBases();
    for (bool closeBox : {false, true}) {
        Open();
        QTest::keyClick(Get<QComboBox>("cbo"), Qt::Key_Down);
        QTest::keyClick(Get<QSlider>("slide"), Qt::Key_Right);
        Select(1, {"Ju-87D-3"});
        Click("cmd1_1");
        if (closeBox)
            win->close();
        else
            Click("cmd_1");
        EXPECT_EQ(win->frmCancel(), -1) << closeBox;
        EXPECT_EQ(LiveBases(), before);
        EXPECT_EQ(ctx.document.State().MissionSnapshot[1].BornPlaces, before);
    }
    Open();  // shows the bases as before
    EXPECT_EQ(Get<QComboBox>("cbo")->currentText(), "Red");
    EXPECT_EQ(Rows(0), kDefaultSet);
    // Closing also stored the window position in the settings.
    EXPECT_FALSE(env.settings.Get("frmDogFightTop").isEmpty());
}

// The default button asks first; with No the base keeps its two aircraft, and only Yes empties the
// list so the default rows appear.
TEST_F(DogFightTest, DefaultAsksAndOnlyYesEmptiesTheList) {
    Open();
    StepTo(1);
    env.prompts.QueueAnswer(MsgAnswer::No);
    Click("cmd2");
    ASSERT_EQ(env.prompts.Records().size(), 1);
    const PromptRecord& p = env.prompts.Records()[0];
    EXPECT_EQ(p.text,
              "This will set all flyable aircraft to this Home Base.\r\nAre you sure you want to "
              "do this?");
    EXPECT_EQ(p.buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.icon, MsgIcon::Question);
    EXPECT_EQ(p.title, "ZEV");
    EXPECT_EQ(win->WorkingCopy()[1].AircraftList.size(), 2);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Click("cmd2");
    EXPECT_TRUE(win->WorkingCopy()[1].AircraftList.isEmpty());
    EXPECT_EQ(Rows(0), kDefaultSet);
}

// Army 17 has no entry in the colour list. Stepping to base 1 and back checks that base 0 still
// loads its own size and rows, and Apply keeps army 17 because no colour was picked.
TEST_F(DogFightTest, AnArmyWithoutAColourStillShowsItsBase) {
    QList<BornPlaceRecord> bases = LiveBases();
    bases[0].Army = 17;
    UseBases(bases);
    Open();
    StepTo(1);
    StepTo(0);
    EXPECT_EQ(Get<QComboBox>("cbo")->currentIndex(), -1);
    EXPECT_EQ(Get<QLabel>("lblColor")->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(Get<QSlider>("slide")->value(), 1000);
    EXPECT_EQ(Rows(0), kDefaultSet);  // not the rows of base 1
    Click("cmd_0");
    EXPECT_EQ(LiveBases()[0].Army, 17);
}

// With no bases the counter shows 0, the colour box and default button are off and both lists are
// empty. Apply is still accepted and leaves the empty group as it was.
TEST_F(DogFightTest, AGroupWithoutBasesOpensWithNothingToEdit) {
    UseBases({});
    Open();
    EXPECT_EQ(Get<QLabel>("lbl")->text(), "0");
    EXPECT_FALSE(Get<QComboBox>("cbo")->isEnabled());
    EXPECT_FALSE(Get<QPushButton>("cmd2")->isEnabled());
    EXPECT_TRUE(Rows(0).isEmpty());
    EXPECT_TRUE(Rows(1).isEmpty());
    Click("cmd_0");
    EXPECT_EQ(win->frmCancel(), 0);
    EXPECT_TRUE(LiveBases().isEmpty());
}
