// The plane frames: what they show for a flight and what their edits store.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QTest>

#include "FlightsFixture.h"
#include "services/gui/Colors.h"
#include "widgets/FileValueItems.h"

using namespace flights;

class PlaneFrames : public FlightsTest {
protected:
    PlaneFrames() { UseSmallTables(); }
    const PlaneFrameWidgets& F(int i) const { return pane->Frame(i); }
    const PlaneSlot& Slot(int flight, int i) const { return FlightAt(flight).Slots[i]; }
};

TEST_F(PlaneFrames, OnlyThePlanesOfTheFlightAreFilledAndEnabled) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2")};
    Show(m);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(F(i).fraPlane->isEnabled(), i < 2) << i;
        EXPECT_EQ(F(i).cboAPSkin->isEnabled(), i < 2) << i;
    }
    EXPECT_EQ(ForeRef(F(3).lbl2), kBlack);
    EXPECT_FALSE(F(3).img->isVisible());
    EXPECT_EQ(pane->ListWidgets().fraGroup->title(), "I-16 Type 24");
    EXPECT_EQ(pane->findChild<QGroupBox*>("fraFlight")->title(),
              "I-16 Type 24 - Flight of 2 - Default");
}

// A frame that is off is empty: a one-plane flight shown after a four-plane one shows
// nothing of that flight in frames 2 to 4 (they kept its skills, skins and markings), nor
// does any frame in multiple selection.
TEST_F(PlaneFrames, FramesThatAreOffAreEmpty) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "4", "Custom"),
                 MakeFlight("r0101", "I_16TYPE24", "1", "2")};
    for (int i = 0; i < 4; ++i) m.Flights[0].Slots[i].Skill = QString::number(3 - i);
    m.Flights[0].Slots[3].Pilot = "pilot1.bmp";
    Show(m);
    ClickRow(0);
    ASSERT_EQ(F(3).cboSL->currentText(), "Rookie (0)");
    ClickRow(1);
    EXPECT_EQ(F(0).cboSL->currentText(), "Veteran (2)");
    const auto expectEmpty = [this](int i) {
        EXPECT_FALSE(F(i).fraPlane->isEnabled()) << i;
        for (const QComboBox* list : {F(i).cboSL, F(i).cboAPSkin, F(i).cboPSkin, F(i).cboPNoseArt})
            EXPECT_EQ(list->currentText(), "") << i << list->objectName().toStdString();
        EXPECT_FALSE(F(i).chkMark->isChecked()) << i;
    };
    for (int i = 1; i < 4; ++i) expectEmpty(i);
    ClickRow(0, true);
    ASSERT_EQ(pane->FlightSelectionMode(), FlightsPane::SelectionMode::Multiple);
    for (int i = 0; i < 4; ++i) expectEmpty(i);
}

TEST_F(PlaneFrames, SkinsAreMatchedWithoutLetterCaseAndMissingOnesMarkedRed) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "3"), MakeFlight("r0101", "BF_109G6", "1")};
    m.Flights[0].Slots[0].Skin = "vvs_green.bmp";
    m.Flights[0].Slots[1].Skin = "lost.bmp";
    m.Flights[1].Slots[0].Skin = "jg52.bmp";
    Show(m);
    ClickRow(0);
    EXPECT_EQ(F(0).cboAPSkin->currentText(), "VVS_green");
    EXPECT_EQ(ForeRef(F(0).lbl2), kBlue);
    EXPECT_EQ(F(0).lbl2->toolTip(),
              "Left click to view skin image, right click for skin directory");
    EXPECT_TRUE(F(0).img->isVisible());
    EXPECT_EQ(F(1).cboAPSkin->currentText(), "lost.bmp");
    EXPECT_EQ(fileitems::ValueOf(F(1).cboAPSkin, F(1).cboAPSkin->currentIndex()), "lost.bmp");
    EXPECT_EQ(ForeRef(F(1).lbl2), kRed);
    EXPECT_EQ(F(1).lbl2->toolTip(), "Click here");
    EXPECT_EQ(ForeRef(F(2).lbl2), kBlack);
    // The skin sub-menu lists the aircraft's skins, full paths in the tags.
    const QList<QAction*> skins = pane->ListWidgets().skinMenu->actions();
    ASSERT_EQ(skins.size(), 3);
    EXPECT_EQ(skins[0]->text(), "default");
    EXPECT_EQ(skins[1]->text(), "VVS_green");
    EXPECT_EQ(skins[1]->data().toString(), "/game/PaintSchemes/Skins/I-16type24/VVS_green.bmp");

    // An aircraft without a skin folder: "default" and the plane's own file, red.
    ClickRow(1);
    EXPECT_EQ(F(0).cboAPSkin->count(), 2);
    EXPECT_EQ(F(0).cboAPSkin->currentText(), "jg52.bmp");
    EXPECT_EQ(ForeRef(F(0).lbl2), kRed);
    EXPECT_EQ(pane->ListWidgets().skinMenu->actions().size(), 1);
}

TEST_F(PlaneFrames, ChoosingAFileStoresItsNameWithALowerCaseExtension) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2")};
    m.Flights[0].Slots[1].Skin = "lost.bmp";
    Show(m);
    F(0).cboAPSkin->setCurrentText("Winter");
    EXPECT_EQ(Slot(0, 0).Skin, "Winter.bmp");
    EXPECT_EQ(ForeRef(F(0).lbl2), kBlue);
    F(0).cboPSkin->setCurrentText("pilot_winter");
    EXPECT_EQ(Slot(0, 0).Pilot, "pilot_winter.bmp");
    EXPECT_EQ(ForeRef(F(0).lbl3), kBlue);
    EXPECT_GE(modifiedSpy->count(), 2);

    // "default" on a red label empties the field and leaves the mark; a skin clears it.
    F(1).cboAPSkin->setCurrentText("VVS_green");
    F(1).cboAPSkin->setCurrentText("default");
    EXPECT_EQ(Slot(0, 1).Skin, "");
    EXPECT_EQ(ForeRef(F(1).lbl2), kBlack);
}

TEST_F(PlaneFrames, DefaultOnARedLabelKeepsItRed) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1")};
    m.Flights[0].Slots[0].Pilot = "lost.bmp";
    m.Flights[0].Slots[0].Skin = "vvs_green.bmp";
    Show(m);
    ASSERT_EQ(ForeRef(F(0).lbl3), kRed);
    F(0).cboPSkin->setCurrentIndex(1);
    F(0).cboPSkin->setCurrentIndex(0);
    EXPECT_EQ(Slot(0, 0).Pilot, "");
    EXPECT_EQ(ForeRef(F(0).lbl3), kBlack);

    Show(m);
    ASSERT_EQ(ForeRef(F(0).lbl3), kRed);
    F(0).cboAPSkin->setCurrentIndex(0);
    F(0).cboPSkin->setCurrentIndex(0);  // already "default": no change, stays red
    EXPECT_EQ(ForeRef(F(0).lbl3), kRed);
}

TEST_F(PlaneFrames, NoseArtOnlyForUsGroupsWithANoseArtAircraft) {
    MissionRecord m;
    m.Flights = {MakeFlight("56FG00", "P_47D10", "2"), MakeFlight("r0100", "I_16TYPE24", "1"),
                 MakeFlight("56FG01", "I_16TYPE24", "1")};
    m.Flights[0].Slots[0].NoseArt = "lucky_lady.bmp";
    m.Flights[0].Slots[1].Pilot = "nobody.bmp";
    m.Flights[1].Slots[0].NoseArt = "lucky_lady.bmp";
    m.Flights[2].Slots[0].NoseArt = "hot_rod.bmp";
    Show(m);
    ClickRow(0);
    EXPECT_TRUE(F(0).cboPNoseArt->isEnabled());
    EXPECT_EQ(F(0).cboPNoseArt->currentText(), "Lucky_Lady");
    EXPECT_EQ(ForeRef(F(0).lbl4), kBlue);
    // Only the pilot skin is missing in plane 2.
    EXPECT_EQ(ForeRef(F(1).lbl3), kRed);
    EXPECT_EQ(ForeRef(F(1).lbl4), kBlack);
    EXPECT_EQ(ForeRef(F(1).lbl2), kBlack);

    ClickRow(1);  // not a US group
    EXPECT_FALSE(F(0).cboPNoseArt->isEnabled());
    EXPECT_EQ(F(0).cboPNoseArt->currentText(), "default");
    EXPECT_EQ(ForeRef(F(0).lbl4), kBlack);

    ClickRow(2);  // US group, aircraft without nose art: shown, not editable
    EXPECT_EQ(F(0).cboPNoseArt->currentText(), "Hot_Rod");
    EXPECT_FALSE(F(0).cboPNoseArt->isEnabled());
    EXPECT_FALSE(F(0).lbl4->isEnabled());
}

TEST_F(PlaneFrames, TypedNoseArtIsStoredAsTyped) {
    MissionRecord m;
    m.Flights = {MakeFlight("56FG00", "P_47D10", "1")};
    m.Flights[0].Slots[0].NoseArt = "lucky_lady.bmp";
    Show(m);
    QLineEdit* edit = F(0).cboPNoseArt->lineEdit();
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"Ace", "Ace.bmp"}, {"Ace.bmp", "Ace.bmp"}, {"default", ""}, {"", ""}};
    for (const auto& c : cases) {
        edit->setText(c.typed);
        EXPECT_EQ(Slot(0, 0).NoseArt, c.stored) << c.typed;
    }
    // Typing back the baseline value leaves the mission unmodified.
    edit->setText("lucky_lady");
    EXPECT_EQ(Slot(0, 0).NoseArt, "lucky_lady.bmp");
    EXPECT_FALSE(updateOn);
}

TEST_F(PlaneFrames, PlaneSkillsFollowCustom) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2", "Custom"),
                 MakeFlight("r0101", "I_16TYPE24", "2", "3")};
    m.Flights[0].Slots[0].Skill = "1";
    m.Flights[0].Slots[1].Skill = "9";  // no such item: one of its own, after the others
    Show(m);
    ClickRow(0);
    EXPECT_TRUE(F(0).cboSL->isEnabled());
    EXPECT_EQ(F(0).cboSL->currentIndex(), 1);
    EXPECT_EQ(F(1).cboSL->currentIndex(), 4);
    EXPECT_EQ(F(1).cboSL->currentText(), "9");
    EXPECT_EQ(Slot(0, 1).Skill, "9");
    F(0).cboSL->setCurrentIndex(2);
    EXPECT_EQ(Slot(0, 0).Skill, "2");
    EXPECT_EQ(modifiedSpy->count(), 1);
    EXPECT_TRUE(updateOn);
    F(0).cboSL->setCurrentIndex(1);  // the baseline again: unmodified
    EXPECT_EQ(modifiedSpy->count(), 2);
    EXPECT_FALSE(updateOn);

    ClickRow(1);
    EXPECT_FALSE(F(0).cboSL->isEnabled());
    EXPECT_EQ(F(0).cboSL->currentIndex(), 3);
}

TEST_F(PlaneFrames, MarkingsBoxStoresNumberOnAndColoursItsCaption) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2")};
    m.Flights[0].Slots[1].NumberOn = "0";
    m.Flights[0].Slots[1].Skin = "VVS_green.bmp";
    Show(m);
    EXPECT_TRUE(pane->ListWidgets().mnuAC[2]->isChecked());
    EXPECT_FALSE(F(1).chkMark->isChecked());
    EXPECT_EQ(ForeRef(F(1).chkMark), kBlack);  // own skin

    F(0).chkMark->setChecked(false);
    EXPECT_EQ(Slot(0, 0).NumberOn, "0");
    EXPECT_FALSE(pane->ListWidgets().mnuAC[2]->isChecked());
    EXPECT_EQ(ForeRef(F(0).chkMark), kRed);  // default skin, markings off
    F(1).chkMark->setChecked(true);
    EXPECT_EQ(Slot(0, 1).NumberOn, "");
    EXPECT_FALSE(pane->ListWidgets().mnuAC[2]->isChecked());
}

TEST_F(PlaneFrames, PlayerPlaneIsMarkedAndSetFromItsBox) {
    MissionRecord m;
    m.Player = "r0101";
    m.PlayerNum = "2";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "4"), MakeFlight("r0101", "I_16TYPE24", "1")};
    Show(m);
    ClickRow(1);
    // Plane 3 lies beyond the plane count: still marked, in a disabled frame.
    EXPECT_EQ(BackRef(F(2).fraPlane), kLightBlue);
    EXPECT_TRUE(F(2).chkPlayer->isChecked());
    EXPECT_FALSE(F(2).fraPlane->isEnabled());
    EXPECT_EQ(pane->PlayerStatusText(), "Group r0101 Plane 3");

    ClickRow(0);
    QTest::mouseClick(F(3).chkPlayer, Qt::LeftButton);
    EXPECT_EQ(Mission().Player, "r0100");
    EXPECT_EQ(Mission().PlayerNum, "3");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(F(i).chkPlayer->isChecked(), i == 3) << i;
    EXPECT_EQ(BackRef(F(3).chkMark), kLightBlue);
    EXPECT_EQ(BackRef(F(2).fraPlane), kButtonFace);
    EXPECT_EQ(pane->PlayerStatusText(), "Group r0100 Plane 4");

    QTest::mouseClick(F(3).chkPlayer, Qt::LeftButton);
    EXPECT_EQ(Mission().Player, "");
    EXPECT_EQ(Mission().PlayerNum, "");
    EXPECT_EQ(pane->PlayerStatusText(), "");
    EXPECT_GE(modifiedSpy->count(), 2);
}

TEST_F(PlaneFrames, PlayerBoxesOffForAIOnlyAndNonFlyableFlights) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2"), MakeFlight("I_StG200", "JU_87B2", "2")};
    m.Flights[0].OnlyAI = "1";
    Show(m);
    ClickRow(0);
    EXPECT_FALSE(F(0).chkPlayer->isEnabled());
    ClickRow(1);
    EXPECT_FALSE(F(1).chkPlayer->isEnabled());
    EXPECT_TRUE(F(1).chkMark->isEnabled());
}

// A value the lists hold no item for is an item of its own after theirs, shown as the file
// writes it, greyed, its tip saying why: a skin or pilot outside its folder, a flight skill
// beyond ace (the planes' lists off and showing it too), in the panel and the frames alike.
// Showing changes nothing.
TEST_F(PlaneFrames, ValuesWithoutAnItemAreItemsOfTheirOwn) {
    const QString path = env.WriteFile(
        "source/values.mis",
        "[MAIN]\r\n  MAP Normandy/load.ini\r\n  TIME 12.0\r\n[Wing]\r\n  r0100\r\n  r0101\r\n"
        "[r0100]\r\n  Planes 2\r\n  Skill 7\r\n  Class air.I_16TYPE24\r\n"
        "  skin0 $13.JG52_Bf 109E-4_white1.bmp\r\n  pilot0 De_08.bmp\r\n  pilot1 "
        "Pilot_Winter.bmp\r\n"
        "[r0101]\r\n  Planes 1\r\n  Skill 5\r\n  Skill0 2\r\n  Class air.I_16TYPE24\r\n");
    ShowMissionFile(path);
    const QList<FlightRecord> before = Mission().Flights;
    const auto expectOwnItem = [](const QComboBox* list, const QString& shown) {
        SCOPED_TRACE(list->objectName().toStdString());
        const int item = list->currentIndex();
        EXPECT_EQ(list->currentText(), shown);
        EXPECT_TRUE(fileitems::ValueOf(list, item).has_value());
        EXPECT_EQ(list->itemData(item, Qt::ToolTipRole).toString(),
                  "\"" + shown + "\" is not found among " +
                      (list->objectName().startsWith("cboPSkin")    ? "the game's pilot skins"
                       : list->objectName().startsWith("cboAPSkin") ? "the aircraft's skins"
                                                                    : "the skill levels") +
                      "; the mission holds it as written.");
        EXPECT_EQ(list->itemData(item, Qt::ForegroundRole).value<QColor>(),
                  list->palette().color(QPalette::PlaceholderText));
    };
    ClickRow(0);
    expectOwnItem(Panel().cboSkill, "7");
    for (int i = 0; i < 2; ++i) {
        expectOwnItem(F(i).cboSL, "7");
        EXPECT_FALSE(F(i).cboSL->isEnabled()) << i;
    }
    expectOwnItem(F(0).cboAPSkin, "$13.JG52_Bf 109E-4_white1.bmp");
    expectOwnItem(F(0).cboPSkin, "De_08.bmp");
    EXPECT_EQ(ForeRef(F(0).lbl2), kRed);
    EXPECT_EQ(ForeRef(F(0).lbl3), kRed);
    EXPECT_EQ(F(1).cboPSkin->currentText(), "pilot_winter");
    EXPECT_FALSE(fileitems::ValueOf(F(1).cboPSkin, F(1).cboPSkin->currentIndex()));
    EXPECT_EQ(F(1).cboPSkin->count(), 3);  // the other plane's file is not this one's
    EXPECT_EQ(F(1).cboAPSkin->currentText(), "default");

    // Per-plane skills: "Custom", each plane its own; the flight's line says 5.
    ClickRow(1);
    EXPECT_EQ(Panel().cboSkill->currentText(), "Custom");
    EXPECT_EQ(Panel().cboSkill->count(), 5);
    EXPECT_EQ(F(0).cboSL->currentText(), "Veteran (2)");
    EXPECT_TRUE(F(0).cboSL->isEnabled());
    EXPECT_EQ(F(0).cboPSkin->count(), 3);
    EXPECT_EQ(Mission().Flights, before);
    EXPECT_EQ(modifiedSpy->count(), 0);
}

// The colour references reach the palettes, through a mark set, taken away and set again,
// and over a palette that something else replaced.
TEST_F(PlaneFrames, ColourReferencesReachThePalettes) {
    MissionRecord m;
    m.Player = "r0101";
    m.PlayerNum = "0";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1"), MakeFlight("r0101", "I_16TYPE24", "1")};
    Show(m);
    const QColor face = QApplication::palette(F(0).fraPlane).color(QPalette::Window);
    const auto window = [this] { return F(0).fraPlane->palette().color(QPalette::Window); };
    for (const int row : {1, 0, 1}) {
        ClickRow(row);
        const QColor expected = row == 1 ? ColorFromRef(kLightBlue) : face;
        EXPECT_EQ(window(), expected) << row;
        EXPECT_EQ(F(0).lbl1->palette().color(QPalette::Window), expected) << row;
        EXPECT_EQ(F(0).chkPlayer->palette().color(QPalette::Window), expected) << row;
    }

    QLabel* label = F(0).lbl2;
    SetForeRef(label, kBlue);
    label->setPalette(QPalette(Qt::green, Qt::green));
    SetForeRef(label, kBlue);
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), ColorFromRef(kBlue));
}

// A player line names its flight in one word: a flight whose name holds a blank cannot
// be the player's, and its player boxes say why.
TEST_F(PlaneFrames, AFlightNameWithABlankCannotBeThePlayers) {
    const QString path =
        env.WriteFile("source/blank.mis",
                      "[MAIN]\r\n  MAP Normandy/load.ini\r\n  TIME 12.0\r\n[Wing]\r\n"
                      "  r0100 2\r\n[r0100 2]\r\n  Planes 1\r\n  Class air.I_16TYPE24\r\n");
    ShowMissionFile(path);
    ClickRow(0);
    ASSERT_EQ(FlightAt(0).WingName, "r0100 2");
    EXPECT_FALSE(F(0).chkPlayer->isEnabled());
    EXPECT_TRUE(F(0).chkPlayer->toolTip().contains("\"r0100 2\" holds a blank"))
        << F(0).chkPlayer->toolTip().toStdString();
    ctx.document.SetPlayer("r0100 2", "0");
    EXPECT_EQ(Mission().Player, "");
    EXPECT_FALSE(updateOn);
}
