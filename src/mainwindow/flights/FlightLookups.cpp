/*
 * Thin forwarders from the flight pane to the reference tables: each passes ctx.tables, and
 * WeaponCode also the log, so callers need only the context. The aircraft table accessors check
 * the index and give an empty name or null for one out of range. SkillItem and FindSkinFolder add
 * their own checks on top of the table lookups.
 */
#include "mainwindow/flights/FlightLookups.h"

#include "app/AppContext.h"
#include "services/Clock.h"
#include "services/Numbers.h"
#include "services/reference/AircraftTable.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"
#include "services/reference/SquadronTables.h"

namespace flights {

QString PlaneName(const AppContext& ctx, const QString& name) {
    return GetPlaneName(ctx.tables, name);
}
bool KnownAircraft(const AppContext& ctx, const QString& name) {
    return IsKnownAircraft(ctx.tables, name);
}
bool Flyable(const AppContext& ctx, const QString& name) { return IsFlyable(ctx.tables, name); }
bool NoseArtAllowed(const AppContext& ctx, const QString& name) {
    return IsNoseart(ctx.tables, name);
}
QString PlaneFolder(const AppContext& ctx, const QString& name) {
    return GetPlaneFolder(ctx.tables, name);
}
int AircraftIndex(const AppContext& ctx, const QString& name) {
    return FindAircraftIndex(ctx.tables, name);
}

QString AircraftDisplayName(const AppContext& ctx, int index) {
    return index >= 0 && index < ctx.tables.AircraftTable.size()
               ? ctx.tables.AircraftTable[index].DisplayName
               : QString();
}

// The pointer is into the table itself, so changes made through it change the table.
QStringList* AircraftWeapons(AppContext& ctx, int index) {
    return index >= 0 && index < ctx.tables.AircraftTable.size()
               ? &ctx.tables.AircraftTable[index].Weapons
               : nullptr;
}

QString WeaponCode(const AppContext& ctx, const QString& aircraft, const QString& displayName) {
    return GetWeaponName(ctx.tables, ctx.services.log, aircraft, displayName);
}

QString ColorByGroup(const AppContext& ctx, const QString& wing) {
    return GetColorByGroup(ctx.tables, wing);
}
QString CountryByGroup(const AppContext& ctx, const QString& wing) {
    return GetCountryByGroup(ctx.tables, wing);
}
QString CntyNameByGroup(const AppContext& ctx, const QString& wing) {
    return GetCntyNameByGroup(ctx.tables, wing);
}
QString UserDataByGroup(const AppContext& ctx, const QString& wing) {
    return GetUserDatabyGroup(ctx.tables, wing);
}
bool ChangeAircraftOffered(const AppContext& ctx) { return ::ChangeAircraftOffered(ctx.tables); }
// Only the whole numbers 0 to 3 map to an item: "2" gives 2, while "2.5", "7" and text that is no
// number give -1.
int SkillItem(const QString& skill) {
    if (!IsNumeric(skill)) return -1;
    const double value = Val(skill);
    return value == 0 || value == 1 || value == 2 || value == 3 ? int(value) : -1;
}

QString MissionClock(const QString& hoursText) { return HoursToClock(hoursText); }

// The key must match the row's folder key ignoring case and the row must list files; otherwise an
// empty SkinFolder comes back.
SkinFolder FindSkinFolder(const AppContext& ctx, const QString& key) {
    const int index = GetSkinIndex(ctx.tables, key);
    const SkinRecord& row = SkinRowAt(ctx.tables, index);
    // GetSkinIndex answers 0 also when nothing matches.
    if (row.FolderKey.toLower() != key.toLower() || row.Files.isEmpty()) return {};
    return {true, row.FolderPath, row.Files};
}

}  // namespace flights
