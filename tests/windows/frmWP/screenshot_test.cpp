// Saves a picture of the editor on a fixture route when ZEV_SHOT_DIR names a folder (for
// looking at the layout); otherwise it only checks that the window draws.
#include <QDir>
#include <QPixmap>
#include <QTest>

#include "WpFixture.h"

TEST_F(WpTest, WindowDrawsAFixtureRoute) {
    UseFixture("Coop_Smolensk.mis", 0);
    Open();
    Grid().SetCurrentCell(3, 4);
    if (qEnvironmentVariableIsSet("ZEV_SHOT_IMPERIAL")) Option(1).click();
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("ZEV_SHOT_DIR");
    if (!dir.isEmpty()) shot.save(QDir(dir).filePath("frmWP.png"));
}
