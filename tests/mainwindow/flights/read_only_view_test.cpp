// A mission read incompletely stays read-only, but can be looked at in full through the
// real main window: the flight pop-up opens with its viewing commands (the waypoint
// editor and the stationary list without Apply, the copy to the clipboard), the status
// bar keeps naming the line, and the file is unchanged after every command. The fixture's
// route line "280.0065ShAP00" is two numbers a campaign generator ran together.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "FlightsFixture.h"
#include "WindowFixture.h"
#include "platform/CodePage.h"
#include "windows/frmDogFight/frmDogFight.h"
#include "windows/frmWP/WaypointGrid.h"
#include "windows/frmWP/frmWP.h"

namespace read_only_view_test {

// The lines first to last (1-based, as an editor counts them) of a file, each followed by
// CR LF, as the clipboard holds them.
QString FileLines(const QByteArray& bytes, int first, int last) {
    const QStringList lines = DecodeAnsi(bytes).split("\r\n");
    return lines.mid(first - 1, last - first + 1).join("\r\n") + "\r\n";
}

class ReadOnlyView : public WindowTest {
protected:
    void Open(const QString& fixture) {
        path = env.WriteFile("missions/" + QFileInfo(fixture).fileName(),
                             ReadBytes(FixturePath(fixture)));
        asRead = ReadBytes(path);
        ASSERT_EQ(Launch(), frmZEV::StartResult::Run);
        Window().show();
        pane = Find<FlightsPane>("flights");
    }
    QAction* Item(int i) const { return pane->ListWidgets().mnuAC[i]; }
    const MissionRecord& Shown() const { return *ctx.document.Current(); }
    void Select(const QList<int>& flights) {
        for (qsizetype i = 0; i < flights.size(); ++i)
            ClickFlightRow(pane->ListWidgets().lstPlanes, flights[i], i > 0);
    }
    // "Copy Selected to Clipboard" on the flight alone; what the clipboard then holds.
    QString CopyOf(int flight) {
        Select({flight});
        Item(kCopyToClipboard)->trigger();
        return QGuiApplication::clipboard()->text();
    }
    // Runs command; inspect sees the modal window it opens, which is then closed.
    QString WithModal(const std::function<void()>& command,
                      const std::function<void(QWidget*)>& inspect) {
        QString seen;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            seen = modal->objectName();
            inspect(modal);
            modal->close();
        });
        command();
        return seen;
    }
    // Nothing can be saved, the status bar names the line, the file is as it was.
    void ExpectUntouched() {
        EXPECT_FALSE(Find<QPushButton>("cmd_3")->isEnabled());
        EXPECT_FALSE(ctx.document.IsModified());
        EXPECT_EQ(Find<QLabel>("staBar_1")->text(), kStatus);
        EXPECT_EQ(ReadBytes(path), asRead);
    }

    const QString kStatus =
        "Read-only: line 22: NORMFLY 81337.16 164880.47 1025.0 280.0065ShAP00 1 &0";
    QString path;
    QByteArray asRead;
    FlightsPane* pane = nullptr;
};

TEST_F(ReadOnlyView, ThePopupOpensWithItsViewingCommandsOnly) {
    Open("flights/generator_campaign.mis");
    ASSERT_TRUE(Shown().ReadFailed);
    ASSERT_EQ(Shown().Flights.size(), 2);
    ExpectUntouched();
    Select({0});
    EXPECT_TRUE(pane->ListWidgets().mnuAircraft->isEnabled());
    for (int item : {kEditWaypoints, kCopyToClipboard}) EXPECT_TRUE(Item(item)->isEnabled());
    for (int item : {kChangeAircraft, kFlightSkin, kMarkings, kDuplicate, kRemove})
        EXPECT_FALSE(Item(item)->isEnabled()) << item;
    // Reached anyway, the editing commands change nothing.
    pane->ToggleMarkings();
    pane->DuplicateFlight();
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    pane->RemoveSelectedFlights();
    pane->ApplySkinItem(0);
    EXPECT_EQ(Shown(), *ctx.document.CurrentBaseline());
    ExpectUntouched();
}

TEST_F(ReadOnlyView, TheWaypointEditorShowsTheWholeRouteWithoutApply) {
    Open("flights/generator_campaign.mis");
    Select({0});
    QStringList types;
    QString speed;
    bool applyShown = true;
    const QString seen = WithModal([this] { Item(kEditWaypoints)->trigger(); },
                                   [&](QWidget* modal) {
                                       auto* grid = modal->findChild<WaypointGrid*>("grd");
                                       for (int r = 1; r <= grid->LastRow(); ++r)
                                           types << grid->CellText(r, 2);
                                       speed = grid->CellText(3, 4);
                                       applyShown =
                                           !modal->findChild<QPushButton*>("cmd_0")->isHidden();
                                   });
    EXPECT_EQ(seen, "frmWP");
    // The points after the line not understood are there too.
    EXPECT_EQ(types, QStringList({"TAKEOFF", "NORMFLY", "NORMFLY", "GATTACK", "LANDING"}));
    EXPECT_EQ(speed, "");  // the value that could not be read
    EXPECT_FALSE(applyShown);
    ExpectUntouched();
}

TEST_F(ReadOnlyView, TheStationaryListIsShownWithoutChangeOrApply) {
    Open("flights/generator_campaign.mis");
    auto* button = Find<QPushButton>("cmdModSA");
    ASSERT_TRUE(button->isEnabled());
    int rows = -1;
    bool changeShown = true, applyShown = true;
    const QString seen =
        WithModal([button] { button->click(); },
                  [&](QWidget* modal) {
                      rows = modal->findChild<QTreeWidget*>("lstStatic")->topLevelItemCount();
                      changeShown = !modal->findChild<QPushButton*>("cmd_1")->isHidden();
                      applyShown = !modal->findChild<QPushButton*>("cmd_2")->isHidden();
                  });
    EXPECT_EQ(seen, "frmStatic");
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(changeShown);
    EXPECT_FALSE(applyShown);
    ExpectUntouched();
}

TEST_F(ReadOnlyView, CopySelectedGivesTheFlightsLinesAsTheFileHoldsThem) {
    Open("flights/generator_campaign.mis");
    EXPECT_EQ(CopyOf(0), FileLines(asRead, 13, 24));
    EXPECT_EQ(CopyOf(1), FileLines(asRead, 25, 34));
    ExpectUntouched();
}

// Lines of later versions (spawn keys, TRIGGERS sub-lines, formations after the radio
// flag, numbered point types) are copied as they stand; the copy used to be written anew
// from the records and left them out.
TEST_F(ReadOnlyView, CopySelectedKeepsTheLinesOfLaterVersions) {
    Open("later_versions/spawn_triggers.mis");
    ASSERT_FALSE(Shown().ReadFailed);
    EXPECT_EQ(CopyOf(0), FileLines(asRead, 12, 27));
    EXPECT_EQ(CopyOf(1), FileLines(asRead, 28, 36));
    EXPECT_EQ(ReadBytes(path), asRead);
}

// The mission shown after a read-only one: its flyable flight's "AI Only" is on at once
// (it stayed off, left from the locked panel, until another flight was clicked).
TEST_F(ReadOnlyView, TheNextMissionsFlightControlsFollowItsFlight) {
    WriteMission("sample.mis", SampleMission());
    Open("flights/generator_campaign.mis");
    ASSERT_TRUE(Shown().ReadFailed);
    ASSERT_EQ(Shown().MissionFile, "generator_campaign.mis");
    ClickRow(1);
    ASSERT_EQ(Shown().MissionFile, "sample.mis");
    const FlightPanelWidgets& panel = pane->PanelWidgets();
    EXPECT_TRUE(panel.container->isEnabled());
    EXPECT_TRUE(panel.chkAI->isEnabled());
    EXPECT_TRUE(panel.txtFuel->isEnabled());
    EXPECT_TRUE(pane->Frame(0).cboAPSkin->isEnabled());
}

// A mission read incompletely shows its home bases view-only, as it shows its routes: the
// pop-up item is on, the editor shows every base without Apply, and nothing changes.
TEST_F(ReadOnlyView, TheHomeBasesAreShownWithoutApply) {
    QByteArray bytes = ReadBytes(FixturePath("flights/generator_campaign.mis"));
    bytes +=
        "[BornPlace]\r\n  1 1000 25000 51000\r\n  2 1500 88300 60000\r\n"
        "[BornPlace0]\r\n  YAK_1B\r\n";
    path = env.WriteFile("missions/bases.mis", bytes);
    asRead = bytes;
    ASSERT_EQ(Launch(), frmZEV::StartResult::Run);
    Window().show();
    ASSERT_TRUE(Shown().ReadFailed);
    ASSERT_EQ(Shown().BornPlaces.size(), 2);
    auto* item = Window().findChild<QAction*>("mnuMissionPop_2");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    int bases = -1;
    bool applyShown = true, colourOn = true;
    const QString seen = WithModal([item] { item->trigger(); },
                                   [&](QWidget* modal) {
                                       auto* dialog = static_cast<frmDogFight*>(modal);
                                       bases = int(dialog->WorkingCopy().size());
                                       applyShown =
                                           !modal->findChild<QPushButton*>("cmd_0")->isHidden();
                                       colourOn = modal->findChild<QWidget*>("cbo")->isEnabled();
                                   });
    EXPECT_EQ(seen, "frmDogFight");
    EXPECT_EQ(bases, 2);
    EXPECT_FALSE(applyShown);
    EXPECT_FALSE(colourOn);
    EXPECT_FALSE(Find<QPushButton>("cmd_3")->isEnabled());
    EXPECT_FALSE(ctx.document.IsModified());
    EXPECT_EQ(ReadBytes(path), asRead);
}

}  // namespace read_only_view_test
