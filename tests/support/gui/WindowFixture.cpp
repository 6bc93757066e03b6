/*
 * Sets up the main-window tests. The constructor lays out a game folder with an executable and one
 * skin folder, copies the program's .txt tables from the source tree's data folder into the
 * application folder, makes a mission folder and saves both folders in the settings, so that a
 * window started by Launch finds them. Launch makes a fresh window each time, and the mission
 * helpers write CR LF text in the ANSI code page. ClickRow and KeyToRow send raw press and release
 * events to the mission list, so the window's own handlers react as they would to a user.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/CodePage.h"

// ctx is built from env's services in the initializer list, which works only because the header
// declares env before ctx, so env is constructed first.
WindowTest::WindowTest() : ctx(env.Services()) {
    gameFolder = env.MakeFolder("game");
    env.WriteFile("game/il2fb.exe", "MZ");
    env.MakeFolder("game/PaintSchemes/Skins/I-16type24");
    // The program's tables, as the build puts them beside the executable.
    const QDir data(QStringLiteral(ZEV_SOURCE_DIR) + "/data");
    // Only *.txt files are copied; a file already in the application folder is not overwritten,
    // because QFile::copy refuses an existing target.
    for (const QString& name : data.entryList({"*.txt"}, QDir::Files))
        QFile::copy(data.filePath(name), QDir(env.paths.AppFolder).filePath(name));
    missionFolder = env.MakeFolder("missions");
    env.settings.Save("GamePath", gameFolder);
    env.settings.Save("LastDirPath", missionFolder);
}

QString WindowTest::WriteMission(const QString& name, const QStringList& lines) const {
    // Every line ends with CR LF, the last one too: {"[MAIN]", "[Wing]"} becomes
    // "[MAIN]\r\n[Wing]\r\n" before EncodeAnsi turns it into bytes.
    return env.WriteFile("missions/" + name, EncodeAnsi(lines.join("\r\n") + "\r\n"));
}

QStringList WindowTest::SampleMission(const QString& time, const QString& cloudHeight,
                                      const QString& cloudType) const {
    return {"[MAIN]",
            "  MAP Smolensk/load.ini",
            "  TIME " + time,
            "  CloudType " + cloudType,
            "  CloudHeight " + cloudHeight,
            "  player r0100",
            "  army 1",
            "  playerNum 0",
            "[Wing]",
            "  r0100",
            "[r0100]",
            "  Planes 2",
            "  Skill 1",
            "  Class air.I_16TYPE24",
            "  Fuel 100",
            "  weapons default",
            "[r0100_Way]",
            "  TAKEOFF 1000.00 2000.00 0 0 &0",
            "  LANDING 1000.00 2000.00 0 0 &0",
            "[NStationary]",
            "[Buildings]"};
}

frmZEV::StartResult WindowTest::Launch(const QStringList& args) {
    // A second Launch replaces the unique_ptr, which destroys the window made by the previous
    // Launch.
    window_ = std::make_unique<frmZEV>(ctx);
    return window_->LoadForm(args);
}

QString WindowTest::LogText() const { return QString::fromUtf8(ReadBytes(env.log.Path())); }

void WindowTest::ClickRow(int row, Qt::MouseButton button) {
    auto* list = Find<QListWidget>("lstMission");
    // The row is scrolled into view first; a row outside the viewport would give a rectangle whose
    // centre the viewport does not show.
    list->scrollToItem(list->item(row));
    const QPoint pos = list->visualItemRect(list->item(row)).center();
    const QPoint global = list->viewport()->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    // The release carries NoButton in its button state because no button is held once it has been
    // released.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
}

void WindowTest::KeyToRow(int row) {
    auto* list = Find<QListWidget>("lstMission");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    // The Down press only marks the change as coming from the keyboard; setCurrentRow then sets
    // the exact row wherever Down would have moved to, before the release arrives.
    list->setCurrentRow(row);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &release);
}

QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}
