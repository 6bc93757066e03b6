#include "mission/ChangeDetection.h"

#include "mission/MissionBuilder.h"
#include "services/ErrorLog.h"

namespace {
// The record apart from its IsModified mark.
bool SameRecord(const MissionRecord& live, const MissionRecord& base) {
    MissionRecord unmarked = live;  // cheap: the copy shares its data
    unmarked.IsModified = base.IsModified;
    return unmarked == base;
}
}  // namespace

bool IsMissionModified(const MissionState& state, int index) {
    if (index < 0 || index >= state.MissionArray.size() || index >= state.MissionSnapshot.size())
        return false;
    const MissionRecord& live = state.MissionArray[index];
    const MissionRecord& base = state.MissionSnapshot[index];
    if (SameRecord(live, base)) return false;
    // An edit counts by the text a save would write, compared with the lines on disk: a
    // value put back, or written the same way, is no change.
    if (!live.Loaded || live.ReadFailed || !base.Loaded) return true;
    return SaveWouldChange(live, base.FileLines);
}

ModifyResult SetModify(MissionState& state, bool loading, bool windowVisible, const ErrorLog& log) {
    if (loading) return {};
    const int cur = state.CurMission;
    if (cur < 0 || cur >= state.MissionArray.size()) {
        log.LogError(QStringLiteral("Subscript out of range"), QStringLiteral("SetModify"));
        return {};
    }
    MissionRecord& record = state.MissionArray[cur];
    // While the start-up fills the window, only a dogfight mission is compared.
    if (!record.HasBornPlace && !windowVisible) return {};
    const bool modified = IsMissionModified(state, cur);
    record.IsModified = modified;
    return {true, modified};
}
