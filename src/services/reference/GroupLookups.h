#pragma once
// Lookups by wing name and by map key. A wing name's regiment code is the wing name without
// its last two characters (r0100 -> r01); countries are scanned in table order and, within
// each, their regiments, stopping at the first match. A regiment's Code is trimmed before
// the comparison; the wing name never is. With an empty squadron table every wing lookup
// gives ""; a wing name shorter than two characters gives the lookup's no-match value.
#include <QString>

#include "services/reference/ReferenceTables.h"

QString GetUserDatabyGroup(const ReferenceTables& tables, const QString& wingName);  // "" none
QString GetArmyByGroup(const ReferenceTables& tables, const QString& wingName);      // "" none
QString GetCountryByGroup(const ReferenceTables& tables, const QString& wingName);   // "Unknown"
QString GetCntyNameByGroup(const ReferenceTables& tables, const QString& wingName);  // "None"
// Ignores letter case, and also matches a country whose code begins with the wing name.
QString GetColorByGroup(const ReferenceTables& tables, const QString& wingName);  // "" none

// DisplayName of the first map whose key equals mapKey, both trimmed and lower-cased; ""
// when none.
QString GetMapName(const ReferenceTables& tables, const QString& mapKey);
