#include "services/reference/AircraftTable.h"

#include <algorithm>
#include <limits>
#include <string_view>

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

// The lines of the weapons file prepared for BuildWeaponList's search, done once for all
// aircraft: the first line containing a class is found with one search over the joined
// text (UTF-8, where a match is a match of the same characters), and each line knows
// where the next line containing "none" is.
class WeaponLines {
public:
    explicit WeaponLines(const QStringList& lines) : lines_(lines), blockEnd_(lines.size()) {
        for (const QString& line : lines) {
            starts_ << joined_.size();
            joined_ += line.toUtf8();
            joined_ += '\n';
        }
        int next = int(lines.size());
        for (int i = int(lines.size()) - 1; i >= 0; --i) {
            if (lines.at(i).contains(QLatin1String("none"))) next = i;
            blockEnd_[i] = next;
        }
    }

    void AppendBlock(const QString& key, QStringList& list) const {
        list << "Default,default";
        const QByteArray needle = key.toUtf8();
        const std::string_view text(joined_.constData(), size_t(joined_.size()));
        const size_t found =
            lines_.isEmpty()
                ? std::string_view::npos
                : text.find(std::string_view(needle.constData(), size_t(needle.size())));
        const qsizetype at = found == std::string_view::npos ? -1 : qsizetype(found);
        if (at < 0) {
            list << "Empty (No Ammo),none";
            return;
        }
        const int first =
            int(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
        const int end = blockEnd_.at(first);
        for (int i = first; i < end; ++i) list << lines_.at(i);
        // A block that runs to the end of the file has no closing entry.
        if (end < lines_.size()) list << "Empty (No Ammo),none";
    }

private:
    const QStringList& lines_;
    QByteArray joined_;
    QList<qsizetype> starts_;  // offset of each line in joined_
    QList<int> blockEnd_;      // for each line, the first line from it on containing "none"
};

// The row for an aircraft name as the lookups take it; nullptr when none.
const AircraftRecord* FindExact(const ReferenceTables& tables, const QString& name) {
    const int row = FindRow(tables, name, true);
    return row < 0 ? nullptr : &tables.AircraftTable.at(row);
}

QString SkinFolderOfClass(QString className) {
    return className.remove('_').remove('-').remove('.');
}

AircraftRecord ParseAircraftLine(const QString& line, const QString& army,
                                 const WeaponLines& weaponLines) {
    const QStringList col = SplitColumns(line, 7);
    AircraftRecord row;
    row.Flyable = col[0] == "F";
    row.DisplayName = col[1];
    row.Army = army;
    row.NoseArt = col[5] == "*";
    row.SkinFolder = col[3].trimmed().isEmpty() ? SkinFolderOfClass(col[2]) : col[3];
    row.ClassName = col[2];
    row.Companion = col[4];
    weaponLines.AppendBlock(col[2], row.Weapons);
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
        const WeaponLines weaponLines(*weapons);
        for (const QString& line : aircraft->lines) {
            tables.AircraftTable.append(ParseAircraftLine(line, army, weaponLines));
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
    if (!file) return std::nullopt;
    return file->lines;
}

void BuildWeaponList(const QStringList& weaponLines, const QString& classKey, QStringList& list) {
    WeaponLines(weaponLines).AppendBlock(classKey, list);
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
