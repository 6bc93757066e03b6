#pragma once
// Blocks the signals of several objects for one scope, as QSignalBlocker does for one:
// controls are filled by code under it, so no edit handler runs while they are.
#include <QList>
#include <QObject>
#include <QSignalBlocker>
#include <vector>

class BlockedSignals {
public:
    explicit BlockedSignals(const QList<QObject*>& objects) {
        blockers_.reserve(objects.size());
        for (QObject* o : objects) {
            if (o) blockers_.emplace_back(o);
        }
    }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    std::vector<QSignalBlocker> blockers_;
};
