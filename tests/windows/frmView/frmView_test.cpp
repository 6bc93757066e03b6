// The image viewer: the picture stretched over the window, the smallest size, the
// stored position, and a file that is no picture.
#include "windows/frmView/frmView.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "PrintKit.h"
#include "TestKit.h"

namespace {
// Each test writes its own pictures into the test environment and opens the viewer the way its
// caller does.
class ViewWindow : public ::testing::Test {
protected:
    ViewWindow() : ctx(env.Services()) {}

    // Writes a solid dark-green picture of the given size; QImage::save picks the file format from
    // the name's extension.
    QString Picture(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = env.Path(name);
        image.save(path);
        return path;
    }
    void Open(const QString& path) {
        win = std::make_unique<frmView>(ctx);
        win->SetFileName(path);
        // The caption comes from ViewerCaption, as the caller sets it; "pilot.summer.png" gives
        // "ZEV - pilot.summer".
        win->setWindowTitle(ViewerCaption(path));
        win->show();
    }
    QLabel* Img() const { return win->findChild<QLabel*>("img"); }
    // Resizes as a user's drag would, then lets the layout follow.
    void DragTo(int w, int h) {
        win->resize(w, h);
        QCoreApplication::processEvents();
        win->layout()->activate();
    }

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmView> win;
};
}  // namespace

// A 300×200 picture opens at its own size, and the label covers the whole window after each
// resize, wide or tall.
TEST_F(ViewWindow, PictureFillsTheWindowAfterEveryResize) {
    Open(Picture("VVS_green.bmp", QSize(300, 200)));
    ASSERT_TRUE(win->HasPicture());
    EXPECT_EQ(Img()->pixmap().size(), QSize(300, 200));
    EXPECT_TRUE(Img()->hasScaledContents());
    EXPECT_EQ(win->size(), QSize(300, 200));
    for (const QSize size : {QSize(640, 480), QSize(150, 700), QSize(900, 140)}) {
        DragTo(size.width(), size.height());
        EXPECT_EQ(Img()->geometry(), win->rect()) << size.width() << "x" << size.height();
    }
}

// A 1024×1024 picture opens at 600×600; each side is held at kMinSide on its own, so 40×400
// becomes kMinSide×400.
TEST_F(ViewWindow, NeverSmallerThan2000TwipsEitherWay) {
    Open(Picture("Lucky_Lady.jpg", QSize(1024, 1024)));
    EXPECT_EQ(win->size(), QSize(600, 600));  // a large picture starts shrunk to fit
    DragTo(40, 400);
    EXPECT_EQ(win->size(), QSize(frmView::kMinSide, 400));
    DragTo(400, 10);
    EXPECT_EQ(win->size(), QSize(400, frmView::kMinSide));
    DragTo(1, 1);
    EXPECT_EQ(win->size(), QSize(frmView::kMinSide, frmView::kMinSide));
    EXPECT_EQ(Img()->geometry(), win->rect());
}

TEST_F(ViewWindow, ToolWindowWithCaptionAndStoredPosition) {
    Open(Picture("pilot.summer.png", QSize(64, 64)));
    EXPECT_EQ(win->windowTitle(), "ZEV - pilot.summer");
    EXPECT_EQ(win->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(win->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // A 64-pixel picture still opens at kMinSide on both sides.
    EXPECT_EQ(win->size(), QSize(frmView::kMinSide, frmView::kMinSide));
    win->move(120, 80);
    // Closing stores the window's position, which the next window opens at.
    win->close();
    EXPECT_EQ(env.settings.Get("frmViewLeft"), QString::number(win->x()));
    EXPECT_EQ(env.settings.Get("frmViewTop"), QString::number(win->y()));

    Open(Picture("b.png", QSize(64, 64)));
    EXPECT_EQ(win->pos(), QPoint(env.settings.Get("frmViewLeft").toInt(),
                                 env.settings.Get("frmViewTop").toInt()));
}

// Three inputs that cannot be shown: a text file, a missing file and a FIFO. Each logs one line
// ending "frmView" and shows text starting "Cannot show ".
TEST_F(ViewWindow, FileThatIsNoPictureIsLoggedAndSaid) {
    const QString path = env.WriteFile("broken.jpg", "not a picture");
    // Reading a pipe would hold the window until something writes to it.
    const QString pipe = env.Path("pipe.bmp");
    // mkfifo makes a named pipe; encodeName gives the path in the file system's encoding.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& p : {path, env.Path("gone.bmp"), pipe}) {
        Open(p);
        EXPECT_FALSE(win->HasPicture());
        EXPECT_TRUE(Img()->pixmap().isNull());
        EXPECT_TRUE(Img()->text().startsWith("Cannot show ")) << Img()->text().toStdString();
        win->close();
    }
    const QString log = QString::fromLatin1(ReadBytes(env.log.Path()));
    EXPECT_EQ(log.count("frmView\r\n"), 3) << log.toStdString();
    EXPECT_TRUE(log.contains(pipe + " is not a regular file frmView\r\n"));
}
