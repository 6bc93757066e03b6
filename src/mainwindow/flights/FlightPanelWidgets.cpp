// The flight panel's controls with their captions, tooltips and ranges.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/flights/FlightWidgets.h"
#include "widgets/UpDown.h"

namespace {
// With editing off the user can only pick an item, never type one, so every value comes from the
// items the panel loads.
QComboBox* MakeList(const char* name, const char* tip, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setToolTip(tip);
    c->setEditable(false);
    return c;
}

// Each number box is held at 40 pixels and right-aligned, so its digits end beside the up-down
// that Pair places at its right edge.
QLineEdit* MakeBox(const char* name, const char* tip, QWidget* parent) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setToolTip(tip);
    t->setFixedWidth(40);
    t->setAlignment(Qt::AlignRight);
    return t;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// A text box with its up-down at its right edge.
QWidget* Pair(QLineEdit* box, flights::UpDown* ud, QWidget* parent, QLabel* unit = nullptr) {
    // No margins and one pixel of spacing keep the up-down against its box; the closing stretch
    // keeps box, arrows and unit at the left of the cell.
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(box);
    row->addWidget(ud);
    if (unit) row->addWidget(unit);
    row->addStretch(1);
    return holder;
}
}  // namespace

// Every control is a child of container, so Qt deletes them with it; the returned struct holds
// only pointers to them.
FlightPanelWidgets BuildFlightPanel(QWidget* parent) {
    FlightPanelWidgets w;
    w.container = new QWidget(parent);
    w.container->setObjectName("flightPanel");
    QWidget* p = w.container;

    w.cboPlanes = MakeList("cboPlanes", "Number of planes in this flight", p);
    w.cboSkill = MakeList("cboSkill", "Skill level for this flight", p);
    w.cboWeap = MakeList("cboWeap", "Current weapon load for this flight", p);
    // The list is sized for 14 characters rather than its longest load-out name, so a long name
    // does not widen its column.
    w.cboWeap->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w.cboWeap->setMinimumContentsLength(14);

    w.txtFuel = MakeBox("txtFuel", "Current fuel load", p);
    // Its Minimum and Maximum are the range that ArrowNumber and TypedNumber check fuel against
    // and that the refusal message quotes.
    w.udFuel = new flights::UpDown(0, 100, 5, p);
    w.udFuel->setObjectName("udFuel");
    w.udFuel->setToolTip("Set the fuel load");
    w.udFuel->SetBuddy(w.txtFuel);

    w.txtDStart = MakeBox("txtDStart", "Delayed start for this group", p);
    w.udDStart = new flights::UpDown(0, 120, 5, p);
    w.udDStart->setObjectName("udDStart");
    w.udDStart->setToolTip("Set delayed start for this flight");
    w.udDStart->SetBuddy(w.txtDStart);

    // UpdateDelayLabel turns this caption red whenever the delay box holds anything but "0", and
    // replaces the "Time" text below with the delayed start as HH:MM.
    w.lblDelay = MakeLabel("Delay Start:", p, "lbl_7");
    w.lblDelayStart = MakeLabel("Time", p, "lblDelayStart");
    w.lblDelayStart->setMinimumWidth(36);

    w.chkAI = new QCheckBox("AI Only", p);
    w.chkAI->setObjectName("chkAI");
    w.chkAI->setToolTip("Sets the flight to AI only");
    w.chkPara = new QCheckBox("Parachute", p);
    w.chkPara->setObjectName("chkPara");
    w.chkPara->setToolTip("Allows you to remove the parachute from selected flights");

    // Two rows, each label beside its control, so the list above keeps its height.
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(MakeLabel("# of Planes", p), 0, 0);
    grid->addWidget(w.cboPlanes, 0, 1);
    grid->addWidget(MakeLabel("Skill Level", p), 0, 2);
    grid->addWidget(w.cboSkill, 0, 3);
    grid->addWidget(MakeLabel("Weapon Load", p), 0, 4);
    // The weapon list spans columns 5 and 6 of the first row, above the AI Only and Parachute
    // boxes.
    grid->addWidget(w.cboWeap, 0, 5, 1, 2);
    grid->addWidget(MakeLabel("Fuel Load", p), 1, 0);
    grid->addWidget(Pair(w.txtFuel, w.udFuel, p), 1, 1);
    grid->addWidget(w.lblDelay, 1, 2);
    grid->addWidget(Pair(w.txtDStart, w.udDStart, p, MakeLabel("Min", p)), 1, 3);
    grid->addWidget(w.lblDelayStart, 1, 4);
    grid->addWidget(w.chkAI, 1, 5);
    grid->addWidget(w.chkPara, 1, 6);
    // Extra width goes only to these two columns, so the weapon list and check boxes grow while
    // the labels keep their size.
    grid->setColumnStretch(5, 1);
    grid->setColumnStretch(6, 1);
    return w;
}
