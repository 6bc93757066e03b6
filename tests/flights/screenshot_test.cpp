// Saves a picture of the filled pane when ZEV_SHOT_DIR names a folder (for looking at
// the layout); otherwise it only checks that the pane draws.
#include <QDir>
#include <QPixmap>

#include "FlightsFixture.h"

TEST_F(FlightsTest, PaneDrawsAFilledMission) {
    MissionRecord m;
    m.MissionTime = "12.5";
    m.Player = "r0100";
    m.PlayerNum = "1";
    m.Flights = {MakeFlight("r0100", "I-16type24", "2", "2"), MakeFlight("r0101", "LaGG-3", "4", "Custom"),
                 MakeFlight("I_JG5413", "Bf-109F-4", "3", "3")};
    m.Flights[0].StartTime = "15";
    Show(m);
    const QPixmap shot = pane->grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("ZEV_SHOT_DIR");
    if (!dir.isEmpty()) shot.save(QDir(dir).filePath("flights_pane.png"));
}
