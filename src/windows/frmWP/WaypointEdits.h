#pragma once
// The waypoint editor's writes into a flight's route: a typed altitude or speed, the
// radio-silence flag, and one value for a run of waypoints. Records always hold metres and
// km/h; imperial entries are converted first. No widget here.
//
// Failures: a waypoint index outside the route writes nothing and reports false.
#include <QList>
#include <QString>

#include "mission/MissionRecord.h"

// Whether an entered text is a number (C locale; the empty text is none).
bool ReadsAsNumber(const QString& text);

// The value to store for an entered text: the text itself in metric units; in imperial
// units feet to metres for the altitude column and mph to km/h for any other. An empty
// text when the entry is no number.
QString StoredValue(const QString& entered, int column, bool metric);

// For a text entered in the altitude or speed column: "" when it is a number in the
// field's range, else its refusal, naming the field, the text and the range in the entered
// unit.
QString RangeProblem(const QString& entered, int column, bool metric);

// "&1" for the cell text "Yes" (exactly), "&0" for anything else.
QString RadioFlagFor(const QString& cellText);
// What a click on a radio-silence cell shows next: "No" after exactly "Yes", else "Yes".
QString ToggledRadioText(const QString& cellText);

// The field that a grid column edits (altitude, speed, radio flag); null for any other.
QString* EditedField(WaypointRecord& point, int column);
const QString* EditedField(const WaypointRecord& point, int column);

// Stores value in the column's field of waypoint `index`. False (nothing written) for an
// index outside the route or a column without a field.
bool WriteWaypointField(QList<WaypointRecord>& route, int index, int column, const QString& value);

// The bulk edit's question for the altitude (3) or speed (4) column.
QString BulkPromptText(int column, bool metric);

// Outcome of writing one value into waypoints first..last.
struct BulkWrite {
    bool completed = false;  // false: stopped at failedIndex, earlier writes stay
    bool differsFromBaseline = false;
    int failedIndex = -1;
};

// Writes value into the column's field of waypoints first to last, in order, and tells
// whether any written field now differs from the same waypoint of baseline (exact text).
// A waypoint that the baseline lacks (no baseline at all included) counts as different.
BulkWrite WriteWaypointRange(QList<WaypointRecord>& route, const QList<WaypointRecord>* baseline,
                             int first, int last, int column, const QString& value);
