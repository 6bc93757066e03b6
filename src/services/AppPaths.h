#pragma once
// Where the program's files live. AppFolder is the executable's folder and holds the
// shipped tables; DataFolder holds what the program writes ("Error.txt", "Aircraft
// Images", "ZEV Backup", "$$$TEMP"): AppFolder itself while it can be written, else a
// folder in the user's data folder, so an installed read-only program still works.
#include <QString>

struct AppPaths {
    QString AppFolder;
    QString DataFolder;

    static AppPaths Resolve(const QString& appFolder);

    QString ErrorLogPath() const;                  // DataFolder/Error.txt
    QString AircraftImagesFolder() const;          // DataFolder/Aircraft Images
    QString BackupFolder() const;                  // DataFolder/ZEV Backup
    QString TempCopyPath() const;                  // DataFolder/$$$TEMP
    QString TablePath(const QString& name) const;  // AppFolder/name
};
