/*
 * Checks that a window with no stored position opens at (0, 0). It also checks that
 * SaveFormPosition and RestoreFormPosition round-trip the left and top through keys built from the
 * object name. A far-negative stored pair must be restored back onto the screen.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "TestEnv.h"
#include "services/gui/WindowPlacement.h"

TEST(WindowPlacement, NothingStoredOpensAtOrigin) {
    TestEnv env;
    QWidget w;
    w.setObjectName("frmPrefs");
    w.move(50, 60);
    RestoreFormPosition(w, env.settings);
    EXPECT_EQ(w.pos(), QPoint(0, 0));
}

TEST(WindowPlacement, SaveRestoreAndNegativeSumCentres) {
    TestEnv env;
    QWidget w;
    w.setObjectName("frmWP");
    w.resize(200, 100);
    w.move(30, 40);
    SaveFormPosition(w, env.settings);
    EXPECT_EQ(env.settings.Get("frmWPTop"), "40");
    EXPECT_EQ(env.settings.Get("frmWPLeft"), "30");
    w.move(0, 0);
    RestoreFormPosition(w, env.settings);
    EXPECT_EQ(w.pos(), QPoint(30, 40));

    // Both keys at -32000 put the window far off-screen, so the restore must move it to
    // non-negative coordinates.
    env.settings.Save("frmWPTop", "-32000");
    env.settings.Save("frmWPLeft", "-32000");
    RestoreFormPosition(w, env.settings);
    EXPECT_GE(w.x(), 0);
    EXPECT_GE(w.y(), 0);
}
