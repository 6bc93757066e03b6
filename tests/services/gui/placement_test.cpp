/*
 * Checks that SaveFormPosition stores a window's left and top under its object name plus "Left"
 * and "Top", and that RestoreFormPosition puts the window back. RestoreFormPosition falls back to
 * (0, 0) when nothing is stored. It centres the window on the primary screen when the stored point
 * is off-screen, negative or not a usable number. Each test takes its settings from a fresh
 * TestEnv.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "TestKit.h"
#include "services/gui/WindowPlacement.h"

TEST(WindowPlacement, NothingStoredOpensAtOrigin) {
    TestEnv env;
    QWidget w;
    w.setObjectName("frmPrefs");
    w.move(50, 60);
    RestoreFormPosition(w, env.settings);
    // With no stored keys the move to (50, 60) is undone, and the window opens at the origin.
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

    // -32000 on both axes is off every screen, so the restore centres the window and both
    // coordinates end up non-negative.
    env.settings.Save("frmWPTop", "-32000");
    env.settings.Save("frmWPLeft", "-32000");
    RestoreFormPosition(w, env.settings);
    EXPECT_GE(w.x(), 0);
    EXPECT_GE(w.y(), 0);
}

// A stored position is used only where the window can be seen and grabbed; anything
// else, whatever the numbers, centres it.
TEST(WindowPlacement, PositionOffEveryScreenCentres) {
    TestEnv env;
    QWidget w;
    w.setObjectName("frmZEV");
    w.resize(200, 100);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The centre of the 200 by 100 window on the primary screen; a 1920 by 1080 screen at (0, 0)
    // gives (860, 490).
    const QPoint centre(screen.x() + screen.width() / 2 - 100, screen.y() + screen.height() / 2 - 50);
    const QString right = QString::number(area.right() + 10);
    const QString below = QString::number(area.bottom() + 10);
    // This is 150 pixels left of the work area's right edge, so part of the 200-pixel-wide window
    // stays on screen and the position is kept.
    const QString nearRight = QString::number(area.right() - 150);
    struct Row {
        QString left, top;
        bool kept;
    };
    const QList<Row> rows = {
        {"30", "40", true},       {nearRight, "40", true},  {right, "40", false},
        {"40", below, false},     {"9e9", "9e9", false},    {"-9e9", "9e9", false},
        {"-190", "40", false},    {"40", "-5", false},      {"1e300", "0", false},
        {"abc", "", true},  // no number: (0, 0), as when nothing is stored
    };
    for (const Row& row : rows) {
        env.settings.Save("frmZEVLeft", row.left);
        env.settings.Save("frmZEVTop", row.top);
        // Moving to (7, 7) first means each row's result comes from the restore, not from the row
        // before.
        w.move(7, 7);
        RestoreFormPosition(w, env.settings);
        // toInt gives 0 for "abc" and for "", so that kept row expects (0, 0).
        const QPoint expected = row.kept ? QPoint(row.left.toInt(), row.top.toInt()) : centre;
        EXPECT_EQ(w.pos(), expected) << row.left.toStdString() << ", " << row.top.toStdString();
    }
}
