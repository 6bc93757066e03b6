// The plane frames' file labels (view, report, import) and the "Change Flight Skin" items,
// over a small game folder of our own.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "FlightsFixture.h"
#include "services/Numbers.h"
#include "services/reference/PaintSchemes.h"
#include "windows/frmView/frmView.h"

using namespace flights;

class PlaneImages : public FlightsTest {
protected:
    PlaneImages() {
        UseSmallTables();
        game = env.MakeFolder("game");
        skins = env.MakeFolder("game/PaintSchemes/Skins/I-16type24");
        env.WriteFile("game/PaintSchemes/Skins/I-16type24/VVS_green.bmp", "BM green");
        env.WriteFile("game/PaintSchemes/Skins/I-16type24/Winter.bmp", "BM winter");
        env.WriteFile("game/PaintSchemes/Skins/P-47D10/Razorback.bmp", "BM razor");
        env.WriteFile("game/PaintSchemes/Pilots/pilot_summer.bmp", "BM pilot");
        env.WriteFile("game/PaintSchemes/Noseart/Lucky_Lady.bmp", "BM lady");
        ctx.GamePath = game;
        ctx.AircraftImagesPath = env.MakeFolder("images");
        LoadPlaneSkins(ctx.tables, game, env.log, env.prompts, env.settings);
        LoadPilotSkins(ctx.PilotSkinFiles, game);
        LoadNoseArt(ctx.NoseArtFiles, game);
        pane->InitLists();
        pane->SetFlightWindows({.ViewImage = [this](const QString& file, const QString& caption) {
            viewed << file << caption;
        }});
    }
    const PlaneFrameWidgets& F(int i) const { return pane->Frame(i); }
    const PlaneSlot& Slot(int flight, int i) const { return FlightAt(flight).Slots[i]; }
    void Click(QLabel* label, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(label, button);
    }

    QString game, skins;
    QStringList viewed;
};

TEST_F(PlaneImages, ABlueSkinLabelShowsThePreviewElseTheSkinFile) {
    env.WriteFile("images/VVS_green.jpg", "JPEG");
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2")};
    m.Flights[0].Slots[0].Skin = "vvs_green.bmp";
    m.Flights[0].Slots[1].Skin = "winter.bmp";
    Show(m);
    ASSERT_EQ(ForeRef(F(0).lbl2), kBlue);
    Click(F(0).lbl2);
    Click(F(1).lbl2, Qt::MiddleButton);
    EXPECT_EQ(viewed, (QStringList{ctx.AircraftImagesPath + "/VVS_green.jpg", "ZEV - VVS_green",
                                   skins + "/Winter.bmp", "ZEV - Winter"}));
    EXPECT_TRUE(env.prompts.Records().isEmpty());
}

TEST_F(PlaneImages, AFileGoneFromDiskLosesItsReferenceAndCountsAsAnEdit) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1")};
    m.Flights[0].Slots[0].Pilot = "pilot_summer.bmp";
    Show(m);
    ASSERT_EQ(ForeRef(F(0).lbl3), kBlue);
    QFile::remove(game + "/PaintSchemes/Pilots/pilot_summer.bmp");
    Click(F(0).lbl3);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].text,
              "The file is not valid and it's reference will be removed.");
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(Slot(0, 0).Pilot.isEmpty());
    EXPECT_EQ(ForeRef(F(0).lbl3), kBlack);
    EXPECT_TRUE(viewed.isEmpty());
    // The lost reference is kept until saved or answered like any other change.
    EXPECT_TRUE(updateOn);
}

TEST_F(PlaneImages, RedLabelsReportTheMissingFile) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1"), MakeFlight("56FG00", "P_47D10", "1")};
    m.Flights[0].Slots[0].Pilot = "gone.bmp";
    m.Flights[0].Slots[0].Skin = "lost.bmp";
    m.Flights[1].Slots[0].NoseArt = "pinup.bmp";
    Show(m);
    ClickRow(0);
    Click(F(0).lbl3);
    Click(F(0).lbl2);
    ClickRow(1);
    ASSERT_EQ(ForeRef(F(0).lbl4), kRed);
    Click(F(0).lbl4);
    EXPECT_EQ(env.prompts.Texts(), (QStringList{"Pilot skin gone.bmp doesn't exist.",
                                                "Plane skin lost.bmp doesn't exist.",
                                                "Nose Art pinup.bmp doesn't exist."}));
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::None);
    EXPECT_TRUE(viewed.isEmpty());
}

// A file that is there but lies outside its folder is not opened, and the message says
// so (it used to report it as gone and drop the reference).
TEST_F(PlaneImages, ANameLeadingOutOfItsFolderOpensNothingAndSaysWhy) {
    // Names of files that are in the lists, so the labels turn blue.
    env.WriteFile("outside/pilot_summer.bmp", "BM outside");
    env.WriteFile("outside/Lucky_Lady.bmp", "BM outside");
    env.WriteFile("outside/Winter.bmp", "BM outside");
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1"), MakeFlight("56FG00", "P_47D10", "1")};
    m.Flights[0].Slots[0].Pilot = "../../../outside/pilot_summer.bmp";
    m.Flights[0].Slots[0].Skin = "../../../../outside/winter.bmp";
    m.Flights[1].Slots[0].NoseArt = "../../../outside/lucky_lady.bmp";
    Show(m);
    ClickRow(0);
    ASSERT_EQ(ForeRef(F(0).lbl3), kBlue);
    Click(F(0).lbl3);
    Click(F(0).lbl2);
    ClickRow(1);
    ASSERT_EQ(ForeRef(F(0).lbl4), kBlue);
    Click(F(0).lbl4);
    EXPECT_TRUE(viewed.isEmpty()) << viewed.join(", ").toStdString();
    EXPECT_EQ(env.prompts.Texts(),
              (QStringList{"../../../outside/pilot_summer.bmp lies outside the folder " + game +
                               "/PaintSchemes/Pilots.",
                           "../../../../outside/winter.bmp lies outside the folder " + skins + ".",
                           "../../../outside/lucky_lady.bmp lies outside the folder " + game +
                               "/PaintSchemes/Noseart."}));
    EXPECT_EQ(Slot(0, 0).Pilot, "../../../outside/pilot_summer.bmp");
    EXPECT_EQ(Slot(1, 0).NoseArt, "../../../outside/lucky_lady.bmp");
    EXPECT_FALSE(updateOn);
}

// A skin lies in its aircraft's skin folder: one the mission names elsewhere in the game
// folder is refused for lying outside that folder, named as the mission writes it.
TEST_F(PlaneImages, ASkinElsewhereInTheGameFolderIsRefusedNamingItsFolderAsWritten) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1")};
    const QString written = "..\\..\\Pilots\\Pilot_Summer.bmp";
    m.Flights[0].SectionLines = {"[r0100]", "  Planes 1", "  skin0 " + written};
    m.Flights[0].Slots[0].Skin = written.toLower();
    Show(m);
    ASSERT_EQ(ForeRef(F(0).lbl2), kRed);
    Click(F(0).lbl2);
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Plane skin " + written + " lies outside the folder " + skins + "."});
    EXPECT_TRUE(viewed.isEmpty());
    EXPECT_EQ(Slot(0, 0).Skin, written.toLower());
}

// A skin that is a link out of the game folder, or a pipe, is not opened either.
TEST_F(PlaneImages, ASkinFileThatIsALinkOutOrAPipeIsRefusedWithItsReason) {
    const QString outside = env.WriteFile("outside/Desert.bmp", "BM desert");
    ASSERT_TRUE(QFile::link(outside, skins + "/Desert.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(skins + "/Pipe.bmp").constData(), 0600), 0);
    ReLoadSinglePlaneSkin(ctx.tables, GetSkinIndex(ctx.tables, "I16TYPE24"), env.log);
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2")};
    m.Flights[0].Slots[0].Skin = "desert.bmp";
    m.Flights[0].Slots[1].Skin = "pipe.bmp";
    Show(m);
    ASSERT_EQ(ForeRef(F(0).lbl2), kBlue);
    ASSERT_EQ(ForeRef(F(1).lbl2), kRed);  // a pipe is no skin the list offers
    Click(F(0).lbl2);
    Click(F(1).lbl2);
    EXPECT_EQ(env.prompts.Texts(), (QStringList{"desert.bmp lies outside the folder " + skins + ".",
                                                "Plane skin pipe.bmp is not a regular file."}));
    EXPECT_TRUE(viewed.isEmpty());
    EXPECT_EQ(Slot(0, 0).Skin, "desert.bmp");
    EXPECT_FALSE(updateOn);
}

// A file name the game's code page cannot hold would be saved as "????.bmp", and the
// panel would then show "default" in red: it is refused where it is chosen.
TEST_F(PlaneImages, ASkinNameOutsideTheCodePageIsRefusedWhereverItIsChosen) {
    const QString zima = QString::fromUtf8("зима");
    const QString refusal =
        ".bmp holds letters the game's code page cannot hold: " + QString::fromUtf8("з, и, м, а") +
        ".\nIt was not chosen.";
    env.WriteFile("game/PaintSchemes/Skins/I-16type24/" + zima + ".bmp", "BM zima");
    ReLoadSinglePlaneSkin(ctx.tables, GetSkinIndex(ctx.tables, "I16TYPE24"), env.log);
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1"), MakeFlight("r0101", "I_16TYPE24", "1")};
    m.Flights[0].Slots[0].Skin = "winter.bmp";
    Show(m);
    const MissionRecord before = Mission();

    // The frame's list: the plane keeps its skin and the list shows it again.
    QComboBox* list = F(0).cboAPSkin;
    const int item = list->findText(zima);
    ASSERT_GE(item, 0);
    list->setCurrentIndex(item);
    EXPECT_EQ(list->currentText(), "Winter");
    // "Change Flight Skin" on both flights.
    ClickRow(0);
    ClickRow(1, true);
    QAction* menuItem = nullptr;
    for (QAction* a : pane->ListWidgets().skinMenu->actions())
        if (a->text() == zima) menuItem = a;
    ASSERT_NE(menuItem, nullptr);
    menuItem->trigger();
    // The import of such a file copies nothing.
    ClickRow(0);
    const QString download = env.WriteFile("downloads/" + zima + "2.bmp", "BM");
    env.dialogs.QueuePath(download);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_FALSE(QFile::exists(skins + "/" + zima + "2.bmp"));

    EXPECT_EQ(env.prompts.Texts(),
              (QStringList{zima + refusal, zima + refusal, zima + "2" + refusal}));
    EXPECT_EQ(Mission(), before);
    EXPECT_FALSE(updateOn);
}

// A name is one word of one line: "aa" + line feed + "[MAIN].bmp" chosen as a pilot would
// write a line "[MAIN].bmp" into the mission. Such files are never listed (the user is told
// which, once), and a name typed or picked with a line break or a tab is refused.
TEST_F(PlaneImages, ANameWithALineBreakOrATabIsNeverListedChosenOrTyped) {
    const QString pilots = game + "/PaintSchemes/Pilots";
    env.WriteFile("game/PaintSchemes/Pilots/aa\n[MAIN].bmp", "BM");
    env.WriteFile("game/PaintSchemes/Pilots/tab\there.bmp", "BM");
    LoadPilotSkins(ctx.PilotSkinFiles, game, &ctx.LeftOut);
    EXPECT_EQ(ctx.PilotSkinFiles, QStringList{pilots + "/pilot_summer.bmp"});
    ctx.LeftOut.Tell(env.prompts, env.log);
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"These files of the folder " + pilots +
                          " are not listed:\n\naa\\n[MAIN].bmp (name holds a line break)\n"
                          "tab\\there.bmp (name holds a tab)"});
    EXPECT_TRUE(QString::fromUtf8(ReadBytes(env.log.Path()))
                    .contains("Not listed: " + pilots +
                              "/aa\\n[MAIN].bmp (name holds a line break) LoadPilotSkins\r\n"));
    // Told once a run.
    LoadPilotSkins(ctx.PilotSkinFiles, game, &ctx.LeftOut);
    ctx.LeftOut.Tell(env.prompts, env.log);
    EXPECT_EQ(env.prompts.Texts().size(), 1);

    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1"), MakeFlight("56FG00", "P_47D10", "1")};
    Show(m);
    const MissionRecord before = Mission();
    // Typed as nose art.
    ClickRow(1);
    F(0).cboPNoseArt->setEditText("a\tb");
    // Picked for import.
    ClickRow(0);
    env.dialogs.QueuePath(env.WriteFile("downloads/aa\n[MAIN].bmp", "BM"));
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_FALSE(QFileInfo::exists(skins + "/aa\n[MAIN].bmp"));
    EXPECT_EQ(env.prompts.Texts().mid(1),
              (QStringList{"a\\tb.bmp holds a tab.\nIt was not chosen.",
                           "aa\\n[MAIN].bmp holds a line break.\nIt was not chosen."}));
    EXPECT_EQ(Mission(), before);
    EXPECT_FALSE(updateOn);
}

TEST_F(PlaneImages, ImportCopiesIntoTheAircraftsFolderAndChoosesTheSkin) {
    env.settings.Save("SkinDirTemp", env.Root());
    const QString file = env.WriteFile("downloads/New_Camo.BMP", "BM camo");
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2")};
    Show(m);
    env.dialogs.QueuePath(file);
    Click(F(1).lbl2, Qt::RightButton);
    ASSERT_EQ(env.dialogs.Calls().size(), 1);
    EXPECT_EQ(env.dialogs.Calls()[0].Title, "Plane Skins");
    EXPECT_EQ(env.dialogs.Calls()[0].Filter, "Skins (*.bmp)|*.bmp");
    EXPECT_EQ(QDir::cleanPath(env.dialogs.Calls()[0].ShownFolder), skins);
    EXPECT_EQ(ReadBytes(skins + "/New_Camo.BMP"), "BM camo");
    EXPECT_EQ(F(1).cboAPSkin->currentText(), "New_Camo");
    EXPECT_EQ(Slot(0, 1).Skin, "New_Camo.bmp");
    EXPECT_EQ(ForeRef(F(1).lbl2), kBlue);
    EXPECT_TRUE(updateOn);
    // The table row was read again; frame 0 gets it at its next fill.
    EXPECT_TRUE(ctx.tables.SkinTable[GetSkinIndex(ctx.tables, "I16TYPE24")].Files.contains(
        skins + "/New_Camo.BMP"));

    // A file of that name is replaced only when the user agrees.
    const QString winter = env.WriteFile("downloads/winter.bmp", "BM new winter");
    env.dialogs.QueuePath(winter);
    env.prompts.QueueAnswer(MsgAnswer::No);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(ReadBytes(skins + "/Winter.bmp"), "BM winter");
    EXPECT_EQ(Slot(0, 0).Skin, "");
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].buttons, MsgButtons::YesNo);
    env.dialogs.QueuePath(winter);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(ReadBytes(skins + "/Winter.bmp"), "BM new winter");
    EXPECT_FALSE(QFile::exists(skins + "/winter.bmp"));
    EXPECT_EQ(Slot(0, 0).Skin, "Winter.bmp");
}

// Whatever holds the skin's name in the folder is taken: a link leading out of the folder
// or nowhere is asked for and replaced itself, never written through; a name holding
// backslashes is copied under that name into the folder.
TEST_F(PlaneImages, ImportNeverWritesThroughALinkOrOutOfTheSkinFolder) {
    const QString outside = env.WriteFile("outside/Desert.bmp", "BM outside");
    ASSERT_TRUE(QFile::link(outside, skins + "/Desert.bmp"));
    ASSERT_TRUE(QFile::link(env.Path("outside/Gone.bmp"), skins + "/Gone.bmp"));
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1")};
    Show(m);
    const QString desert = env.WriteFile("downloads/desert.bmp", "BM new desert");
    env.dialogs.QueuePath(desert);
    env.prompts.QueueAnswer(MsgAnswer::No);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"The skin folder already holds Desert.bmp.\nDo you want to replace it?"});
    EXPECT_TRUE(QFileInfo(skins + "/Desert.bmp").isSymLink());
    env.dialogs.QueuePath(desert);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_FALSE(QFileInfo(skins + "/Desert.bmp").isSymLink());
    EXPECT_EQ(ReadBytes(skins + "/Desert.bmp"), "BM new desert");
    EXPECT_EQ(ReadBytes(outside), "BM outside");
    // The folder listed again leaves out the link that leads nowhere, and says so once.
    ASSERT_EQ(env.prompts.Records().size(), 3);
    EXPECT_EQ(env.prompts.Texts()[2],
              "These files of the folder " + skins +
                  " are not listed:\n\nGone.bmp (a link that leads nowhere)");

    env.dialogs.QueuePath(env.WriteFile("downloads/Gone.bmp", "BM gone"));
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(env.prompts.Records().size(), 4);
    EXPECT_EQ(ReadBytes(skins + "/Gone.bmp"), "BM gone");
    EXPECT_FALSE(QFile::exists(env.Path("outside/Gone.bmp")));

    env.dialogs.QueuePath(env.WriteFile("downloads/..\\..\\Evil.bmp", "BM evil"));
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(ReadBytes(skins + "/..\\..\\Evil.bmp"), "BM evil");
    EXPECT_FALSE(QFile::exists(game + "/PaintSchemes/Evil.bmp"));
    EXPECT_EQ(env.prompts.Records().size(), 4);
}

TEST_F(PlaneImages, ImportFromTheSkinFolderItselfCopiesNothingAndCancelDoesNothing) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1")};
    Show(m);
    env.dialogs.QueueCancel();
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(Slot(0, 0).Skin, "");
    env.dialogs.QueuePath(skins + "/Winter.bmp");
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_EQ(ReadBytes(skins + "/Winter.bmp"), "BM winter");
    EXPECT_EQ(Slot(0, 0).Skin, "Winter.bmp");
}

TEST_F(PlaneImages, ImportForAnAircraftWithoutSkinFolderCopiesNowhere) {
    const QString file = env.WriteFile("downloads/Camo.bmp", "BM camo");
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "LAGG_3SERIES29", "1")};
    Show(m);
    env.dialogs.QueuePath(file);
    Click(F(0).lbl2, Qt::RightButton);
    EXPECT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::Exclamation);
    QStringList copies;
    for (const QString& dir :
         QDir(game + "/PaintSchemes/Skins").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copies << QDir(game + "/PaintSchemes/Skins/" + dir).entryList({"Camo.bmp"}, QDir::Files);
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(Slot(0, 0).Skin, "");
}

TEST_F(PlaneImages, ChangeFlightSkinGivesEverySelectedPlaneTheSkinWithMarkingsOff) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "2"), MakeFlight("r0101", "I_16TYPE24", "3"),
                 MakeFlight("r0102", "I_16TYPE24", "1")};
    Show(m);
    ClickRow(0);
    ClickRow(1, true);
    QMenu* menu = pane->ListWidgets().skinMenu;
    ASSERT_EQ(menu->actions().size(), 3);
    ASSERT_EQ(menu->actions()[2]->text(), "Winter");
    menu->actions()[2]->trigger();
    for (int f : {0, 1}) {
        for (int p = 0; p < Val(FlightAt(f).Planes); ++p) {
            EXPECT_EQ(Slot(f, p).Skin, "Winter.bmp") << f << p;
            EXPECT_EQ(Slot(f, p).NumberOn, "0") << f << p;
        }
    }
    EXPECT_EQ(Slot(2, 0).Skin, "");
    EXPECT_TRUE(updateOn);

    ClickRow(ctx.document.CurFlight());
    const int shown = ctx.document.CurFlight();
    EXPECT_EQ(F(0).cboAPSkin->currentText(), "Winter");
    EXPECT_FALSE(F(0).chkMark->isChecked());
    EXPECT_FALSE(pane->ListWidgets().mnuAC[2]->isChecked());

    // The first item, once the menu is built, stores "default", shown as the default skin.
    menu->actions()[0]->trigger();
    EXPECT_EQ(Slot(shown, 0).Skin, "default");
    EXPECT_EQ(F(0).cboAPSkin->currentText(), "default");
    EXPECT_EQ(ForeRef(F(0).lbl2), kBlack);
}

TEST_F(PlaneImages, TheProgramsViewerShowsThePicture) {
    MissionRecord m;
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "1")};
    m.Flights[0].Slots[0].Skin = "winter.bmp";
    Show(m);
    pane->SetFlightWindows(RealFlightWindows(ctx, pane.get()));
    QString title, file;
    QTimer::singleShot(0, [&] {
        if (auto* view = qobject_cast<frmView*>(QApplication::activeModalWidget())) {
            title = view->windowTitle();
            file = view->FileName();
            view->reject();
        }
    });
    Click(F(0).lbl2);
    EXPECT_EQ(title, "ZEV - Winter");
    EXPECT_EQ(file, skins + "/Winter.bmp");
}
