#pragma once
// Shared by the reader tests: a temporary folder, the reader's services over the test
// doubles, and a one-call read of a mission text written as a file.
#include <QFile>
#include <QString>

#include "TestKit.h"
#include "platform/CodePage.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"

// Mission text with "\n" between lines, as the game writes it: CR LF, Windows-1252.
inline QByteArray Crlf(const QString& text)
{
    QString t = text;
    t.replace("\n", "\r\n");
    return EncodeAnsi(t);
}

struct ReaderKit {
    TestEnv env;
    MissionReaderServices services{env.log, &env.prompts, QStringLiteral("ZEV"),
                                   [](const QString& key) { return key == "Smolensk/load.ini" ? QString("Smolensk") : QString(); },
                                   [](const QString& line) { return "/game/" + line.trimmed().section(' ', 1); }};
    MissionState state;

    // Writes bytes as missions/<name> and reads it as the only mission of the folder.
    ReadOutcome ReadBytesAsMission(const QByteArray& bytes, const QString& name = "test.mis")
    {
        const QString path = env.WriteFile("missions/" + name, bytes);
        LoadMissionArray(state, {path}, env.log);
        return LoadMission(state, 0, services);
    }
    MissionRecord Read(const QString& text)
    {
        ReadBytesAsMission(Crlf(text));
        return state.MissionArray.value(0);
    }
    QString Log() const { return QString::fromLatin1(ReadBytes(env.paths.ErrorLogPath())); }
};

// A minimal mission around the given flight group (or any text after the header).
inline QString WithHeader(const QString& rest)
{
    return "[MAIN]\n  MAP Smolensk/load.ini\n  TIME 12.0\n  CloudType 1\n  CloudHeight 1000.0\n" + rest;
}
