/*
 * Decides once where the program's written files go, by testing whether the executable's folder
 * accepts a new file; the path helpers then only join names onto the two folders Resolve chose.
 */
#include "services/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
bool CanWriteIn(const QString& folder) {
    // The X's make a unique name; open() creating the file is the write test, and the file is
    // removed when probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath("zev-probe-XXXXXX"));
    return probe.open();
}
}  // namespace

AppPaths AppPaths::Resolve(const QString& appFolder) {
    AppPaths paths;
    paths.AppFolder = QDir::cleanPath(appFolder);
    if (CanWriteIn(paths.AppFolder)) {
        paths.DataFolder = paths.AppFolder;
    } else {
        paths.DataFolder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                .filePath("ZEV Edit");
        QDir().mkpath(paths.DataFolder);
    }
    return paths;
}

QString AppPaths::ErrorLogPath() const { return QDir(DataFolder).filePath("Error.txt"); }
QString AppPaths::AircraftImagesFolder() const {
    return QDir(DataFolder).filePath("Aircraft Images");
}
QString AppPaths::BackupFolder() const { return QDir(DataFolder).filePath("ZEV Backup"); }
QString AppPaths::TempCopyPath() const { return QDir(DataFolder).filePath("$$$TEMP"); }
// Tables are always read from AppFolder, even when DataFolder has moved elsewhere.
QString AppPaths::TablePath(const QString& name) const { return QDir(AppFolder).filePath(name); }
