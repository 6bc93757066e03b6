// LoadMission and the pass over the stored lines that finds the header values, the
// flights with their routes and the home bases.
#include "mission/MissionReader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "mission/FlightNames.h"
#include "mission/HeaderLines.h"
#include "mission/LinePatterns.h"
#include "mission/MissionLines.h"
#include "mission/MissionSave.h"
#include "mission/MissionSections.h"
#include "mission/MissionStamp.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"
#include "platform/RegularFile.h"
#include "services/ErrorLog.h"
#include "services/Numbers.h"
#include "services/reference/GroupLookups.h"
#include "services/reference/PaintSchemes.h"

namespace {

bool IsBornPlaceList(QStringView lowerName) {
    constexpr QStringView kBase = u"bornplace";
    if (lowerName.size() <= kBase.size() || !lowerName.startsWith(kBase)) return false;
    return std::all_of(lowerName.begin() + kBase.size(), lowerName.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A switch's value; a line not understood reads as off.
int SwitchValue(const QString& value) { return value.isEmpty() ? 0 : int(Val(value)); }

// The header values, from the item lines of one [MAIN] section. A key is the line's first
// word; when a key stands more than once, the last line wins. A value whose line is not
// understood reads as "" (HeaderLineValue): the line stays as read.
void ReadMainSection(MissionRecord& mission, const QStringList& lines, const SectionInfo& section,
                     const MissionReaderServices& services) {
    for (int i = section.Header + 1; i < section.End; ++i) {
        const QStringView trimmed = TrimBlanks(lines[i]);
        const HeaderKey key = HeaderKeyOf(trimmed);
        const QString value = HeaderLineValue(key, trimmed);
        switch (key) {
            case HeaderKey::Map:
                mission.MapPath = GetValue(trimmed);
                mission.MapName = services.mapName ? services.mapName(mission.MapPath) : QString();
                break;
            case HeaderKey::Time:
                mission.MissionTime = value;
                break;
            case HeaderKey::CloudType:
                mission.CloudType = value;
                break;
            case HeaderKey::CloudHeight:
                mission.CloudHeight = value;
                break;
            case HeaderKey::Player:
                mission.Player = value;
                break;
            case HeaderKey::PlayerNum:
                mission.PlayerNum = value;
                break;
            case HeaderKey::TimeConstant:
                mission.TimeConstant = SwitchValue(value);
                break;
            case HeaderKey::WeaponsConstant:
                mission.WeaponsConstant = SwitchValue(value);
                break;
            case HeaderKey::Sound:
                mission.BriefSoundLine = lines[i];
                mission.BriefSoundPath =
                    services.gameFilePath ? services.gameFilePath(lines[i]) : QString();
                break;
            case HeaderKey::Other:
                break;
        }
    }
}

// Everything the reader fills goes back to its empty state; the file's identity stays.
void ClearReadFields(MissionRecord& mission) {
    MissionRecord cleared;
    cleared.Folder = mission.Folder;
    cleared.MissionFile = mission.MissionFile;
    cleared.BaseName = mission.BaseName;
    cleared.Loaded = mission.Loaded;
    cleared.IsModified = mission.IsModified;
    mission = cleared;
}

int FirstLineOf(const QList<LineSpan>& spans, int otherwise) {
    return spans.isEmpty() ? otherwise : spans.first().First;
}

void SortSpans(QList<LineSpan>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const LineSpan& a, const LineSpan& b) { return a.First < b.First; });
}

// A malformed section header that looks like one the reader takes (a flight, a route, the
// flight list, [MAIN], the home bases): not understood, so the mission is not rebuilt.
bool MattersToReader(const QStringList& lines, const SectionInfo& section) {
    const LowerText lower(section.Name);
    const QStringView name = TrimBlanks(lower.View());
    return name == u"main" || name == u"wing" || name.endsWith(u"_way") ||
           name.startsWith(u"bornplace") || HasPlanesLine(lines, section);
}

// The line-end repair follows a link as the save does, and so says where it wrote.
void TellRepairedLink(const QString& path, const MissionReaderServices& services) {
    if (!QFileInfo(path).isSymLink()) return;
    const QString target = ResolvedFilePath(path);
    services.log.LogError(
        path + " is a link: the line ends of " + target + " were converted to CR LF ",
        "LoadMission");
    if (services.prompts)
        services.prompts->MsgBox(QFileInfo(path).fileName() +
                                     " is a link: the line ends of the file it leads to, " +
                                     target + ", were converted to CR LF.",
                                 MsgButtons::OK, MsgIcon::Information, services.appTitle);
}

}  // namespace

bool ReadMissionLines(MissionRecord& mission, const QStringList& lines,
                      const MissionReaderServices& services) {
    ClearReadFields(mission);
    mission.FileLines = lines;
    ReadContext context{services, mission.MissionFile};

    const QList<SectionInfo> sections = ScanSections(lines);
    QList<int> mains, routes;  // indexes into sections
    QList<SectionInfo> bornPlaceLists;
    int bornPlaceBases = -1;
    for (int s = 0; s < sections.size(); ++s) {
        const SectionInfo& section = sections[s];
        const LowerText lower(section.Name);
        const QStringView name = lower.View();
        if (section.Malformed) {
            if (MattersToReader(lines, section))
                context.FailAt(section.Header, lines[section.Header],
                               "has a malformed section name", "LoadMissionParams");
        } else if (name == u"wing") {
            mission.FlightSpans.append(section.Span());
        } else if (name == u"main") {
            mains.append(s);
        } else if (name.size() > 4 && name.endsWith(u"_way")) {
            routes.append(s);
        } else if (name == u"bornplace") {
            if (bornPlaceBases < 0) bornPlaceBases = s;
        } else if (IsBornPlaceList(name)) {
            bornPlaceLists.append(section);
        } else if (HasPlanesLine(lines, section)) {
            FlightRecord flight = LoadPlane(lines, section, &context);
            flight.ReadIndex = int(mission.Flights.size());
            flight.SectionLines = lines.mid(section.Header, section.End - section.Header);
            LineSpan span = section.Span();
            span.Owner = flight.ReadIndex;
            mission.ReadFlightNames.append(flight.WingName);
            mission.Flights.append(std::move(flight));
            mission.FlightSpans.append(span);
        }
    }

    // A route section belongs to the first flight of its name (letter case ignored) that
    // has no route yet, wherever it stands.
    FlightNameIndex flightsNamed(mission.ReadFlightNames, true);
    QList<bool> hasRoute(mission.Flights.size(), false);
    for (const int r : routes) {
        const SectionInfo& route = sections[r];
        const int f = flightsNamed.Take(route.Name.chopped(4), hasRoute);
        if (f < 0) {
            services.log.LogError(mission.MissionFile + ": no flight for the route section [" +
                                      route.Name.toString() + "] ",
                                  "LoadWayPoint");
            continue;
        }
        LoadWayPoint(mission.Flights[f], lines, route, context);
        LineSpan span = route.Span();
        span.Owner = f;
        span.Route = true;
        mission.FlightSpans.append(span);
    }

    mission.ReadFlights = mission.Flights;

    mission.HasBornPlace = bornPlaceBases >= 0 || !bornPlaceLists.isEmpty();
    if (bornPlaceBases >= 0)
        mission.BornPlaceSpans =
            LoadBornPlace(mission, lines, sections[bornPlaceBases], bornPlaceLists, context);
    else if (!bornPlaceLists.isEmpty())
        context.Fail("aircraft lists without a [BornPlace] section", "LoadBornPlace");

    SortSpans(mission.FlightSpans);
    SortSpans(mission.BornPlaceSpans);
    mission.HeaderEnd = std::min(FirstLineOf(mission.FlightSpans, int(lines.size())),
                                 FirstLineOf(mission.BornPlaceSpans, int(lines.size())));

    // A [MAIN] after a flight joins the header once that flight is removed, unless a
    // section every save keeps ([Wing], [BornPlace]) stands before it; its values would
    // then replace the header's, so such a mission is not rebuilt.
    int keptFrom = int(lines.size());
    for (const QList<LineSpan>* spans : {&mission.FlightSpans, &mission.BornPlaceSpans})
        for (const LineSpan& span : *spans)
            if (span.Owner < 0) keptFrom = std::min(keptFrom, span.First);
    for (const int m : mains) {
        const SectionInfo& main = sections[m];
        if (main.Header >= mission.HeaderEnd) {
            if (main.Header < keptFrom)
                context.FailAt(main.Header,
                               TrimBlanks(lines[main.Header]).toString() +
                                   " after a flight: its values would replace the header's",
                               "is a second header section", "LoadMissionParams");
            continue;
        }
        if (mission.MainSpan.IsEmpty()) mission.MainSpan = main.Span();
        ReadMainSection(mission, lines, main, services);
    }
    mission.ReadHeader = HeaderOf(mission);
    mission.ReadFailed = context.failed;
    mission.ProblemLine = context.problemLine;
    mission.ProblemText = context.problemText;
    return !context.failed;
}

MissionReaderServices ReaderServicesFor(ErrorLog& log, Prompts* prompts,
                                        const ReferenceTables& tables, const QString& gamePath) {
    return MissionReaderServices{
        log,
        prompts,
        kAppTitle,
        [&tables](const QString& key) { return GetMapName(tables, key); },
        [&gamePath](const QString& line) { return GetGameFilePath(gamePath, line); },
        {}};
}

ReadOutcome LoadMission(MissionState& state, int index, const MissionReaderServices& services) {
    if (index < 0 || index >= state.MissionArray.size()) {
        services.log.LogError(QString("No mission at index %1 ").arg(index), "LoadMission");
        return ReadOutcome::Incomplete;
    }
    MissionRecord& mission = state.MissionArray[index];
    const QString path = MissionFilePath(mission);
    bool complete = true;

    // Opened first and checked after: a pipe put in the mission's place is refused
    // without waiting for a writer.
    FileRead read = ReadRegularFile(path);
    QByteArray& bytes = read.bytes;
    if (read.missing) {
        services.log.LogError(path, "File does not exist!");
        if (services.prompts)
            services.prompts->MsgBox("Check error log for errors. ZEV will now close.",
                                     MsgButtons::OK, MsgIcon::None, services.appTitle);
        mission.ReadFailed = true;
        mission.Loaded = true;
        return ReadOutcome::FileMissing;
    }
    if (!read.ok) {
        services.log.LogError(path + " " + read.refusal + " ", "LoadMission");
        complete = false;
    } else {
        const QByteArray asRead = bytes;
        if (!FixLineBreaks(path, read, services.backupFolder)) {
            // An LF-only file that could not be converted is still read: lone LFs end lines too.
            services.log.LogError("The line ends of " + path + " could not be converted ",
                                  "LoadMission");
        } else if (bytes != asRead) {
            TellRepairedLink(path, services);
        }
    }

    const ReadStamp stamp = complete ? StampOf(path, bytes) : ReadStamp{};
    if (!ReadMissionLines(mission, DecodeMissionLines(bytes), services)) complete = false;
    mission.Stamp = stamp;
    mission.WriteProtected = stamp.Taken && read.writeProtected;
    mission.WriteRefusal = mission.WriteProtected ? read.writeRefusal : QString();
    mission.ReadFailed = !complete;
    mission.Loaded = true;
    return complete ? ReadOutcome::Read : ReadOutcome::Incomplete;
}
