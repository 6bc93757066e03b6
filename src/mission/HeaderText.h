#pragma once
// The header part of the text builder: the lines before the flight group, copied with
// the values the program edits written into the [MAIN] section, where the reader takes
// them from. Empty header lines are left out.
#include <QStringList>

#include "mission/MissionRecord.h"

// Appends the header lines [0, headerEnd) of mission, re-indented and with the edited
// values, to lines.
void AppendHeader(QStringList& lines, const MissionRecord& mission, int headerEnd);
