#pragma once
// A main window over a fresh TestEnv: a game folder "game" (with an "il2fb.exe"), a
// mission folder "missions" and the settings pointing at both. Tests drive the window
// through its controls' names, the scripted prompts and the scripted dialogs.
#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>
#include <memory>

#include "TestKit.h"
#include "app/AppContext.h"
#include "mainwindow/frmZEV.h"
#include "services/ScriptedDialogs.h"

class QListWidget;

// The texts of a list's rows, in order.
QStringList Rows(QListWidget* list);

class WindowTest : public ::testing::Test {
protected:
    WindowTest();

    // Writes a mission (lines joined with CR LF) into the mission folder.
    QString WriteMission(const QString& name, const QStringList& lines) const;
    // A small mission of our own: a map, time, weather and one flight.
    QStringList SampleMission(const QString& time = "12.5", const QString& cloudHeight = "1000.0",
                              const QString& cloudType = "1") const;

    // Makes the window and runs its start-up with the given arguments.
    frmZEV::StartResult Launch(const QStringList& args = {});
    // The window of the last Launch.
    frmZEV& Window() { return *window_; }

    template <typename T>
    T* Find(const QString& name) {
        T* control = window_->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    QString LogText() const;

    // A user's click on the mission list's row with a button (press and release there).
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton);
    // A user's key on the mission list: the key moves the selection to row and is released.
    void KeyToRow(int row);

    TestEnv env;
    ScriptedDialogs& dialogs = env.dialogs;
    AppContext ctx;
    QString gameFolder;
    QString missionFolder;

private:
    std::unique_ptr<frmZEV> window_;
};
