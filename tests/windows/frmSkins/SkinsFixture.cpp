/*
 * Builds a temporary game folder with skin pictures, an aircraft table that points at its folders
 * and an AppContext whose paths lead there. It then drives the frmSkins window through its named
 * child controls. LoadPlaneSkins runs last in the constructor, after the picture files and the
 * table are in place. Open swaps in a new window for each call. The other helpers click buttons by
 * index, queue a file-dialog answer before Locate, and set or read the combo boxes and note boxes.
 */
#include "SkinsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "services/reference/PaintSchemes.h"

void WritePicture(const QString& path, Qt::GlobalColor colour) {
    // mkpath comes first so a picture can go into a folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    // In a void helper the ASSERT only returns from WritePicture, with the path in the failure
    // message.
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

namespace {
// Every row gets army "Red"; only the display name, class and skin-folder name vary.
AircraftRecord Aircraft(const QString& display, const QString& cls, const QString& folder) {
    AircraftRecord row;
    row.Army = "Red";
    row.DisplayName = display;
    row.ClassName = cls;
    row.SkinFolder = folder;
    return row;
}
}  // namespace

SkinsTest::SkinsTest() {
    const QString skins = "game/PaintSchemes/Skins/";
    // Bf-109_G2 gets a default and three skins, Void among them; Spitfire gets two skins and Ju87
    // one.
    for (const char* file : {"Bf-109_G2/default.bmp", "Bf-109_G2/JG52.bmp", "Bf-109_G2/Void.bmp",
                             "Bf-109_G2/Winter.bmp", "Spitfire/JG52.bmp", "Spitfire/RAF.bmp",
                             "Ju87/Stuka.bmp"})
        WritePicture(env.Path(skins + file), Qt::gray);
    // La5 exists but holds no pictures.
    env.MakeFolder(skins + "La5");
    ctx.GamePath = env.Path("game");
    ctx.AircraftImagesPath = env.paths.AircraftImagesFolder();
    QDir().mkpath(ctx.AircraftImagesPath);
    // The row folder names are not the disk names ("Bf109G2" against "Bf-109_G2", "SPITFIRE"
    // against "Spitfire"), and Yak1 has no folder on disk at all.
    ctx.tables.AircraftTable = {
        Aircraft("Bf-109 G-2", "Bf-109G-2", "Bf109G2"),
        Aircraft("Spitfire Mk.Vb", "SpitfireMkVb", "SPITFIRE"),
        Aircraft("La-5", "La-5", "La5"),
        Aircraft("Ju-87 B/2", "Ju-87B2", "Ju87"),
        Aircraft("Yak-1", "Yak-1", "Yak1"),
    };
    LoadPlaneSkins(ctx.tables, ctx.GamePath, env.log, env.prompts, env.settings);
}

frmSkins& SkinsTest::Open(const QString& planeClass) {
    // Assigning the new window destroys the one from any earlier Open.
    window = std::make_unique<frmSkins>(ctx);
    window->SetPlane(planeClass);
    window->show();
    return *window;
}

void SkinsTest::Click(int i) { QTest::mouseClick(Cmd(i), Qt::LeftButton); }

void SkinsTest::Locate(const QString& path) {
    env.dialogs.QueuePath(path);
    // The path is queued before cmd_1 is clicked, because that click opens the file dialog that
    // takes it.
    Click(1);
}

void SkinsTest::ChooseSkin(const QString& skin) {
    // findText gives -1 when no item matches; the ASSERT then ends the helper before
    // setCurrentIndex.
    const int index = Skins()->findText(skin);
    ASSERT_GE(index, 0) << skin.toStdString();
    Skins()->setCurrentIndex(index);
}

void SkinsTest::ChoosePlane(const QString& displayName) {
    const int index = Planes()->findText(displayName);
    ASSERT_GE(index, 0) << displayName.toStdString();
    Planes()->setCurrentIndex(index);
}

void SkinsTest::Type(const QString& skinner, const QString& country, const QString& comments) {
    // txt_0, txt_1 and txt_2 hold skinner, country and comments, in the order Notes reads them
    // back.
    Find<QLineEdit>("txt_0")->setText(skinner);
    Find<QLineEdit>("txt_1")->setText(country);
    Find<QPlainTextEdit>("txt_2")->setPlainText(comments);
}

QStringList SkinsTest::Notes() {
    return {Find<QLineEdit>("txt_0")->text(), Find<QLineEdit>("txt_1")->text(),
            Find<QPlainTextEdit>("txt_2")->toPlainText()};
}
