#include "services/reference/AircraftTable.h"

#include <QHash>
#include <algorithm>
#include <limits>

#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/ErrorLog.h"
#include "services/reference/TableFile.h"

namespace {

constexpr int kNone = std::numeric_limits<int>::max();

int Lowest(int a, int b) { return a < b ? a : b; }

// The first row whose ClassName equals name ignoring letter case or whose DisplayName
// equals it (exactly, or ignoring letter case when displayCase is false); -1 when none.
int FindRow(const ReferenceTables& tables, const QString& name, bool displayCase) {
    const AircraftKeys& keys = tables.aircraftKeys;
    if (keys.stamp.Covers(tables.AircraftTable)) {
        const QString lower = name.toLower();
        const int display = displayCase ? keys.displayNames.value(name, kNone)
                                        : keys.lowerDisplayNames.value(lower, kNone);
        const int row = Lowest(keys.classes.value(lower, kNone), display);
        return row == kNone ? -1 : row;
    }
    const Qt::CaseSensitivity displaySensitivity =
        displayCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype i = 0; i < tables.AircraftTable.size(); ++i) {
        const AircraftRecord& row = tables.AircraftTable.at(i);
        if (row.ClassName.compare(name, Qt::CaseInsensitive) == 0 ||
            row.DisplayName.compare(name, displaySensitivity) == 0)
            return int(i);
    }
    return -1;
}

// For each key, the first of lines that contains it (-1 when none does; an empty key is
// contained in the first line), found for all keys in one pass over the lines: an
// Aho-Corasick automaton over the keys' characters, so the work grows with the size of
// the lines plus the keys, not with their product.
class FirstLineFinder {
public:
    explicit FirstLineFinder(const QStringList& keys) {
        AddNode();
        for (int k = 0; k < keys.size(); ++k) {
            int node = 0;
            for (const QChar c : keys.at(k)) {
                int next = nodes_[node].next.value(c.unicode(), -1);
                if (next < 0) {
                    next = AddNode();
                    nodes_[node].next.insert(c.unicode(), next);
                }
                node = next;
            }
            nodes_[node].keys.append(k);
        }
        Link();
    }

    QList<int> Find(const QStringList& lines, int keyCount) {
        QList<int> first(keyCount, -1);
        for (int i = 0; i < lines.size(); ++i) {
            int state = 0;
            Report(0, i, first);  // the empty key
            for (const QChar c : lines.at(i)) {
                state = Step(state, c.unicode());
                Report(state, i, first);
            }
        }
        return first;
    }

private:
    struct Node {
        QHash<char16_t, int> next;
        QList<int> keys;  // the keys ending here
        int fail = 0;     // the longest proper suffix that is a node
        int output = -1;  // the nearest node on the fail chain where keys end
        bool found = false;
    };

    int AddNode() {
        nodes_.append(Node{});
        return int(nodes_.size()) - 1;
    }

    int Step(int state, char16_t c) const {
        for (;;) {
            const int next = nodes_[state].next.value(c, -1);
            if (next >= 0) return next;
            if (state == 0) return 0;
            state = nodes_[state].fail;
        }
    }

    // Breadth first, so a node's fail link points to a node already linked.
    void Link() {
        QList<int> queue{0};
        for (qsizetype head = 0; head < queue.size(); ++head) {
            const int u = queue.at(head);
            for (auto it = nodes_[u].next.cbegin(); it != nodes_[u].next.cend(); ++it) {
                const int v = it.value();
                const int fail = u == 0 ? 0 : Step(nodes_[u].fail, it.key());
                nodes_[v].fail = fail;
                nodes_[v].output = nodes_[fail].keys.isEmpty() ? nodes_[fail].output : fail;
                queue.append(v);
            }
        }
        // The root ends only the empty key.
        nodes_[0].output = -1;
    }

    // Records line for the keys that end at state and were not found before. A node found
    // before had its whole output chain found with it, so the walk stops there.
    void Report(int state, int line, QList<int>& first) {
        int node = nodes_[state].keys.isEmpty() ? nodes_[state].output : state;
        while (node >= 0 && !nodes_[node].found) {
            nodes_[node].found = true;
            for (const int k : nodes_[node].keys) first[k] = line;
            node = node == 0 ? -1 : nodes_[node].output;
        }
    }

    QList<Node> nodes_;
};

// The weapons file's lines and the load-out list of every aircraft class, each block
// found once for all classes. A block runs from its key line up to the next line that
// contains "none". A block whose "none" line is missing stops where the block of another
// class begins, so each line lands in one list (classes that share a key line share
// their list), and a table whose blocks do not close is read in time linear in its size.
class WeaponLines {
public:
    WeaponLines(const QStringList& lines, const QStringList& keys)
        : lines_(lines), blockEnd_(lines.size()) {
        int next = int(lines.size());
        for (int i = int(lines.size()) - 1; i >= 0; --i) {
            if (lines.at(i).contains(QLatin1String("none"))) next = i;
            blockEnd_[i] = next;
        }
        // The key lines are examined from the first line to the last one.
        first_ = FirstLineFinder(keys).Find(lines, int(keys.size()));
        for (const int line : first_)
            if (line >= 0) starts_.append(line);
        std::sort(starts_.begin(), starts_.end());
        starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
    }

    // "Default,default", the block of keys[index] and "Empty (No Ammo),none"; a block that
    // runs to the end of the lines has no closing entry.
    QStringList ListOf(int index) {
        const int first = first_.value(index, -1);
        if (first < 0) return {"Default,default", "Empty (No Ammo),none"};
        const auto cached = lists_.constFind(first);
        if (cached != lists_.cend()) return cached.value();
        const auto later = std::upper_bound(starts_.cbegin(), starts_.cend(), first);
        const int nextBlock = later == starts_.cend() ? int(lines_.size()) : *later;
        const int end = std::min(blockEnd_.at(first), nextBlock);
        QStringList list{"Default,default"};
        for (int i = first; i < end; ++i) list << lines_.at(i);
        if (end < lines_.size()) list << "Empty (No Ammo),none";
        lists_.insert(first, list);
        return list;
    }

private:
    const QStringList& lines_;
    QList<int> blockEnd_;  // for each line, the first line from it on containing "none"
    QList<int> first_;     // for each key, its key line
    QList<int> starts_;    // every key line, ascending
    QHash<int, QStringList> lists_;
};

// The row for an aircraft name as the lookups take it; nullptr when none.
const AircraftRecord* FindExact(const ReferenceTables& tables, const QString& name) {
    const int row = FindRow(tables, name, true);
    return row < 0 ? nullptr : &tables.AircraftTable.at(row);
}

QString SkinFolderOfClass(QString className) {
    return className.remove('_').remove('-').remove('.');
}

AircraftRecord ParseAircraftLine(const QStringList& col, const QString& army) {
    AircraftRecord row;
    row.Flyable = col[0] == "F";
    row.DisplayName = col[1];
    row.Army = army;
    row.NoseArt = col[5] == "*";
    row.SkinFolder = col[3].trimmed().isEmpty() ? SkinFolderOfClass(col[2]) : col[3];
    row.ClassName = col[2];
    row.Companion = col[4];
    return row;
}

}  // namespace

void BuildAircraftKeys(ReferenceTables& tables) {
    AircraftKeys& keys = tables.aircraftKeys;
    keys = AircraftKeys{};
    for (int i = 0; i < tables.AircraftTable.size(); ++i) {
        const AircraftRecord& row = tables.AircraftTable.at(i);
        AddFirst(keys.classes, row.ClassName.toLower(), i);
        AddFirst(keys.displayNames, row.DisplayName, i);
        AddFirst(keys.lowerDisplayNames, row.DisplayName.toLower(), i);
    }
    keys.stamp.Take(tables.AircraftTable);
}

LoadResult LoadAircraftArray(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log,
                             Prompts& prompts) {
    tables.AircraftTable.clear();
    const std::optional<QStringList> weapons = ReadWeaponsFile(paths);
    if (!weapons) {
        prompts.MsgBox("Unable to load \"ZEV_Weapons.txt\", ZEV can not run without it.",
                       MsgButtons::OK, MsgIcon::Critical, kAppTitle);
        return LoadResult::EndProgram;
    }
    const std::optional<TableText> aircraft = ReadTableFile(paths, "ZEV_Aircraft.txt");
    QString failure;
    if (!aircraft) {
        failure = "";  // a missing file is logged with an empty description
    } else if (!aircraft->error.isEmpty()) {
        failure = aircraft->error;
    } else if (aircraft->lines.isEmpty()) {
        failure = "Input past end of file";
    } else {
        QString army = "Red";
        QList<QStringList> columns;
        QStringList classes;
        for (const QString& line : aircraft->lines) {
            columns.append(SplitColumns(line, 7));
            classes.append(columns.last().at(2));
        }
        WeaponLines weaponLines(*weapons, classes);
        for (int i = 0; i < columns.size(); ++i) {
            tables.AircraftTable.append(ParseAircraftLine(columns.at(i), army));
            tables.AircraftTable.last().Weapons = weaponLines.ListOf(i);
            // Every line up to and including the first YP-80 is Red, the rest Blue.
            if (tables.AircraftTable.last().DisplayName.toUpper().contains("YP-80")) army = "Blue";
        }
        BuildAircraftKeys(tables);
        return LoadResult::Continue;
    }
    prompts.MsgBox("Unable to load \"ZEV_Aircraft.txt\", you will not be able to use all features.",
                   MsgButtons::OK, MsgIcon::Information, kAppTitle);
    log.LogError(failure, "LoadAircraftArray");
    BuildAircraftKeys(tables);
    return LoadResult::Continue;
}

std::optional<QStringList> ReadWeaponsFile(const AppPaths& paths) {
    const std::optional<TableText> file = ReadTableFile(paths, "ZEV_Weapons.txt");
    // A file there that cannot be read (a pipe, no permission) is as good as none.
    if (!file || !file->error.isEmpty()) return std::nullopt;
    return file->lines;
}

void BuildWeaponList(const QStringList& weaponLines, const QString& classKey, QStringList& list) {
    list << WeaponLines(weaponLines, {classKey}).ListOf(0);
}

QString GetWeaponName(const ReferenceTables& tables, ErrorLog& log, const QString& aircraftName,
                      const QString& displayName) {
    if (tables.AircraftTable.isEmpty()) return {};
    const AircraftRecord* row = FindExact(tables, aircraftName);
    if (!row) row = &tables.AircraftTable.first();
    QString code;
    for (const QString& loadOut : row->Weapons) {
        const QStringList parts = loadOut.split(',');
        if (parts.first() != displayName) continue;
        if (parts.size() < 2) {
            log.LogError("Load-out without a code: " + loadOut, "GetWeaponName");
            return code;
        }
        code = parts.at(1);
    }
    return code;
}

bool IsKnownAircraft(const ReferenceTables& tables, const QString& name) {
    return FindExact(tables, name) != nullptr;
}

bool IsAircraftClass(const ReferenceTables& tables, const QString& name) {
    if (tables.aircraftKeys.stamp.Covers(tables.AircraftTable))
        return tables.aircraftKeys.classes.contains(name.toLower());
    for (const AircraftRecord& row : tables.AircraftTable)
        if (row.ClassName.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString GetPlaneFolder(const ReferenceTables& tables, const QString& name) {
    const AircraftRecord* row = FindExact(tables, name);
    return row ? row->SkinFolder : QString();
}

bool IsFlyable(const ReferenceTables& tables, const QString& name) {
    const AircraftRecord* row = FindExact(tables, name);
    return row && row->Flyable;
}

bool IsNoseart(const ReferenceTables& tables, const QString& name) {
    const AircraftRecord* row = FindExact(tables, name);
    return row && row->NoseArt;
}

QString GetPlaneName(const ReferenceTables& tables, const QString& name) {
    const int row = FindRow(tables, name, false);
    if (row < 0) return name;
    const QString& display = tables.AircraftTable.at(row).DisplayName;
    return display.isEmpty() ? name : display;
}

QString GetIntPlaneName(const ReferenceTables& tables, const QString& displayName) {
    const AircraftKeys& keys = tables.aircraftKeys;
    int row = -1;
    if (keys.stamp.Covers(tables.AircraftTable)) {
        row = keys.displayNames.value(displayName, -1);
    } else {
        for (qsizetype i = 0; i < tables.AircraftTable.size() && row < 0; ++i)
            if (tables.AircraftTable.at(i).DisplayName == displayName) row = int(i);
    }
    if (row < 0) return displayName;
    const QString& cls = tables.AircraftTable.at(row).ClassName;
    return cls.isEmpty() ? displayName : cls;
}

int FindAircraftIndex(const ReferenceTables& tables, const QString& name) {
    return FindRow(tables, name.trimmed(), true);
}
