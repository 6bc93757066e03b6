#pragma once
// Whether the shown mission has unsaved edits: every time something was edited, the text
// its live record in MissionArray would be saved as is compared with the file's lines as
// read (its baseline in MissionSnapshot). The core decides;
// the main window only shows the answer on its "Update" button, so nothing here touches
// a widget.
#include "mission/MissionRecord.h"

class ErrorLog;

// True when a save of MissionArray[index] would write other lines than its baseline in
// MissionSnapshot holds as read from disk, or when it differs from the baseline but cannot
// be built (the save tells why). False when the record equals its baseline, and when
// either list has no record at index. Changes nothing.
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
