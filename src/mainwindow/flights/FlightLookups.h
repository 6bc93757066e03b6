#pragma once
// The reference-table questions that the flight list, panel and frames ask, in one
// place: each forwards to the lookup of the reference tables and keeps its default.
#include <QString>
#include <QStringList>

struct AppContext;

namespace flights {

QString PlaneName(const AppContext& ctx, const QString& name);  // display name, or name
bool KnownAircraft(const AppContext& ctx, const QString& name);
bool Flyable(const AppContext& ctx, const QString& name);
bool NoseArtAllowed(const AppContext& ctx, const QString& name);
QString PlaneFolder(const AppContext& ctx, const QString& name);  // skin-folder key
int AircraftIndex(const AppContext& ctx, const QString& name);    // -1 when unknown
QString AircraftDisplayName(const AppContext& ctx, int index);
// The load-outs of aircraft index ("name,code" entries); null for a bad index. The list
// may grow by a code that a mission uses and the table lacks.
QStringList* AircraftWeapons(AppContext& ctx, int index);
QString WeaponCode(const AppContext& ctx, const QString& aircraft, const QString& displayName);

QString ColorByGroup(const AppContext& ctx, const QString& wing);     // "" when unknown
QString CountryByGroup(const AppContext& ctx, const QString& wing);   // "Unknown"
QString CntyNameByGroup(const AppContext& ctx, const QString& wing);  // "None"
QString UserDataByGroup(const AppContext& ctx, const QString& wing);  // ""

// True when the tables the aircraft chooser needs were loaded ("Change Aircraft" shows).
bool ChangeAircraftOffered(const AppContext& ctx);
// The skill lists' item for a stored skill: "0" to "3" name their items; any other value
// (a skill beyond ace, none at all) has none, and -1 shows nothing.
int SkillItem(const QString& skill);
// A mission time in decimal hours ("12.5") as "H:MM" ("12:30"); "12:00" when no number.
QString MissionClock(const QString& hoursText);

struct SkinFolder {
    bool found = false;
    QString FolderPath;
    QStringList Files;  // "default", then full paths
};
SkinFolder FindSkinFolder(const AppContext& ctx, const QString& key);

}  // namespace flights
