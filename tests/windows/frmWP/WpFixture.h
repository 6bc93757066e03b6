#pragma once
// A waypoint editor over a test's own application state: a mission built in code or read
// from tests/fixtures/missions, and helpers that act on the grid as a user does.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "PrintKit.h"
#include "TestKit.h"
#include "app/AppContext.h"
#include "windows/frmWP/WaypointGrid.h"
#include "windows/frmWP/frmWP.h"

WaypointRecord MakePoint(const QString& type, const QString& alt, const QString& speed, double leg,
                         const QString& radio = "&0");

class WpTest : public ::testing::Test {
protected:
    WpTest();

    // Mission 0 with the given flights; the baseline equal to it; flight `current` chosen.
    void UseFlights(const QList<FlightRecord>& flights, int current = 0);
    // Reads tests/fixtures/missions/<name> (a copy) with the mission reader.
    void UseFixture(const QString& name, int current);
    // A flight "r0100" of I_16TYPE24 with the given route.
    static FlightRecord Flight(const QList<WaypointRecord>& route);

    // Creates the window (as the caller does before exec()) and shows it.
    frmWP& Open();
    WaypointGrid& Grid() const;
    QPushButton& Button(int index) const;
    QRadioButton& Option(int index) const;
    QStringList RowTexts(int row) const;
    // The route as the open window has it (its copy), else as the document has it.
    QList<WaypointRecord> Route() const {
        return window ? window->Route()
                      : ctx.document.Missions()[0].Flights[ctx.document.CurFlight()].Waypoints;
    }

    // A mouse click (press and release) on a cell; rows and columns as the grid counts them.
    void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Selects the cells of one column from row first to row last, as a drag would.
    void SelectRows(int column, int first, int last);
    // A left-button drag from one cell to another, which ends current.
    void Drag(int fromRow, int fromColumn, int toRow, int toColumn);
    // Clicks the cell, opens its editor with F2, replaces its text by typing, and ends the edit
    // with Enter.
    void TypeInto(int row, int column, const QString& text);

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmWP> window;
};
