#pragma once
// The controls of the flight list, the flight panel and the four plane frames, built
// once by FlightsPane and owned by Qt's parent chain. Control arrays are named
// "<name>_<index>" (cboSL_0 .. cboSL_3); single controls carry their plain names.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QWidget;
namespace flights {
class UpDown;
}

// The flight pop-up's items by their index in FlightListWidgets::mnuAC (objectNames
// mnuAC_0 ... mnuAC_8).
enum FlightPopItem {
    kChangeAircraft,
    kFlightSkin,
    kMarkings,
    kPopSep1,
    kDuplicate,
    kRemove,
    kEditWaypoints,
    kPopSep2,
    kCopyToClipboard
};

struct FlightListWidgets {
    QGroupBox* fraGroup = nullptr;
    QTreeWidget* lstPlanes = nullptr;
    QMenu* mnuAircraft = nullptr;  // the flight pop-up
    QList<QAction*> mnuAC;         // its nine items, separators included
    QMenu* skinMenu = nullptr;     // "Change Flight Skin"
    QList<QAction*> mnuSkin;       // element 0 always exists
};

struct FlightPanelWidgets {
    QWidget* container = nullptr;  // holds the panel's grid
    QComboBox* cboPlanes = nullptr;
    QComboBox* cboSkill = nullptr;
    QComboBox* cboWeap = nullptr;
    QLineEdit* txtFuel = nullptr;
    flights::UpDown* udFuel = nullptr;
    QLineEdit* txtDStart = nullptr;
    flights::UpDown* udDStart = nullptr;
    QLabel* lblDelay = nullptr;       // "Delay Start:" (lbl_7)
    QLabel* lblDelayStart = nullptr;  // the clock time
    QCheckBox* chkAI = nullptr;
    QCheckBox* chkPara = nullptr;
};

struct PlaneFrameWidgets {
    QGroupBox* fraPlane = nullptr;
    QLabel* lbl1 = nullptr;  // "Skill Level"
    QLabel* lbl2 = nullptr;  // "Plane Skin"
    QLabel* lbl3 = nullptr;  // "Pilot Skin"
    QLabel* lbl4 = nullptr;  // "Nose art"
    QComboBox* cboSL = nullptr;
    QComboBox* cboAPSkin = nullptr;
    QComboBox* cboPNoseArt = nullptr;
    QComboBox* cboPSkin = nullptr;
    QCheckBox* chkMark = nullptr;
    QCheckBox* chkPlayer = nullptr;
    QLabel* img = nullptr;
    QString skinFolder;  // the plane-skin list's folder (its tag)
};

FlightListWidgets BuildFlightList(QWidget* parent);
// The flight list's five columns, their headers and widths (two hidden sort keys).
void SetFlightColumns(QTreeWidget* list);
FlightPanelWidgets BuildFlightPanel(QWidget* parent);
PlaneFrameWidgets BuildPlaneFrame(int index, QWidget* parent);

// Windows colour references (&HBBGGRR) used by the list, labels and frames.
namespace flights {
inline constexpr quint32 kBlack = 0x000000;
inline constexpr quint32 kRed = 0x0000FF;
inline constexpr quint32 kBlue = 0xFF0000;
inline constexpr quint32 kGrey = 0x808080;
inline constexpr quint32 kLightBlue = 0xFFC0C0;
inline constexpr quint32 kButtonFace = 0x8000000F;

// Text colour of a label or check box; the value is kept in the property "foreRef".
void SetForeRef(QWidget* w, quint32 ref);
quint32 ForeRef(const QWidget* w);
// Back colour; kept in the property "backRef".
void SetBackRef(QWidget* w, quint32 ref);
quint32 BackRef(const QWidget* w);
// A file label's mark for a file the mission names but its list does not: red, with the
// tip "Click here".
void MarkMissing(QLabel* label);
}  // namespace flights
