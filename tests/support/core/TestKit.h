#pragma once
// A fresh temporary folder per test, with HOME, the XDG folders and the settings store
// pointed into it, so no test touches a real user's files.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/AppContext.h"
#include "platform/Launcher.h"
#include "platform/RegistryStore.h"
#include "platform/ScriptedPrompts.h"
#include "services/ScriptedDialogs.h"

class TestEnv {
public:
    TestEnv();

private:
    QTemporaryDir dir_;  // first: the members below are made inside it

public:

    QString Root() const { return dir_.path(); }
    QString Path(const QString& relative) const;  // Root()/relative
    // Writes a file (folders made as needed) and returns its full path.
    QString WriteFile(const QString& relative, const QByteArray& bytes) const;
    QString MakeFolder(const QString& relative) const;

    AppPaths paths;
    ErrorLog log;
    RegistryStore store;
    Settings settings;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedDialogs dialogs{settings};

    // Services bundle over the members above.
    AppServices Services() { return AppServices{paths, log, settings, prompts, launcher, &dialogs}; }
};

QByteArray ReadBytes(const QString& path);
// Path of a file under tests/fixtures.
QString FixturePath(const QString& relative);
// Reads the fixture mission (relative to tests/fixtures) as the second mission of the
// folder, after an empty one, makes it current and takes the baseline, as a shown
// mission stands. Fails the test when it does not read completely.
void ShowFixtureMission(MissionState& missions, ErrorLog& log, const QString& fixture);
void ShowFixtureMission(MissionDocument& document, ErrorLog& log, const QString& fixture);

// The mission file at path as the reader makes it (as saved missions are read back).
MissionRecord ReadMissionFile(ErrorLog& log, const QString& path);

// Every ".mis" file of the shared corpus of real missions beside the checkout
// (../shared/corpus), sorted; empty while there is none.
QStringList CorpusMissions();
