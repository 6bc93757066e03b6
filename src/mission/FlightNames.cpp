#include "mission/FlightNames.h"

FlightNameIndex::FlightNameIndex(const QStringList& names, bool ignoreCase)
    : ignoreCase_(ignoreCase), next_(names.size(), -1) {
    for (int i = int(names.size()) - 1; i >= 0; --i) {
        const QString key = Key(names[i]);
        next_[i] = first_.value(key, -1);
        first_.insert(key, i);
    }
}

int FlightNameIndex::Take(const QString& name, QList<bool>& taken) {
    const auto it = first_.find(Key(name));
    if (it == first_.end()) return -1;
    int i = *it;
    while (i >= 0 && taken[i]) i = next_[i];
    if (i < 0) {
        first_.erase(it);
        return -1;
    }
    taken[i] = true;
    if (next_[i] < 0)
        first_.erase(it);
    else
        *it = next_[i];
    return i;
}
