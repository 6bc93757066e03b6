#pragma once
// A game folder with four skin folders made in the test's temporary folder, an aircraft
// table that points at them, and an AppContext over the scripted services; the window is
// driven by its controls' names.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "TestKit.h"
#include "windows/frmSkins/frmSkins.h"

// A small picture file (the format follows the extension); its bytes tell files apart.
void WritePicture(const QString& path, Qt::GlobalColor colour);

class SkinsTest : public ::testing::Test {
protected:
    SkinsTest();

    // Makes the window for the class name, shows it (which loads it) and returns it.
    frmSkins& Open(const QString& planeClass);

    template <typename T>
    T* Find(const QString& name) {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QComboBox* Planes() { return Find<QComboBox>("cboPlanes"); }
    QComboBox* Skins() { return Find<QComboBox>("cboSkins"); }
    QPushButton* Cmd(int i) { return Find<QPushButton>(QString("cmd_%1").arg(i)); }
    void Click(int i);
    // "Locate" with the user choosing path.
    void Locate(const QString& path);
    void ChooseSkin(const QString& skin);
    void ChoosePlane(const QString& displayName);
    QString PhotoTag() { return Find<QLabel>("imgPic")->property("Tag").toString(); }
    QString SkinTag() { return Find<QLabel>("imgSkin")->property("Tag").toString(); }
    bool Enabled(const QString& name) { return Find<QWidget>(name)->isEnabled(); }
    void Type(const QString& skinner, const QString& country, const QString& comments);
    QStringList Notes();

    QString Images(const QString& name) const { return ctx.AircraftImagesPath + "/" + name; }
    QString SkinFolder(const QString& folder) const {
        return env.Path("game/PaintSchemes/Skins/" + folder);
    }

    TestEnv env;
    AppContext ctx{env.Services()};
    std::unique_ptr<frmSkins> window;
};
