#include "mission/FlightNames.h"

#include "mission/LinePatterns.h"

FlightNameIndex::FlightNameIndex(const QStringList& names, bool ignoreCase)
    : ignoreCase_(ignoreCase) {
    if (ignoreCase) {
        keys_.reserve(names.size());
        for (const QString& name : names) keys_.append(CaseFolded(name));
    } else {
        keys_ = names;
    }
    IndexKeys();
}

FlightNameIndex FlightNameIndex::OfFoldedNames(const QStringList& foldedNames) {
    FlightNameIndex index;
    index.ignoreCase_ = true;
    index.keys_ = foldedNames;
    index.IndexKeys();
    return index;
}

void FlightNameIndex::IndexKeys() {
    next_ = QList<int>(keys_.size(), -1);
    first_.reserve(keys_.size());
    for (int i = int(keys_.size()) - 1; i >= 0; --i) {
        const TextKey key{keys_.at(i)};
        next_[i] = first_.value(key, -1);
        first_.insert(key, i);
    }
}

int FlightNameIndex::Take(const QString& name, QList<bool>& taken) {
    return ignoreCase_ ? TakeFolded(CaseFolded(name), taken) : TakeFolded(name, taken);
}

int FlightNameIndex::TakeFolded(QStringView key, QList<bool>& taken) {
    const auto it = first_.find(TextKey{key});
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
