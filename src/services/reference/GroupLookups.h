#pragma once
// Lookups by wing name and by map key. A wing name's regiment code is the wing name without
// its last two characters (r0100 -> r01); the first regiment in table order (countries,
// then their regiments) whose Code, trimmed, equals it without regard to letter case
// answers, as the game reads regiment codes. The wing name is never trimmed. With an empty
// squadron table every wing lookup gives ""; a wing name shorter than two characters gives
// the lookup's no-match value. The loaders build hashes of the codes and map keys
// (BuildRegimentKeys, BuildMapKeys), so a lookup does not scan the rows.
#include <QString>

#include "services/reference/ReferenceTables.h"

QString GetUserDatabyGroup(const ReferenceTables& tables, const QString& wingName);  // "" none
QString GetArmyByGroup(const ReferenceTables& tables, const QString& wingName);      // "" none
QString GetCountryByGroup(const ReferenceTables& tables, const QString& wingName);   // "Unknown"
QString GetCntyNameByGroup(const ReferenceTables& tables, const QString& wingName);  // "None"
// Also matches a country whose code begins with the wing name (letter case ignored).
QString GetColorByGroup(const ReferenceTables& tables, const QString& wingName);  // "" none

// DisplayName of the first map whose key equals mapKey, both trimmed and lower-cased; ""
// when none.
QString GetMapName(const ReferenceTables& tables, const QString& mapKey);

// The hashes over SquadronTable and MapTable; the loaders call them after filling a table.
void BuildRegimentKeys(ReferenceTables& tables);
void BuildMapKeys(ReferenceTables& tables);
