/*
 * Gives each test a temporary root with home, config, data, runtime and app folders. HOME and the
 * XDG variables point into that root before AppPaths resolves anything from it. The remaining
 * helpers write, read and list test files, and load fixture missions through LoadMission the way
 * the application reads them.
 */
#include "TestKit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "mission/MissionReader.h"

namespace {
// Runs inside the initializer of paths, so the environment is set before AppPaths::Resolve reads
// it.
QString MakeRoot(QTemporaryDir& dir) {
    const QString root = dir.path();
    for (const char* sub : {"home", "config", "data", "runtime", "app"}) QDir(root).mkpath(sub);
    qputenv("HOME", (root + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    // Restricts the runtime folder to owner-only 0700, which the XDG base-directory rules require
    // and Qt checks.
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return root;
}
}  // namespace

TestEnv::TestEnv()
    : paths(AppPaths::Resolve(MakeRoot(dir_) + "/app")),
      log(paths.ErrorLogPath()),
      store(dir_.path() + "/config/ZEV Edit/registry.json"),
      settings(store) {
    settings.SetSettingsKeyPath(kProgramKey);
}

QString TestEnv::Path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }

QString TestEnv::WriteFile(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If the open fails, nothing is written and the path is still returned.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QString TestEnv::MakeFolder(const QString& relative) const {
    QDir().mkpath(Path(relative));
    return Path(relative);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file yields an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList CorpusMissions() {
    const QString root = QDir(QStringLiteral(ZEV_SOURCE_DIR)).filePath("../shared/corpus");
    QStringList paths;
    QDirIterator it(root, {"*.mis"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    // Sorted, so the order does not depend on the file system's directory order.
    paths.sort();
    return paths;
}

void ShowFixtureMission(MissionState& missions, ErrorLog& log, const QString& fixture) {
    const QFileInfo file(FixturePath(fixture));
    MissionRecord m;
    m.Folder = file.absolutePath() + "/";
    m.MissionFile = file.fileName();
    m.BaseName = file.completeBaseName();
    // Index 0 is an empty record and the fixture sits at index 1, matching CurMission = 1 below.
    missions.MissionArray = {MissionRecord{}, m};
    EXPECT_EQ(LoadMission(missions, 1, MissionReaderServices{log}), ReadOutcome::Read)
        << fixture.toStdString();
    // The snapshot is taken after the load, so the baseline equals the freshly read mission.
    missions.MissionSnapshot = missions.MissionArray;
    missions.CurMission = 1;
}

void ShowFixtureMission(MissionDocument& document, ErrorLog& log, const QString& fixture) {
    MissionState missions;
    ShowFixtureMission(missions, log, fixture);
    document.Reset(missions);
}

MissionRecord ReadMissionFile(ErrorLog& log, const QString& path) {
    const QFileInfo file(path);
    MissionState state;
    MissionRecord record;
    record.Folder = file.absolutePath() + "/";
    record.MissionFile = file.fileName();
    state.MissionArray << record;
    // The outcome is not checked here, and the record comes back however far the read got.
    LoadMission(state, 0, MissionReaderServices{log});
    return state.MissionArray.first();
}

QString FixturePath(const QString& relative) {
    return QDir(QStringLiteral(ZEV_FIXTURES_DIR)).filePath(relative);
}
