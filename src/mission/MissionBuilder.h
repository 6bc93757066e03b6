#pragma once
// The new text of a mission file, built from its record for the save. The builder walks
// the lines as read (FileLines) using the spans the reader recorded:
//  - the header [0, HeaderEnd) is copied, with the values the program edits (cloud type
//    and height, time, the two constant switches, the player lines, the briefing sound)
//    written into their lines of the [MAIN] section;
//  - the flight group (every span in FlightSpans) is written anew from Flights, once,
//    where its first span stood;
//  - the home-base group (BornPlaceSpans) is written anew from BornPlaces where it stood;
//  - every other line is copied, re-indented.
// The record is not changed. A mission that was not read, or not read completely, is
// never built: the result is false and the reason is logged under "BuildMissionFile".
#include <QStringList>

#include "mission/MissionRecord.h"

class ErrorLog;

// Appends the new text, one element per line without line ends, to lines.
bool BuildMissionFile(QStringList& lines, const MissionRecord& mission, const ErrorLog& log);
