#pragma once
// What the waypoint editor's grid shows for a flight's route: one row of seven cell texts
// per waypoint, in metric or imperial units, and the grid's header and filter texts. Only
// reads records; no widget here, so the texts can be checked without a window.
#include <QString>
#include <QStringList>
#include <array>

#include "mission/MissionRecord.h"

// Grid columns (1-based; row 0 of the grid is the header, row r shows waypoint r - 1).
enum WaypointColumn {
    kColIndex = 1,
    kColType = 2,
    kColAltitude = 3,
    kColSpeed = 4,
    kColDistance = 5,
    kColMinutes = 6,
    kColRadio = 7,
};

// Header and alignment of every column, "|"-separated; "^" centres, ">" right-aligns.
// The blanks set the columns' widths.
inline constexpr const char* kMetricFormat =
    "^  Waypoint     |^      Type      |>   Alt [meters] |>  Speed [km/h]  |>    Dist. [km]  "
    "|> Minutes   |>  Radio Silence   ";
inline constexpr const char* kImperialFormat =
    "^  Waypoint     |^      Type      |>     Alt   [feet] |>  Speed [mph]   |>    Dist. [miles] "
    "|> Minutes  |>  Radio Silence  ";
// Input filter of each column 1 to 7.
inline constexpr const char* kInputFilters =
    "Numeric Only|Uppercase|Numeric Only|Numeric Only|Numeric Only|Numeric Only|Uppercase ";

// "No" only for the exact flag "&0"; any other flag shows "Yes".
QString RadioText(const QString& radioFlag);

// Flying time of the leg after the point in whole minutes (leg length in tens of metres,
// speed in km/h); 0 when the speed is 0 or no number.
QString LegMinutes(const WaypointRecord& point);

// The seven cells of the row of waypoint `index`.
QStringList RowCells(const WaypointRecord& point, int index, bool metric);

// The grid frame's caption: the aircraft's display name, " - " and the wing name with
// blanks for "_" and without its last two characters (the flight's number in its group).
QString FrameCaption(const QString& planeName, const QString& wingName);

// Which of the type pop-up's items (Take Off, Normal Fly, Ground Attack, Land) are offered
// with the grid's current row `row` and last row `lastRow`: take-off only on the first
// waypoint, landing only on the last.
std::array<bool, 4> TypeItemsEnabled(int row, int lastRow);

// The waypoint-type keywords of the pop-up's items, in item order.
inline const std::array<QString, 4> kTypeKeywords = {"TAKEOFF", "NORMFLY", "GATTACK", "LANDING"};
inline const std::array<QString, 4> kTypeCaptions = {"Take Off", "Normal Fly", "Ground Attack",
                                                     "Land"};
