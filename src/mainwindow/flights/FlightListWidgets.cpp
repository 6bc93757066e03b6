// The flight list and its pop-up menu, built once; LoadPlaneList sets the columns again.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "mainwindow/flights/FlightWidgets.h"

// Columns 3 and 4 hold the hidden sort keys; the header alignment matches the row text alignment
// LoadPlaneList sets.
void SetFlightColumns(QTreeWidget* list) {
    list->setColumnCount(5);
    list->setHeaderLabels({"Aircraft", "Group", "Sq / Flt", "", ""});
    list->setColumnWidth(0, 176);
    list->setColumnWidth(1, 118);
    list->setColumnWidth(2, 58);
    list->setColumnHidden(3, true);
    list->setColumnHidden(4, true);
    list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list->headerItem()->setTextAlignment(2, Qt::AlignCenter);
}

FlightListWidgets BuildFlightList(QWidget* parent) {
    FlightListWidgets w;
    w.fraGroup = new QGroupBox("None", parent);
    w.fraGroup->setObjectName("fraGroup");

    w.lstPlanes = new QTreeWidget(w.fraGroup);
    w.lstPlanes->setObjectName("lstPlanes");
    w.lstPlanes->setRootIsDecorated(false);
    w.lstPlanes->setUniformRowHeights(true);
    // ExtendedSelection lets Shift and Ctrl pick several rows, which the pane's multiple-selection
    // mode handles.
    w.lstPlanes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    w.lstPlanes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree emits customContextMenuRequested instead of showing a menu, so the pop-up is shown
    // by code, as OnContextMenu does.
    w.lstPlanes->setContextMenuPolicy(Qt::CustomContextMenu);
    w.lstPlanes->setIconSize(QSize(16, 12));
    w.lstPlanes->setAllColumnsShowFocus(true);
    w.lstPlanes->setMinimumHeight(110);
    w.lstPlanes->header()->setSectionsClickable(true);
    w.lstPlanes->header()->setSortIndicatorShown(true);
    w.lstPlanes->header()->setStretchLastSection(false);
    // Headed from the start: a mission without flights shows the empty columns.
    SetFlightColumns(w.lstPlanes);

    // The flight pop-up: a menu of its own, never in a menu bar.
    w.mnuAircraft = new QMenu("Hello", parent);
    w.mnuAircraft->setObjectName("mnuAircraft");
    // An entry's place is its index in mnuAC, which the k constants address; the blank captions
    // become separators yet still take a slot, so the indexes line up.
    const char* captions[] = {
        "Change Aircraft",           "Change Flight Skin",     "Markings On",    "",
        "Create Duplicate Groups",   "Remove Selected Flight", "Edit Waypoints", "",
        "Copy Selected to Clipboard"};
    for (int i = 0; i < 9; ++i) {
        QAction* a = nullptr;
        // Entry 1 is a submenu for skins rather than a plain action.
        if (i == 1) {
            w.skinMenu = new QMenu(captions[i], w.mnuAircraft);
            w.skinMenu->setObjectName("mnuSkinMenu");
            a = w.mnuAircraft->addMenu(w.skinMenu);
        } else if (i == 3 || i == 7) {
            a = w.mnuAircraft->addSeparator();
        } else {
            a = w.mnuAircraft->addAction(captions[i]);
        }
        a->setObjectName(QString("mnuAC_%1").arg(i));
        w.mnuAC << a;
    }
    w.mnuAC[kMarkings]->setCheckable(true);
    // The skin submenu starts with None, whose data is an empty string, as entry 0 of mnuSkin.
    QAction* none = w.skinMenu->addAction("None");
    none->setObjectName("mnuSkin_0");
    none->setData(QString());
    w.mnuSkin << none;

    auto* box = new QVBoxLayout(w.fraGroup);
    box->setContentsMargins(6, 4, 6, 6);
    box->setSpacing(4);
    // Stretch factor 1 gives the list all spare height in the group box.
    box->addWidget(w.lstPlanes, 1);
    return w;
}
