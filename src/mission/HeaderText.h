#pragma once
// The header part of the text builder: the lines before the flight group, copied as read
// with the values the program edits written into the [MAIN] section, where the reader
// takes them from. Only the lines of values that differ from the values as read change.
#include <QStringList>

#include "mission/BuiltLines.h"
#include "mission/MissionRecord.h"

// The header lines [0, headerEnd) of mission, with the edited values, into out, which
// checks the values written anew and the lines made of them. False, with the reason, when
// an edited value cannot be written: no [MAIN] section to hold it, or a number that is not
// finite or outside its field.
bool AppendHeader(BuiltLines& out, const MissionRecord& mission, int headerEnd, QString& reason);
