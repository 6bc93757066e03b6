#include "mission/MissionBuilder.h"

#include "mission/HeaderText.h"
#include "mission/SectionText.h"
#include "services/ErrorLog.h"

namespace {
const QString kSource = QStringLiteral("BuildMissionFile");

bool SpansValid(const QList<LineSpan>& spans, int from, int lineCount) {
    int previousEnd = from;
    for (const LineSpan& span : spans) {
        if (span.First < previousEnd || span.End < span.First || span.End > lineCount) return false;
        previousEnd = span.End;
    }
    return true;
}

enum class LineKind : char { Copied, Flight, BornPlace };

QList<LineKind> KindOfLines(const MissionRecord& mission, int n) {
    QList<LineKind> kinds(n, LineKind::Copied);
    for (const LineSpan& span : mission.FlightSpans)
        for (int i = span.First; i < span.End; ++i) kinds[i] = LineKind::Flight;
    for (const LineSpan& span : mission.BornPlaceSpans)
        for (int i = span.First; i < span.End; ++i) kinds[i] = LineKind::BornPlace;
    return kinds;
}

// "[Wing]", the wing names, then each flight's section directly followed by its route.
void AppendFlightGroup(QStringList& lines, const MissionRecord& mission, const ErrorLog& log) {
    QStringList group;
    for (const FlightRecord& flight : mission.Flights) group << flight.WingName;
    for (const FlightRecord& flight : mission.Flights) {
        FlightArray(group, flight);
        WaypointArray(group, flight, log);
    }
    lines << QStringLiteral("[Wing]");
    for (const QString& line : group) lines << Reindent(line);
}
}  // namespace

bool BuildMissionFile(QStringList& lines, const MissionRecord& mission, const ErrorLog& log) {
    const int n = static_cast<int>(mission.FileLines.size());
    const QString path = mission.Folder + mission.MissionFile;
    if (!mission.Loaded || mission.ReadFailed) {
        log.LogError("Mission not read completely, not written: " + path, kSource);
        return false;
    }
    const int headerEnd = mission.HeaderEnd;
    if (headerEnd < 0 || headerEnd > n || !SpansValid(mission.FlightSpans, headerEnd, n) ||
        !SpansValid(mission.BornPlaceSpans, headerEnd, n)) {
        log.LogError("Line spans do not fit the lines: " + path, kSource);
        return false;
    }

    AppendHeader(lines, mission, headerEnd);

    const bool groupInFile = !mission.FlightSpans.isEmpty();
    bool groupWritten = false;
    bool basesWritten = false;
    if (!groupInFile && !mission.Flights.isEmpty()) {
        // Flights without a group in the file: the group goes where the game puts it.
        AppendFlightGroup(lines, mission, log);
        groupWritten = true;
    }
    const QList<LineKind> kinds = KindOfLines(mission, n);
    for (int i = headerEnd; i < n; ++i) {
        if (kinds[i] == LineKind::Flight) {
            if (!groupWritten) AppendFlightGroup(lines, mission, log);
            groupWritten = true;
            continue;
        }
        if (kinds[i] == LineKind::BornPlace) {
            if (!basesWritten) NewBornPlace(lines, mission);
            basesWritten = true;
            continue;
        }
        lines << Reindent(mission.FileLines[i]);
    }
    return true;
}
