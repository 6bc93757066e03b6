#pragma once
// Internals of the mission reader shared by its source files: the section scan, the
// error context of one read, and the readers of flights, routes and home bases.
// Each reader logs its failures under its own procedure name and marks the read as failed.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

#include "mission/MissionRecord.h"

struct MissionReaderServices;

// One "[...]" section: its header line and the line after its last line.
struct SectionInfo {
    int Header = 0;
    int End = 0;
    // The text between "[" and "]", as written: a view into the lines scanned, valid
    // while they are.
    QStringView Name;
    // No "]", an empty name, a "[" inside it or blanks around it: such a header names no
    // flight, route or other section the program reads.
    bool Malformed = false;

    LineSpan Span() const { return LineSpan{Header, End}; }
};

// Every line that begins with "[" in column 0 starts a section (an indented "[" line is an
// ordinary line); lines before the first belong to none. Text after the "]" is ignored.
QList<SectionInfo> ScanSections(const QStringList& lines);

// The values that stand many times in a mission ("4" planes, a skin, a speed of 300): a
// value met again in a read is shared with the string made the first time, rather than
// made anew. Each kind is kept in a small table with one place for each value (by its
// hash); a value whose place another took is simply made again.
class SharedTexts {
public:
    // The text as a string; a null view gives a null string.
    QString Text(QStringView text);
    // The whole number as QString::number writes it.
    QString Number(qint64 value);
    // The same made anew, without QString::number's locale machinery.
    static QString NumberText(qint64 value);

private:
    std::array<QString, 256> texts_;
    std::array<std::pair<qint64, QString>, 64> numbers_;
};

// Error reporting of one read: the first failure marks the mission as not read completely.
struct ReadContext {
    const MissionReaderServices& services;
    QString fileName;
    bool failed = false;
    int problemLine = 0;  // 1-based line of the first failure; 0 = none or not a line
    QString problemText{};
    SharedTexts texts{};

    void Fail(const QString& text, const QString& source);
    // A failure on one line (index into the stored lines): logged with its number and text.
    void FailAt(int index, const QString& line, const QString& why, const QString& source);
};

// True when an item line of the section is a "Planes <digit>" line: the mark of a flight.
bool HasPlanesLine(const QStringList& lines, const SectionInfo& section);

// Reads a flight section into a new record (WingName = the section's name). Without a
// context (the builder re-reading lines it wrote) a failure just ends the section.
FlightRecord LoadPlane(const QStringList& lines, const SectionInfo& section, ReadContext* context);

// The file that a plane's skin, nose-art or pilot line names (field: &PlaneSlot::Skin,
// ::NoseArt or ::Pilot), as the flight's section as read writes it: the record holds it
// lower-cased, a message shows it as the mission writes it. The slot's value itself when
// the section's line (the last for that plane) says something else.
QString SlotFileAsWritten(const FlightRecord& flight, int plane, QString PlaneSlot::*field);

// A route point as its line says: type, altitude, speed, radio flag and where its flag
// token stands (-1 when the line has none). False when the line is no route point.
struct PointFields {
    QString WpType;
    QString Altitude;
    QString Speed;
    QString RadioFlag;
    int FlagToken = -1;
    double X = 0;
    double Y = 0;
};
// With texts, the numbers' texts are shared with those of earlier points.
bool ReadPointLine(QStringView trimmed, PointFields& fields, SharedTexts* texts = nullptr);

// True when the line's first word is a route point type: NORMFLY, TAKEOFF, LANDING,
// GATTACK, also with the numbered kind of later versions (TAKEOFF_005, NORMFLY_404).
bool IsPointLine(QStringView trimmed);
// The kind of a point type without its number: "TAKEOFF" for "TAKEOFF_005".
QStringView PointTypeStem(QStringView type);

// The flight section of a "[name]" or route "[name_Way]" header: the name between the
// brackets, as a view into the line.
QStringView SectionNameView(QStringView headerLine);

// Reads a route section into the flight's Waypoints, leg lengths and LastWaypoint.
void LoadWayPoint(FlightRecord& flight, const QStringList& lines, const SectionInfo& section,
                  ReadContext& context);

// Reads the home bases from "[BornPlace]" and their aircraft lists from the
// "[BornPlace<k>]" sections. Returns the spans read.
QList<LineSpan> LoadBornPlace(MissionRecord& mission, const QStringList& lines,
                              const SectionInfo& bases, const QList<SectionInfo>& lists,
                              ReadContext& context);

// A line of a home base's aircraft list that names an aircraft.
bool IsAircraftEntry(QStringView trimmed);
// Army, radius, X and Y of one line of "[BornPlace]" (the later fields are not read).
// False when the line is no home base.
bool ReadBaseLine(QStringView trimmed, BornPlaceRecord& base);
