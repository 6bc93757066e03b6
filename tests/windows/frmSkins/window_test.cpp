// The window's frame: caption, colours, help, and its position kept between uses.
#include <QLineEdit>
#include <QTest>

#include "SkinsFixture.h"
#include "services/gui/Colors.h"

TEST_F(SkinsTest, LoadsWithCaptionColoursAndTooltips) {
    // Red is in the low byte of these values, so 0x0000FF is red and 0xFFFF00 is cyan.
    ctx.UserForeColor = 0x0000FF;  // red
    ctx.UserBackColor = 0xFFFF00;  // cyan
    Open("Bf-109G-2");
    EXPECT_EQ(window->objectName(), "frmSkins");
    EXPECT_EQ(window->windowTitle(), "ZEV");
    // The foreground colours the text of edit boxes, and the background colours the base of the
    // lists.
    EXPECT_EQ(Find<QLineEdit>("txt_0")->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(Planes()->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::cyan));
    EXPECT_EQ(Cmd(2)->toolTip(), "Exit the skin manager");
    EXPECT_EQ(Find<QWidget>("imgSkin")->toolTip(), "Skin image");
}

TEST_F(SkinsTest, HelpOpensTheHelpFileOfTheProgramsFolder) {
    Open("Bf-109G-2");
    // cmd_5 is Help; the launcher records "help:" followed by ZEV.HLP in the program's folder.
    Click(5);
    EXPECT_EQ(env.launcher.calls, QStringList{"help:" + env.paths.AppFolder + "/ZEV.HLP"});
}

TEST_F(SkinsTest, ExitClosesAndTheNextUseOpensWhereItWas) {
    Open("Bf-109G-2");
    window->move(140, 90);
    const QPoint where = window->pos();
    // cmd_2 is Exit, which hides the window with Accepted and stores its position as decimal
    // strings under frmSkinsLeft and frmSkinsTop.
    Click(2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(env.settings.Get("frmSkinsLeft"), QString::number(where.x()));
    EXPECT_EQ(env.settings.Get("frmSkinsTop"), QString::number(where.y()));

    Open("Bf-109G-2");
    // The new window opens at the stored position.
    EXPECT_EQ(window->pos(), where);
}
