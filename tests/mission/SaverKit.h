#pragma once
// Shared by the builder, change and save tests: missions read from text or fixture
// files through the real reader, and the build of their new text.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionLines.h"
#include "mission/MissionReader.h"
#include "platform/CodePage.h"

struct SaverKit {
    TestEnv env;
    MissionReaderServices services{env.log};

    // Reads mission text (lines separated by "\n") as a loaded record of mission.mis.
    MissionRecord Read(const QString& text) {
        QString crlf = text;
        crlf.replace("\n", "\r\n");
        return ReadLines(SplitMissionLines(crlf));
    }
    MissionRecord ReadLines(const QStringList& lines) {
        MissionRecord mission;
        mission.Folder = env.MakeFolder("missions") + "/";
        mission.MissionFile = "mission.mis";
        mission.BaseName = "mission";
        ReadMissionLines(mission, lines, services);
        mission.Loaded = true;
        return mission;
    }
    MissionRecord ReadFile(const QString& path) {
        return ReadLines(SplitMissionLines(DecodeAnsi(ReadBytes(path))));
    }
    QStringList Build(const MissionRecord& mission) {
        QStringList lines;
        EXPECT_TRUE(BuildMissionFile(lines, mission, env.log));
        return lines;
    }
    QString Log() const { return QString::fromUtf8(ReadBytes(env.paths.ErrorLogPath())); }
};

// Lines as one text for readable failure output.
inline std::string Text(const QStringList& lines) { return lines.join('\n').toStdString(); }

// The lines of text separated by "\n".
inline QStringList Lines(const QString& text) { return text.split('\n'); }

// Every mission fixture of the project: the reader's and this folder's.
inline QStringList AllMissionFixtures() {
    QStringList paths;
    for (const QString& folder : {FixturePath("missions"), FixturePath("save")}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({"*.mis"}, QDir::Files, QDir::Name)) {
            if (!name.contains(".golden.")) paths << dir.filePath(name);
        }
    }
    return paths + CorpusMissions();
}
