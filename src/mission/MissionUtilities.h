#pragma once
// Small services over the mission model: the count of stationary aircraft, the per-army
// aircraft summary, and the copy of a mission file without its player lines (used to
// prepare a folder for campaign use).
#include <QString>

#include "mission/MissionRecord.h"
#include "services/reference/ReferenceTables.h"

// Number of stored lines that contain "planes.Plane" (exact letter case).
int CountStaticPlanes(const MissionRecord& mission);

// The aircraft of the mission per army: the white, red and blue blocks, each with one
// line per class and its total; the blue block ends with the grand total. A mission
// without flights gives "". The army of a flight comes from its wing name through the
// squadron table, the aircraft's name from the aircraft table.
QString BuildAircraftSummary(const MissionRecord& mission, const ReferenceTables& tables);

// Writes a copy of the source mission into destFolder, without the player and
// player-plane lines. The copy takes newName's file name, or the source's when newName is
// "", kept whole; a link standing under that name is replaced by the copy, never written
// through. The whole source is read first, so a copy onto itself loses nothing. Returns false
// when the source cannot be read or the copy cannot be written, with the reason in error
// when given; the caller reports it.
bool CopyMissionNoPlayer(const QString& sourcePath, const QString& destFolder,
                         const QString& newName, QString* error = nullptr);
