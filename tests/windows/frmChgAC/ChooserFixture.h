#pragma once
// Reference tables of our own for the chooser's tests, and a chooser over them that a
// test shows without a modal loop and drives by its controls' names.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "PrintKit.h"
#include "TestKit.h"
#include "app/AppContext.h"
#include "windows/frmChgAC/frmChgAC.h"

// Aircraft: Yak-9 (red, flyable), Pe-2 (red), Bf-109G-6 (blue, flyable), "He-111 Red
// Tail" (blue), and a second row with the Bf-109G-6's class. Squadrons: USSR, RAF,
// Germany (with I_JG52 before II_JG52), Atlantis (no flag, army "green"), Neutral.
// Countries: the RAF's country is "Great Britain"; Atlantis has none.
ReferenceTables ChooserTables();

class ChooserTest : public ::testing::Test {
protected:
    ChooserTest() : ctx(env.Services()) { ctx.tables = ChooserTables(); }

    // Creates the chooser, sets its inputs in the flight pop-up's order and shows it.
    frmChgAC& Open(const QString& plane, const QString& army, const QString& squadron);

    QListWidget* List() const { return win->findChild<QListWidget*>("lstPlanes"); }
    QTreeWidget* Tree() const { return win->findChild<QTreeWidget*>("tview"); }
    QPushButton* ApplyButton() const { return win->findChild<QPushButton*>("cmd_0"); }
    QPushButton* CancelButton() const { return win->findChild<QPushButton*>("cmd_1"); }
    QString PlaneCaption() const { return win->findChild<QGroupBox*>("fraPlane")->title(); }
    QString SquadronCaption() const { return win->findChild<QGroupBox*>("fraSq")->title(); }
    QTreeWidgetItem* Node(const QString& text) const;
    QString SelectedNodeText() const;
    // A user's click on a tree node or an aircraft row.
    void ClickNode(const QString& text);
    void ClickRow(int row);
    QByteArray Log() const { return ReadBytes(env.log.Path()); }

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmChgAC> win;
};
