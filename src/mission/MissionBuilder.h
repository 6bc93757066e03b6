#pragma once
// The new text of a mission file, built from its record for the save. The builder walks
// the lines as read (FileLines) using the spans the reader recorded, and writes every
// line back as read except the lines of what the record now holds otherwise:
//  - the header [0, HeaderEnd): the [MAIN] lines of edited values (cloud type and
//    height, time, the two constant switches, the player lines, the briefing sound);
//  - each flight and route section where it stood, with its edited lines; a removed
//    flight leaves out its sections and its "[Wing]" entry; a flight made in memory
//    follows the flight before it in the list, its section directly followed by its route;
//  - the home-base sections where they stood, with their edited lines.
// The record is not changed. A mission that was not read, or not read completely, is
// never built, nor one with a value that holds a control character (a line break would
// make two lines of one), nor one whose lines made from edited values hold a letter the
// game's code page lacks (it would be written as "?"): the result is false and the reason
// is logged under "BuildMissionFile". Lines taken as read are never checked again: they
// were decoded from the code page.
#include <QStringList>

#include "mission/MissionRecord.h"

class ErrorLog;

// Appends the new text, one element per line without line ends, to lines. On false the
// reason, fit for the user, is in reason when given.
bool BuildMissionFile(QStringList& lines, const MissionRecord& mission, const ErrorLog& log,
                      QString* reason = nullptr);

// Whether a save of mission would change a file that holds lines: true when the text it
// would build differs from them, or when it would refuse to build one. The text is held
// against lines as it is built, without being kept, and the walk ends at the first line
// that differs; lines the file holds at their own places are passed over without a look.
bool SaveWouldChange(const MissionRecord& mission, const QStringList& lines);
