// Saves a picture of the filled pane when ZEV_SHOT_DIR names a folder (for looking at
// the layout); otherwise it only checks that the pane draws.
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include "FlightsFixture.h"

TEST_F(FlightsTest, PaneDrawsAFilledMission) {
    UseShippedTables();
    MissionRecord m;
    m.MissionTime = "12.5";
    m.Player = "r0100";
    m.PlayerNum = "1";
    m.Flights = {MakeFlight("r0100", "I_16TYPE24", "3", "2"), MakeFlight("r0101", "LAGG_3SERIES29", "4", "Custom"),
                 MakeFlight("I_JG5413", "BF_109G6", "3", "3"), MakeFlight("56FG00", "P_47D10", "2", "2"),
                 MakeFlight("nn0100", "FW_190A4", "1", "1"), MakeFlight("r0102", "XP_99", "2", "1"),
                 MakeFlight("HLeLv2400", "B_239", "2", "1")};
    m.Flights[0].StartTime = "15";
    m.Flights[0].Slots[0].Skin = "vvs_green.bmp";
    m.Flights[0].Slots[1].Pilot = "pilot_winter.bmp";
    m.Flights[0].Slots[2].Skin = "lost_skin.bmp";
    m.Flights[0].Slots[2].NumberOn = "0";
    Show(m);
    ClickRow(0);
    EXPECT_EQ(ctx.document.CurFlight(), 0);
    const QPixmap shot = pane->grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("ZEV_SHOT_DIR");
    if (!dir.isEmpty()) {
        shot.save(QDir(dir).filePath("flights_pane.png"));
        QMenu* menu = pane->ListWidgets().mnuAircraft;
        menu->popup(pane->mapToGlobal(QPoint(40, 60)));
        menu->grab().save(QDir(dir).filePath("flight_popup.png"));
        menu->hide();
        // Under a real display server, leave the window up for a moment to be captured.
        if (qEnvironmentVariableIsSet("ZEV_SHOT_HOLD")) QTest::qWait(qEnvironmentVariableIntValue("ZEV_SHOT_HOLD"));
    }
}
