#pragma once
// The secondary windows that the flight commands open, one seam each: the flights pane
// calls these functions and never names a window class, so tests (or a build without
// one of the windows) put their own in. RealFlightWindows gives the program's windows;
// a missing function makes its command do nothing.
#include <QString>
#include <functional>

#include "mission/FlightCommands.h"

struct AppContext;
class QWidget;

// What the duplicate-flight dialog gave back (Cancel true when it was cancelled).
struct DuplicateChoice {
    bool Cancel = true;
    int ACNumber = 0;  // copies to make
    int Altitude = 0;
    int Distance = 0;
    int Speed = 0;
};

struct FlightWindows {
    // The aircraft and squadron chooser, preset with the flight's class, side and wing.
    std::function<AircraftChoice(const QString& plane, const QString& army,
                                 const QString& squadron)>
        ChooseAircraft;
    // The duplicate-flight dialog for the aircraft's display name; maxCopies: how many
    // copies the flight's wing names allow.
    std::function<DuplicateChoice(const QString& aircraftType, int maxCopies)> DuplicateDialog;
    // The waypoint editor on the current flight; viewOnly: the route is shown, nothing
    // can be edited or applied (a mission shown read-only).
    std::function<void(bool viewOnly)> EditWaypoints;
    // The image viewer on one picture file, with its caption.
    std::function<void(const QString& fileName, const QString& caption)> ViewImage;
};

FlightWindows RealFlightWindows(AppContext& ctx, QWidget* parent);
