#pragma once
// A flights pane over a test's own application state, with missions filled in code
// or read from tests/fixtures/flights.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <memory>

#include "PrintKit.h"
#include "TestKit.h"
#include "app/AppContext.h"
#include "mainwindow/flights/FlightsPane.h"

FlightRecord MakeFlight(const QString& wing, const QString& aircraftClass,
                        const QString& planes = "4", const QString& skill = "1");

// The flight list's row of a flight (its key "<flight> flt"); null when none.
QTreeWidgetItem* FlightRow(const QTreeWidget* list, int flight);
// A user's click on that row; with ctrl the row is added to the selection.
void ClickFlightRow(QTreeWidget* list, int flight, bool ctrl = false);

class FlightsTest : public ::testing::Test {
protected:
    FlightsTest();

    // A small aircraft, squadron and skin table of our own (see FlightsFixture.cpp).
    void UseSmallTables();
    // The program's shipped tables and the demo game's paint schemes.
    void UseShippedTables();
    // Reads tests/fixtures/flights/<name> (a copy) with the mission reader and shows it.
    void ShowFixture(const QString& name);
    // Reads a copy of the mission file at source with the mission reader and shows it.
    void ShowMissionFile(const QString& source);
    // Makes m the only mission, its baseline the same, and shows it.
    void Show(const MissionRecord& m);
    const MissionRecord& Mission() const { return ctx.document.Missions()[0]; }
    const FlightRecord& FlightAt(int i) const { return Mission().Flights[i]; }

    QTreeWidget* List() const { return pane->ListWidgets().lstPlanes; }
    const FlightPanelWidgets& Panel() const { return pane->PanelWidgets(); }
    // Flight indexes of the rows, top to bottom.
    QList<int> RowOrder() const;
    QTreeWidgetItem* RowOf(int flight) const;
    // A user's click on a row; with ctrl the row is added to the selection.
    void ClickRow(int flight, bool ctrl = false);

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<FlightsPane> pane;
    std::unique_ptr<QSignalSpy> modifiedSpy;  // the document's changed(): edits stored
    bool updateOn = false;                    // what the document last told the "Update" button
};
