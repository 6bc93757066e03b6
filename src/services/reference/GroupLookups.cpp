/*
 * Answers the wing-name and map-key lookups over the reference tables and builds the hashes they
 * use. Each lookup takes its hash when the hash's stamp Covers the current table. Otherwise it
 * scans the rows in table order, trimming and lower-casing the same way. FindRegiment is the one
 * search behind every wing lookup, giving the country index and the country and regiment records
 * it found.
 */
#include "services/reference/GroupLookups.h"

namespace {

// The defaults, -1 and two nulls, mean no regiment was found.
struct RegimentHit {
    int country = -1;
    const SquadronCountryRecord* record = nullptr;
    const RegimentRecord* regiment = nullptr;
};

// The regiment whose code, trimmed, equals the wing name without its last two characters,
// ignoring letter case, as the game reads regiment codes.
RegimentHit FindRegiment(const ReferenceTables& tables, const QString& wingName) {
    // A name of exactly two characters searches for the empty code, which a blank regiment code
    // matches.
    if (wingName.size() < 2) return {};
    const QString code = wingName.left(wingName.size() - 2).toLower();
    const QList<SquadronCountryRecord>& table = tables.SquadronTable;
    if (tables.regimentKeys.stamp.Covers(table)) {
        const auto it = tables.regimentKeys.codes.constFind(code);
        if (it == tables.regimentKeys.codes.cend()) return {};
        // The hash value is the pair of indexes, country then regiment, into SquadronTable and
        // that country's Regiments.
        const SquadronCountryRecord& country = table.at(it->first);
        return {it->first, &country, &country.Regiments.at(it->second)};
    }
    // Without a current hash, countries and then their regiments are scanned in order, so the
    // first match in table order answers.
    for (qsizetype c = 0; c < table.size(); ++c)
        for (const RegimentRecord& regiment : table.at(c).Regiments)
            if (regiment.Code.trimmed().toLower() == code) return {int(c), &table.at(c), &regiment};
    return {};
}

}  // namespace

void BuildRegimentKeys(ReferenceTables& tables) {
    RegimentKeys& keys = tables.regimentKeys;
    // Reset first, so keys from an earlier table do not survive.
    keys = RegimentKeys{};
    for (int c = 0; c < tables.SquadronTable.size(); ++c) {
        const QList<RegimentRecord>& regiments = tables.SquadronTable.at(c).Regiments;
        for (int r = 0; r < regiments.size(); ++r)
            AddFirst(keys.codes, regiments.at(r).Code.trimmed().toLower(),
                     std::pair<int, int>(c, r));
    }
    // Stamped last, so the lookups' Covers check accepts the hash only once it is complete for
    // this table.
    keys.stamp.Take(tables.SquadronTable);
}

void BuildMapKeys(ReferenceTables& tables) {
    MapKeys& keys = tables.mapKeys;
    keys = MapKeys{};
    for (int i = 0; i < tables.MapTable.size(); ++i)
        AddFirst(keys.keys, tables.MapTable.at(i).MapKey.trimmed().toLower(), i);
    keys.stamp.Take(tables.MapTable);
}

QString GetUserDatabyGroup(const ReferenceTables& tables, const QString& wingName) {
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.regiment ? hit.regiment->UserData : QString();
}

QString GetArmyByGroup(const ReferenceTables& tables, const QString& wingName) {
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.record ? hit.record->Army : QString();
}

QString GetCountryByGroup(const ReferenceTables& tables, const QString& wingName) {
    if (tables.SquadronTable.isEmpty()) return {};
    const RegimentHit hit = FindRegiment(tables, wingName);
    // An empty table gives "", but a missing regiment gives "Unknown"; GetCntyNameByGroup gives
    // "None" in the same case.
    return hit.record ? hit.record->CountryCode : QString("Unknown");
}

QString GetCntyNameByGroup(const ReferenceTables& tables, const QString& wingName) {
    if (tables.SquadronTable.isEmpty()) return {};
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.record ? hit.record->CountryName : QString("None");
}

QString GetColorByGroup(const ReferenceTables& tables, const QString& wingName) {
    // Unlike the other wing lookups, a name shorter than two characters gives "" even when the
    // table is not empty.
    if (wingName.size() < 2) return {};
    const QString wing = wingName.toLower();
    const RegimentHit hit = FindRegiment(tables, wingName);
    // A country before the regiment's own whose code begins with the wing name comes first.
    const qsizetype last = hit.record ? hit.country : tables.SquadronTable.size() - 1;
    for (qsizetype c = 0; c <= last; ++c) {
        const SquadronCountryRecord& country = tables.SquadronTable.at(c);
        // When no regiment was found, hit.country is -1 and this test never holds, so only the
        // code prefix can match.
        if (c == hit.country ||
            country.CountryCode.left(wingName.size()).trimmed().toLower() == wing)
            return country.Army;
    }
    return {};
}

QString GetMapName(const ReferenceTables& tables, const QString& mapKey) {
    // Both sides are trimmed and lower-cased, so " Map1 " and "map1" find the same row.
    const QString key = mapKey.trimmed().toLower();
    if (tables.mapKeys.stamp.Covers(tables.MapTable)) {
        const int row = tables.mapKeys.keys.value(key, -1);
        return row < 0 ? QString() : tables.MapTable.at(row).DisplayName;
    }
    for (const MapRecord& map : tables.MapTable)
        if (map.MapKey.trimmed().toLower() == key) return map.DisplayName;
    return {};
}
