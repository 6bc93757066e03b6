#include "services/reference/GroupLookups.h"

namespace {

struct RegimentHit {
    const SquadronCountryRecord* country = nullptr;
    const RegimentRecord* regiment = nullptr;
};

RegimentHit FindRegiment(const ReferenceTables& tables, const QString& wingName) {
    if (wingName.size() < 2) return {};
    const QString code = wingName.left(wingName.size() - 2);
    for (const SquadronCountryRecord& country : tables.SquadronTable)
        for (const RegimentRecord& regiment : country.Regiments)
            if (regiment.Code.trimmed() == code) return {&country, &regiment};
    return {};
}

}  // namespace

QString GetUserDatabyGroup(const ReferenceTables& tables, const QString& wingName) {
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.regiment ? hit.regiment->UserData : QString();
}

QString GetArmyByGroup(const ReferenceTables& tables, const QString& wingName) {
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.country ? hit.country->Army : QString();
}

QString GetCountryByGroup(const ReferenceTables& tables, const QString& wingName) {
    if (tables.SquadronTable.isEmpty()) return {};
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.country ? hit.country->CountryCode : QString("Unknown");
}

QString GetCntyNameByGroup(const ReferenceTables& tables, const QString& wingName) {
    if (tables.SquadronTable.isEmpty()) return {};
    const RegimentHit hit = FindRegiment(tables, wingName);
    return hit.country ? hit.country->CountryName : QString("None");
}

QString GetColorByGroup(const ReferenceTables& tables, const QString& wingName) {
    if (wingName.size() < 2) return {};
    const QString wing = wingName.toLower();
    const QString code = wing.left(wing.size() - 2);
    for (const SquadronCountryRecord& country : tables.SquadronTable) {
        for (const RegimentRecord& regiment : country.Regiments)
            if (regiment.Code.trimmed().toLower() == code) return country.Army;
        if (country.CountryCode.left(wingName.size()).trimmed().toLower() == wing)
            return country.Army;
    }
    return {};
}

QString GetMapName(const ReferenceTables& tables, const QString& mapKey) {
    const QString key = mapKey.trimmed().toLower();
    for (const MapRecord& map : tables.MapTable)
        if (map.MapKey.trimmed().toLower() == key) return map.DisplayName;
    return {};
}
