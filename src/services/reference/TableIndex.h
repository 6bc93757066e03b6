#pragma once
// Hashes over the reference tables, so that a lookup by key does not scan every row. The
// loaders build them; a lookup uses an index only while its table is still the list it was
// built from (the same shared rows, the same number of them) and otherwise scans, as for a
// table filled in code. Nothing changes a loaded table's keys in place: the tables are
// read-only after start-up.
#include <QHash>
#include <QList>
#include <QString>

template <typename Row>
class TableStamp {
public:
    void Take(const QList<Row>& rows) {
        rows_ = rows.constData();
        size_ = rows.size();
    }
    bool Covers(const QList<Row>& rows) const {
        return size_ == rows.size() && rows_ == rows.constData();
    }

private:
    const Row* rows_ = nullptr;
    qsizetype size_ = -1;
};

// Adds key -> index unless key is there already: the first row in table order wins.
template <typename Value>
void AddFirst(QHash<QString, Value>& hash, const QString& key, const Value& value) {
    if (!hash.contains(key)) hash.insert(key, value);
}
