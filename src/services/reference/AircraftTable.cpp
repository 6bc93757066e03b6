#include "services/reference/AircraftTable.h"
#include "services/AppInfo.h"

#include "platform/Prompts.h"
#include "services/ErrorLog.h"
#include "services/reference/TableFile.h"

namespace {

const char* const kTitle = kAppTitle;

// The first row whose DisplayName or ClassName equals name, nullptr when none.
const AircraftRecord* FindExact(const ReferenceTables& tables, const QString& name) {
    for (const AircraftRecord& row : tables.AircraftTable)
        if (row.DisplayName == name || row.ClassName == name) return &row;
    return nullptr;
}

QString SkinFolderOfClass(QString className) {
    return className.remove('_').remove('-').remove('.');
}

AircraftRecord ParseAircraftLine(const QString& line, const QString& army,
                                 const QStringList& weaponLines) {
    const QStringList col = SplitColumns(line, 7);
    AircraftRecord row;
    row.Flyable = col[0] == "F";
    row.DisplayName = col[1];
    row.Army = army;
    row.NoseArt = col[5] == "*";
    row.SkinFolder = col[3].trimmed().isEmpty() ? SkinFolderOfClass(col[2]) : col[3];
    row.ClassName = col[2];
    row.Companion = col[4];
    BuildWeaponList(weaponLines, col[2], row.Weapons);
    return row;
}

}  // namespace

LoadResult LoadAircraftArray(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log,
                             Prompts& prompts) {
    tables.AircraftTable.clear();
    const std::optional<QStringList> weapons = ReadWeaponsFile(paths);
    if (!weapons) {
        prompts.MsgBox("Unable to load \"ZEV_Weapons.txt\", ZEV can not run without it.",
                       MsgButtons::OK, MsgIcon::Critical, kTitle);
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
        for (const QString& line : aircraft->lines) {
            tables.AircraftTable.append(ParseAircraftLine(line, army, *weapons));
            // Every line up to and including the first YP-80 is Red, the rest Blue.
            if (tables.AircraftTable.last().DisplayName.toUpper().contains("YP-80")) army = "Blue";
        }
        return LoadResult::Continue;
    }
    prompts.MsgBox("Unable to load \"ZEV_Aircraft.txt\", you will not be able to use all features.",
                   MsgButtons::OK, MsgIcon::Information, kTitle);
    log.LogError(failure, "LoadAircraftArray");
    return LoadResult::Continue;
}

std::optional<QStringList> ReadWeaponsFile(const AppPaths& paths) {
    const std::optional<TableText> file = ReadTableFile(paths, "ZEV_Weapons.txt");
    if (!file) return std::nullopt;
    return file->lines;
}

void BuildWeaponList(const QStringList& weaponLines, const QString& classKey, QStringList& list) {
    list << "Default,default";
    bool inBlock = false;
    for (const QString& line : weaponLines) {
        if (!inBlock && !line.contains(classKey)) continue;
        inBlock = true;
        if (line.contains("none")) {
            list << "Empty (No Ammo),none";
            return;
        }
        list << line;
    }
    if (!inBlock) list << "Empty (No Ammo),none";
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
    for (const AircraftRecord& row : tables.AircraftTable) {
        if (row.ClassName.compare(name, Qt::CaseInsensitive) == 0 ||
            row.DisplayName.compare(name, Qt::CaseInsensitive) == 0)
            return row.DisplayName.isEmpty() ? name : row.DisplayName;
    }
    return name;
}

QString GetIntPlaneName(const ReferenceTables& tables, const QString& displayName) {
    for (const AircraftRecord& row : tables.AircraftTable) {
        if (row.DisplayName == displayName)
            return row.ClassName.isEmpty() ? displayName : row.ClassName;
    }
    return displayName;
}

int FindAircraftIndex(const ReferenceTables& tables, const QString& name) {
    const QString trimmed = name.trimmed();
    for (qsizetype i = 0; i < tables.AircraftTable.size(); ++i) {
        const AircraftRecord& row = tables.AircraftTable.at(i);
        if (row.DisplayName == trimmed || row.ClassName == trimmed) return static_cast<int>(i);
    }
    return -1;
}
