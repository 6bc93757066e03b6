#pragma once
// The mission-file reader: turns one file of the folder into its MissionRecord.
// Owned by the mission documents; called by the mission panel the first time a mission is
// shown after a folder load. Needs no window: tests and benchmarks read missions directly.
//
// Failures: every error is logged (LogError) under the name of the procedure that failed and
// reading goes on with the next section; a mission that was not read completely gets
// ReadFailed with the first line not understood (ProblemLine, ProblemText), and save
// refuses it. Nothing here throws.
#include <QString>
#include <QStringList>
#include <functional>

#include "mission/MissionRecord.h"
#include "services/AppInfo.h"

class ErrorLog;
class Prompts;
struct ReferenceTables;

// What the reader needs from outside the mission documents.
struct MissionReaderServices {
    ErrorLog& log;
    Prompts* prompts = nullptr;  // the "file does not exist" message; none when null
    QString appTitle = kAppTitle;
    // The map's display name for the key after MAP ("" when unknown).
    std::function<QString(const QString&)> mapName;
    // The full path of the game file named by a "key relative/path" line.
    std::function<QString(const QString&)> gameFilePath;
    // Where the LF-only repair keeps the old file before it rewrites it ("" = no backup).
    QString backupFolder;
};

// The services over the application's tables and game folder, both held by reference
// (the game folder may change in the preferences): the map name from the map table, the
// sound path from the game folder.
MissionReaderServices ReaderServicesFor(ErrorLog& log, Prompts* prompts,
                                        const ReferenceTables& tables, const QString& gamePath);

enum class ReadOutcome {
    Read,         // every line was read
    Incomplete,   // read with errors: ReadFailed is set, the log says why
    FileMissing,  // the file does not exist: logged and told; the caller ends the program
};

// Reads MissionArray[index] from Folder + MissionFile: converts an LF-only file first
// (FixLineBreaks), stores every line in FileLines, the header values from [MAIN], the
// flights with their routes and the home bases. Afterwards Loaded is true.
ReadOutcome LoadMission(MissionState& state, int index, const MissionReaderServices& services);

// The part of LoadMission after the file was read: fills the record from its lines.
// Returns false when something could not be read (ReadFailed is then set).
bool ReadMissionLines(MissionRecord& mission, const QStringList& lines,
                      const MissionReaderServices& services);
