#pragma once
// Whether the shown mission has unsaved edits: its live record in MissionArray is compared
// with its baseline in MissionSnapshot every time something was edited. The core decides;
// the main window only shows the answer on its "Update" button, so nothing here touches
// a widget.
#include "mission/MissionRecord.h"

class ErrorLog;

// True when MissionArray[index] differs from MissionSnapshot[index] in a compared field,
// or in the number of flights, waypoints, home bases, aircraft-list entries or lines.
// False when either list has no record at index. Changes nothing.
bool IsMissionModified(const MissionState& state, int index);

// What SetModify decided. Checked is false when it returned without comparing (the window
// is filling its controls, it is not shown yet, or there is no current record): the
// "Update" button then keeps its state. Otherwise the button's enabled state is
// UpdateEnabled and its back colour UpdateButtonColor().
struct ModifyResult {
    bool Checked = false;
    bool UpdateEnabled = false;
};

// The "Update" button's back colour as a Windows colour reference (&HBBGGRR; a value with
// the high bit set names a system colour): light green while enabled, else button face.
inline constexpr quint32 kUpdateOnColor = 0xC0FFC0;
inline constexpr quint32 kUpdateOffColor = 0x8000000F;
inline quint32 UpdateButtonColor(bool enabled) {
    return enabled ? kUpdateOnColor : kUpdateOffColor;
}

// Called after every edit of the current mission. Returns at once while loading is set,
// and while the window is not visible yet unless the mission has home bases. Otherwise
// compares CurMission and stores the answer in its IsModified. A missing current record
// is logged under "SetModify".
ModifyResult SetModify(MissionState& state, bool loading, bool windowVisible, const ErrorLog& log);
