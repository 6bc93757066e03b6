/*
 * Finds flights by name so that repeated requests for one name hand out that name's flights in
 * file order, each only once. The constructor links the flights of each name into a chain: first_
 * holds the lowest index not yet taken and next_ the following index. TakeFolded walks a chain
 * past taken flights and moves its head forward, so later calls resume where the last one stopped.
 * The keys are views into names_ or folded_, which the index owns.
 */
#include "mission/FlightNames.h"

#include "mission/LinePatterns.h"

FlightNameIndex::FlightNameIndex(const QStringList& names, bool ignoreCase)
    : ignoreCase_(ignoreCase), next_(names.size(), -1) {
    QList<QStringView> keys;
    keys.reserve(names.size());
    if (ignoreCase) {
        // Every folded name in one string: no string made for each.
        qsizetype size = 0;
        for (const QString& name : names) size += name.size();
        folded_.reserve(size);  // folding keeps the size of nearly every name
        QList<qsizetype> ends;
        ends.reserve(names.size());
        for (const QString& name : names) {
            folded_ += LowerText(name, LowerText::Folded).View();
            ends.append(folded_.size());
        }
        // The views are made only after every append, because a growing folded_ may move its data.
        qsizetype start = 0;
        for (const qsizetype end : ends) {
            keys.append(QStringView(folded_).sliced(start, end - start));
            start = end;
        }
    } else {
        // The names are copied, so the key views point into this object rather than the caller's
        // list.
        names_ = names;
        for (const QString& name : std::as_const(names_)) keys.append(name);
    }
    first_.reserve(keys.size());
    // Walking backwards leaves the lowest index at the head: names a, b, a give first_[a] = 0,
    // next_[0] = 2 and next_[2] = -1.
    for (int i = int(keys.size()) - 1; i >= 0; --i) {
        const TextKey key{keys[i]};
        next_[i] = first_.value(key, -1);
        first_.insert(key, i);
    }
}

int FlightNameIndex::Take(QStringView name, QList<bool>& taken) {
    if (!ignoreCase_) return TakeFolded(name, taken);
    return TakeFolded(LowerText(name, LowerText::Folded).View(), taken);
}

int FlightNameIndex::TakeFolded(QStringView key, QList<bool>& taken) {
    const auto it = first_.find(TextKey{key});
    if (it == first_.end()) return -1;
    int i = *it;
    while (i >= 0 && taken[i]) i = next_[i];
    // Every flight of this name is taken, so the entry is dropped and later calls fail at once.
    if (i < 0) {
        first_.erase(it);
        return -1;
    }
    taken[i] = true;
    // The head moves past the taken flight, or the entry goes when no flight follows.
    if (next_[i] < 0)
        first_.erase(it);
    else
        *it = next_[i];
    return i;
}
