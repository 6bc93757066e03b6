#pragma once
// The in-memory model of a folder of mission files. Values from a file are kept as the
// text that stands in it ("" = no such line); numbers are converted where they are used.
// All records are plain Qt value types: copying a whole list (the baseline
// MissionSnapshot := MissionArray) is cheap through implicit sharing and shares no state.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A run of stored lines: FileLines[First] up to, not including, FileLines[End].
struct LineSpan {
    int First = 0;
    int End = 0;
    // What the span holds. A flight span: the ReadIndex of its flight, or -1 for the
    // "[Wing]" list; Route tells a route section from a flight section. A home-base span:
    // the base of an aircraft list, or -1 for "[BornPlace]".
    int Owner = -1;
    bool Route = false;

    bool IsEmpty() const { return End <= First; }
    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// One plane of a flight; every flight has exactly four.
struct PlaneSlot {
    QString Skill;     // "0".."3", used when the flight's Skill is "Custom"
    QString Skin;      // lower case; "" = the aircraft's default skin
    QString NoseArt;   // lower case; "" = none
    QString Pilot;     // lower case; "" = default
    QString NumberOn;  // "0" = markings off; "" = on

    friend bool operator==(const PlaneSlot&, const PlaneSlot&) = default;
};

// One point of a flight's route.
struct WaypointRecord {
    QString Altitude;      // metres, whole number
    QString Speed;         // km/h, whole number
    QString WpType;        // "TAKEOFF", "NORMFLY", "GATTACK", "LANDING", ...
    QString RadioFlag;     // "&0" or "&1"
    double X = 0;          // east, metres
    double Y = 0;          // north, metres
    double LegLength = 0;  // to the next point, tens of metres; 0 for the last
    QString RawLine;       // the line as written: as read, or as a command rewrote it
    // The lines after the point up to the next point, as read: sub-lines that belong to
    // it ("TRIGGERS ..." of later versions), blank lines, anything the program does not
    // know. They are no route points and travel with their point.
    QStringList SubLines;

    friend bool operator==(const WaypointRecord&, const WaypointRecord&) = default;
};

// One home base of a dogfight mission.
struct BornPlaceRecord {
    int Army = 0;  // colour index 0-16
    int Radius = 0;
    QStringList AircraftList;  // empty = the game's default set
    int X = 0;
    int Y = 0;
    // Later versions of the game write more settings after Y on a base line; they are
    // kept as read and written back unchanged.
    QString MoreFields;

    friend bool operator==(const BornPlaceRecord&, const BornPlaceRecord&) = default;
};

// One flight (wing) of a mission.
struct FlightRecord {
    QString Fuel;
    QString Planes;  // "1".."4"
    QString Skill;   // "0".."3" or "Custom"
    QString Weapons;
    QString StartTime;      // minutes; "" = no delay
    QString OnlyAI;         // "1" = computer only; "" = off
    QString AircraftClass;  // after "Class air."
    QString Parachute;      // "0" = no parachutes; "" = default
    QString WingName;
    QList<PlaneSlot> Slots = QList<PlaneSlot>(4);
    QList<WaypointRecord> Waypoints;
    QString LastWaypoint;  // upper index of Waypoints as text; "" = no route section
    QString FlightArmy;    // memory only
    QString Marker;        // "", "delete" or "grp"; memory only

    // Where the flight came from: its index among the flights of the file (-1 for a
    // flight made in memory), its section as read ("[name]" line first) and the lines of
    // its route section before the first point ("[name_Way]" line first). The builder
    // writes these lines back, changing only what the record now says otherwise; a copy
    // of a flight takes them along, with ReadIndex -1.
    int ReadIndex = -1;
    QStringList SectionLines;
    QStringList RouteLines;

    friend bool operator==(const FlightRecord&, const FlightRecord&) = default;
};

// The file a mission was read from, as it stood then: a save holds what stands under the
// mission's name against it (MissionStamp.h). Taken by LoadMission and by each save; a
// record made in memory has none.
struct ReadStamp {
    bool Taken = false;
    QString LinkTarget;  // the file the mission's link led to; "" when it was no link
    QByteArray Hash;     // of the bytes read

    friend bool operator==(const ReadStamp&, const ReadStamp&) = default;
};

// The header values the program edits, as one group (for the values as read).
struct HeaderValues {
    QString MissionTime;
    QString CloudHeight;
    QString CloudType;
    QString Player;
    QString PlayerNum;
    QString BriefSoundLine;
    int TimeConstant = 0;
    int WeaponsConstant = 0;

    friend bool operator==(const HeaderValues&, const HeaderValues&) = default;
};

// One mission file of the current folder.
struct MissionRecord {
    bool Loaded = false;
    QString Folder;       // absolute, ending with a separator
    QString MissionFile;  // name with extension
    QString BaseName;     // name without extension
    QString MapName;
    QString MapPath;
    QString MissionTime;
    QString CloudHeight;
    QString CloudType;
    QString Player;
    QString PlayerNum;
    QStringList FileLines;  // every line as read, untrimmed
    QList<FlightRecord> Flights;
    bool IsModified = false;
    QList<BornPlaceRecord> BornPlaces;
    bool HasBornPlace = false;
    QString BriefSoundLine;
    QString BriefSoundPath;
    int TimeConstant = 0;
    int WeaponsConstant = 0;

    // Set by the reader when the file could not be read completely (an I/O error, a line
    // it failed on, an LF-only file it could not convert). Such a mission is never saved.
    bool ReadFailed = false;
    // The first line the reader did not understand (1-based; 0 = none, or the failure was
    // not one line) and why.
    int ProblemLine = 0;
    QString ProblemText;
    // Set by the reader when this user may not write the file (no write permission, another
    // owner, a read-only mount): it is shown read-only, as it is on disk. WriteRefusal
    // says why (RegularFile.h).
    bool WriteProtected = false;
    QString WriteRefusal;

    // The file on disk that was read; the save checks it is still there.
    ReadStamp Stamp;

    // The header values as read: the builder changes only the lines of values that differ.
    HeaderValues ReadHeader;
    // The wing names of the flight sections as read, by ReadIndex: tells a "[Wing]" entry
    // of a removed flight from one that never had a section.
    QStringList ReadFlightNames;
    // The flights as read, by ReadIndex: a flight (or route point) whose values still
    // equal those read is written back as its lines without reading them again.
    QList<FlightRecord> ReadFlights;

    // Where the reader took its values from, as indexes into FileLines. They stay valid
    // while lines are only replaced in place (never inserted or removed). A section's span
    // runs from its "[...]" line to the line before the next "[" line or to the end.
    //  - HeaderEnd: lines [0, HeaderEnd) are the header. It is the first line of the
    //    first span in FlightSpans or BornPlaceSpans (normally the "[Wing]" line), or the
    //    number of lines when the reader took no such section.
    //  - MainSpan: the first [MAIN] section of the header, its "[MAIN]" line included;
    //    empty when there is none. The header values come from the [MAIN] sections.
    //  - FlightSpans: every "[Wing]" section, every flight section and every route
    //    section that was attached to a flight, in file order. A route section whose
    //    flight does not exist is not in here: it is kept as ordinary lines.
    //  - BornPlaceSpans: the "[BornPlace]" section and every "[BornPlace<k>]" section
    //    that was read, in file order.
    // Every other line belongs to no span and is copied as it stands.
    int HeaderEnd = 0;
    LineSpan MainSpan;
    QList<LineSpan> FlightSpans;
    QList<LineSpan> BornPlaceSpans;

    friend bool operator==(const MissionRecord&, const MissionRecord&) = default;
};

// A mission shown read-only: nothing that edits it is on and "Update" stays off for it.
inline bool ShownReadOnly(const MissionRecord& m) { return m.ReadFailed || m.WriteProtected; }

// The header values that the record now holds.
inline HeaderValues HeaderOf(const MissionRecord& m) {
    return HeaderValues{m.MissionTime, m.CloudHeight,    m.CloudType,    m.Player,
                        m.PlayerNum,   m.BriefSoundLine, m.TimeConstant, m.WeaponsConstant};
}

// The live records, their baseline and the current indexes. Owned by the application
// object; the main window alone moves CurMission and CurFlight.
struct MissionState {
    QList<MissionRecord> MissionArray;
    QList<MissionRecord> MissionSnapshot;
    int CurMission = 0;
    int CurFlight = 0;
};
