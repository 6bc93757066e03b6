#include "mission/MissionBuilder.h"

#include <QHash>
#include <QSet>
#include <optional>

#include "mission/FlightNames.h"
#include "mission/FlightText.h"
#include "mission/HeaderText.h"
#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "mission/SectionText.h"
#include "platform/CodePage.h"
#include "services/ErrorLog.h"

namespace {
const QString kBuildSource = QStringLiteral("BuildMissionFile");

// Every line the file reads is in the game's code page; an edited value may not be, and
// would be written as "?". False, with the reason, for the first line that holds one.
bool WritableInCodePage(const QStringList& lines, qsizetype first, QString& reason) {
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString refusal = CodePageRefusal(lines[i]);
        if (refusal.isEmpty()) continue;
        reason = "The line \"" + lines[i].trimmed() + "\" " + refusal + ".";
        return false;
    }
    return true;
}

bool SpansValid(const QList<LineSpan>& spans, int from, int lineCount) {
    int previousEnd = from;
    for (const LineSpan& span : spans) {
        if (span.First < previousEnd || span.End < span.First || span.End > lineCount) return false;
        previousEnd = span.End;
    }
    return true;
}

class Builder {
public:
    Builder(QStringList& out, const MissionRecord& mission, const ErrorLog& log)
        : out_(out), m_(mission), log_(log) {
        // Where each flight of the file now stands, and which flights made in memory
        // follow it (a copy, a companion): they go right after its last section.
        int previous = -1;
        for (int f = 0; f < m_.Flights.size(); ++f) {
            const int read = m_.Flights[f].ReadIndex;
            if (read >= 0 && !now_.contains(read)) {
                now_.insert(read, f);
                previous = read;
            } else {
                followers_[previous] << f;
            }
        }
        for (int s = 0; s < m_.FlightSpans.size(); ++s)
            if (m_.FlightSpans[s].Owner >= 0) lastSpan_[m_.FlightSpans[s].Owner] = s;
    }

    bool Build(QString& reason) {
        const int n = int(m_.FileLines.size());
        if (!AppendHeader(out_, m_, m_.HeaderEnd, reason)) return false;
        // No flight list in the file: flights made in memory go where the game puts them.
        if (!HasWingList())
            if (!AppendFollowers(-1, reason)) return false;
        int flightSpan = 0, baseSpan = 0;
        for (int i = m_.HeaderEnd; i < n;) {
            if (flightSpan < m_.FlightSpans.size() && m_.FlightSpans[flightSpan].First == i) {
                const LineSpan& span = m_.FlightSpans[flightSpan];
                if (!AppendFlightSpan(span, flightSpan, reason)) return false;
                ++flightSpan;
                i = std::max(span.End, i + 1);
            } else if (baseSpan < m_.BornPlaceSpans.size() &&
                       m_.BornPlaceSpans[baseSpan].First == i) {
                const LineSpan& span = m_.BornPlaceSpans[baseSpan];
                AppendBaseSpan(span);
                if (++baseSpan == m_.BornPlaceSpans.size()) AppendNewAircraftLists();
                i = std::max(span.End, i + 1);
            } else {
                out_ << m_.FileLines[i++];
            }
        }
        return true;
    }

private:
    bool HasWingList() const {
        for (const LineSpan& span : m_.FlightSpans)
            if (span.Owner < 0) return true;
        return false;
    }

    bool AppendFlightSpan(const LineSpan& span, int index, QString& reason) {
        if (span.Owner < 0) {
            AppendWingList(span);
            return AppendFollowers(-1, reason);
        }
        const auto at = now_.constFind(span.Owner);
        if (at == now_.cend()) return true;  // the flight was removed
        const FlightRecord& flight = m_.Flights[*at];
        if (span.Route) {
            if (!AppendRoute(flight, reason)) return false;
        } else {
            out_ << FlightSectionText(flight, AsRead(flight));
            // A flight without a route section in the file gets one when it has points.
            if (flight.RouteLines.isEmpty() && !flight.Waypoints.isEmpty() &&
                !AppendRoute(flight, reason))
                return false;
        }
        return lastSpan_.value(span.Owner) != index || AppendFollowers(span.Owner, reason);
    }

    // The record the flight's lines were read into, when it has one.
    const FlightRecord* AsRead(const FlightRecord& flight) const {
        const int read = flight.ReadIndex;
        return read >= 0 && read < m_.ReadFlights.size() ? &m_.ReadFlights[read] : nullptr;
    }

    bool AppendRoute(const FlightRecord& flight, QString& reason) {
        const std::optional<QStringList> route =
            RouteSectionText(flight, log_, reason, AsRead(flight));
        if (!route) return false;
        out_ << *route;
        return true;
    }

    // The flights made in memory that follow the flight of the file read (-1: those
    // before any flight of the file), each section followed by its route.
    bool AppendFollowers(int read, QString& reason) {
        const QList<int> flights = followers_.take(read);
        for (int f : flights) {
            const FlightRecord& flight = m_.Flights[f];
            out_ << FlightSectionText(flight, AsRead(flight));
            if ((!flight.RouteLines.isEmpty() || !flight.Waypoints.isEmpty()) &&
                !AppendRoute(flight, reason))
                return false;
        }
        return true;
    }

    // "[Wing]" as read: an entry of a flight that stands in the list keeps its line (its
    // new name when renamed), an entry of a removed flight goes, an entry that never had
    // a section stays; the flights made in memory follow the last entry.
    void AppendWingList(const LineSpan& span) {
        QList<bool> used(m_.ReadFlightNames.size(), false);
        FlightNameIndex exact(m_.ReadFlightNames, false);
        std::optional<FlightNameIndex> anyCase;  // made at the first entry not written as read
        int lastEntry = span.First;
        QList<QString> entries;
        for (int i = span.First + 1; i < span.End; ++i)
            if (!TrimBlanks(m_.FileLines[i]).isEmpty()) lastEntry = i;
        for (int i = span.First; i < span.End; ++i) {
            const QString& line = m_.FileLines[i];
            const QString name = TrimBlanks(line).toString();
            const int read = i == span.First || name.isEmpty()
                                 ? -1
                                 : ReadFlightNamed(name, used, exact, anyCase);
            if (read < 0) {
                out_ << line;
            } else if (now_.contains(read)) {
                const QString wing = TrimBlanks(m_.Flights[now_[read]].WingName).toString();
                const bool renamed =
                    wing != m_.ReadFlightNames[read];  // not just another letter case
                out_ << (wing == name || !renamed ? line : WithToken(line, 0, wing));
            }
            if (i == lastEntry) {
                for (int f = 0; f < m_.Flights.size(); ++f)
                    if (IsMadeInMemory(f))
                        out_ << "  " + TrimBlanks(m_.Flights[f].WingName).toString();
            }
        }
    }

    bool IsMadeInMemory(int f) const {
        const int read = m_.Flights[f].ReadIndex;
        return read < 0 || now_.value(read, -1) != f;
    }

    // The first flight read that no entry took yet: of the same name as written, else of
    // the same name in another letter case.
    int ReadFlightNamed(const QString& name, QList<bool>& used, FlightNameIndex& exact,
                        std::optional<FlightNameIndex>& anyCase) const {
        const int read = exact.Take(name, used);
        if (read >= 0) return read;
        if (!anyCase) anyCase.emplace(m_.ReadFlightNames, true);
        return anyCase->Take(name, used);
    }

    // "[BornPlace]": each base line as read, with army and radius replaced when edited.
    // "[BornPlace<k>]": as read while the list is unchanged; else its entries anew (a line
    // as read kept where its entry is), or nothing once the list is empty.
    void AppendBaseSpan(const LineSpan& span) {
        if (span.Owner < 0) {
            int b = 0;
            for (int i = span.First; i < span.End; ++i) {
                const QString& line = m_.FileLines[i];
                const QStringView trimmed = TrimBlanks(line);
                BornPlaceRecord read;
                if (i == span.First || trimmed.isEmpty() || !ReadBaseLine(trimmed, read) ||
                    b >= m_.BornPlaces.size()) {
                    out_ << line;
                    continue;
                }
                const BornPlaceRecord& base = m_.BornPlaces[b++];
                QString written = line;
                if (base.Army != read.Army)
                    written = WithToken(written, 0, QString::number(base.Army));
                if (base.Radius != read.Radius)
                    written = WithToken(written, 1, QString::number(base.Radius));
                out_ << written;
            }
            return;
        }
        listed_.insert(span.Owner);
        if (span.Owner >= m_.BornPlaces.size()) return;
        const QStringList& list = m_.BornPlaces[span.Owner].AircraftList;
        QStringList readLines, readList;
        for (int i = span.First + 1; i < span.End; ++i) {
            const QStringView trimmed = TrimBlanks(m_.FileLines[i]);
            if (IsAircraftEntry(trimmed)) {
                readLines << m_.FileLines[i];
                readList << trimmed.toString();
            }
        }
        if (list == readList) {
            out_ << m_.FileLines.mid(span.First, span.End - span.First);
            return;
        }
        if (list.isEmpty()) return;
        out_ << m_.FileLines[span.First];
        for (int e = 0; e < list.size(); ++e)
            out_ << (e < readList.size() && readList[e] == list[e] ? readLines[e] : "  " + list[e]);
    }

    // Aircraft lists of bases that had none in the file, after the last home-base section.
    void AppendNewAircraftLists() {
        for (int b = 0; b < m_.BornPlaces.size(); ++b) {
            const QStringList& list = m_.BornPlaces[b].AircraftList;
            if (list.isEmpty() || listed_.contains(b)) continue;
            out_ << QStringLiteral("[BornPlace%1]").arg(b);
            for (const QString& entry : list) out_ << "  " + entry;
        }
    }

    QStringList& out_;
    const MissionRecord& m_;
    const ErrorLog& log_;
    QHash<int, int> now_;               // ReadIndex -> index in Flights
    QHash<int, QList<int>> followers_;  // ReadIndex (-1: none) -> flights made in memory after it
    QHash<int, int> lastSpan_;          // ReadIndex -> its last span in FlightSpans
    QSet<int> listed_;                  // bases whose aircraft list had a section
};

}  // namespace

bool BuildMissionFile(QStringList& lines, const MissionRecord& mission, const ErrorLog& log,
                      QString* reason) {
    const int n = static_cast<int>(mission.FileLines.size());
    const QString path = mission.Folder + mission.MissionFile;
    QString why;
    if (!mission.Loaded || mission.ReadFailed) {
        why = mission.ProblemLine > 0
                  ? QStringLiteral("The mission was not read completely (line %1: %2).")
                        .arg(mission.ProblemLine)
                        .arg(mission.ProblemText)
                  : QStringLiteral("The mission was not read completely.");
    } else if (mission.HeaderEnd < 0 || mission.HeaderEnd > n ||
               !SpansValid(mission.FlightSpans, mission.HeaderEnd, n) ||
               !SpansValid(mission.BornPlaceSpans, mission.HeaderEnd, n)) {
        why = QStringLiteral("Its lines changed since they were read.");
    } else {
        const qsizetype first = lines.size();
        Builder builder(lines, mission, log);
        if (builder.Build(why) && WritableInCodePage(lines, first, why)) return true;
        lines.resize(first);
    }
    log.LogError(why + " Not written: " + path + " ", kBuildSource);
    if (reason) *reason = why;
    return false;
}
