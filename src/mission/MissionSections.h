#pragma once
// Internals of the mission reader shared by its source files: the section scan, the
// error context of one read, and the readers of flights, routes and home bases.
// Each reader logs its failures under its own procedure name and marks the read as failed.
#include <QList>
#include <QString>
#include <QStringList>

#include "mission/MissionRecord.h"

struct MissionReaderServices;

// One "[...]" section: its header line and the line after its last line.
struct SectionInfo {
    int Header = 0;
    int End = 0;
    QString Name;       // the text between "[" and "]", as written
    QString LowerName;  // Name lower-cased

    LineSpan Span() const { return LineSpan{Header, End}; }
};

// Every line that begins with "[" starts a section; lines before the first belong to none.
QList<SectionInfo> ScanSections(const QStringList& lines);

// Error reporting of one read: the first failure marks the mission as not read completely.
struct ReadContext {
    const MissionReaderServices& services;
    QString fileName;
    bool failed = false;

    void Fail(const QString& text, const QString& source);
};

// True when an item line of the section is a "Planes <digit>" line: the mark of a flight.
bool HasPlanesLine(const QStringList& lines, const SectionInfo& section);

// Reads a flight section into a new record (WingName = the section's name).
FlightRecord LoadPlane(const QStringList& lines, const SectionInfo& section, ReadContext& context);

// Reads a route section into the flight's Waypoints, leg lengths and LastWaypoint.
void LoadWayPoint(FlightRecord& flight, const QStringList& lines, const SectionInfo& section,
                  ReadContext& context);

// Reads the home bases from "[BornPlace]" and their aircraft lists from the
// "[BornPlace<k>]" sections. Returns the spans read.
QList<LineSpan> LoadBornPlace(MissionRecord& mission, const QStringList& lines,
                              const SectionInfo& bases, const QList<SectionInfo>& lists,
                              ReadContext& context);
