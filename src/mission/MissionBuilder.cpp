#include "mission/MissionBuilder.h"

#include <QHash>
#include <QSet>
#include <optional>

#include "mission/BuiltLines.h"
#include "mission/FlightNames.h"
#include "mission/FlightText.h"
#include "mission/HeaderText.h"
#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "mission/SectionText.h"
#include "services/ErrorLog.h"

namespace {
const QString kBuildSource = QStringLiteral("BuildMissionFile");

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
    Builder(BuiltLines& out, const MissionRecord& mission, const ErrorLog& log)
        : out_(out), m_(mission), log_(log) {
        // Where each flight of the file now stands, and which flights made in memory
        // follow it (a copy, a companion): they go right after its last section.
        int previous = -1;
        now_.reserve(m_.Flights.size());
        lastSpan_.reserve(m_.FlightSpans.size());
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
        // Every flight read still stands in the list under its name as read, and none was
        // made in memory: the "[Wing]" list is written as read.
        wingListAsRead_ = followers_.isEmpty() && now_.size() == m_.ReadFlightNames.size();
        for (int f = 0; f < m_.Flights.size() && wingListAsRead_; ++f) {
            const int read = m_.Flights[f].ReadIndex;
            wingListAsRead_ = read < m_.ReadFlightNames.size() &&
                              TrimBlanks(m_.Flights[f].WingName) == m_.ReadFlightNames[read];
        }
    }

    // False, with the reason, when the text cannot be built; a value or line that out
    // refused, or a line that differs from the one out compares it with, ends it early.
    bool Build(QString& reason) {
        const int n = int(m_.FileLines.size());
        if (!AppendHeader(out_, m_, m_.HeaderEnd, reason)) return false;
        // No flight list in the file: flights made in memory go where the game puts them.
        if (!HasWingList())
            if (!AppendFollowers(-1, reason)) return false;
        int flightSpan = 0, baseSpan = 0;
        // Where the next span of a list begins; a span that begins before i was passed
        // over, and the spans after it are never taken either.
        const auto next = [n](const QList<LineSpan>& spans, int k, int i) {
            return k < spans.size() && spans[k].First >= i ? spans[k].First : n;
        };
        for (int i = m_.HeaderEnd; i < n && !out_.Settled();) {
            const int flightAt = next(m_.FlightSpans, flightSpan, i);
            const int baseAt = next(m_.BornPlaceSpans, baseSpan, i);
            if (flightAt == i) {
                const LineSpan& span = m_.FlightSpans[flightSpan];
                if (!AppendFlightSpan(span, flightSpan, reason)) return false;
                ++flightSpan;
                i = std::max(span.End, i + 1);
            } else if (baseAt == i) {
                const LineSpan& span = m_.BornPlaceSpans[baseSpan];
                AppendBaseSpan(span);
                if (++baseSpan == m_.BornPlaceSpans.size()) AppendNewAircraftLists();
                i = std::max(span.End, i + 1);
            } else {
                // The lines up to the next span, as read.
                const int end = std::min(flightAt, baseAt);
                out_.Read(m_.FileLines, i, end);
                i = end;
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
            AppendFlightSection(out_, flight, AsRead(flight));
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
        return AppendRouteSection(out_, flight, log_, reason, AsRead(flight));
    }

    // The flights made in memory that follow the flight of the file read (-1: those
    // before any flight of the file), each section followed by its route.
    bool AppendFollowers(int read, QString& reason) {
        const QList<int> flights = followers_.take(read);
        for (int f : flights) {
            const FlightRecord& flight = m_.Flights[f];
            AppendFlightSection(out_, flight, AsRead(flight));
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
        if (wingListAsRead_) {
            out_.Read(m_.FileLines, span.First, span.End);
            return;
        }
        QList<bool> used(m_.ReadFlightNames.size(), false);
        FlightNameIndex exact(m_.ReadFlightNames, false);
        std::optional<FlightNameIndex> anyCase;  // made at the first entry not written as read
        int lastEntry = span.First;
        for (int i = span.First + 1; i < span.End; ++i)
            if (!TrimBlanks(m_.FileLines[i]).isEmpty()) lastEntry = i;
        for (int i = span.First; i < span.End; ++i) {
            const QString& line = m_.FileLines[i];
            const QString name = TrimBlanks(line).toString();
            const int read = i == span.First || name.isEmpty()
                                 ? -1
                                 : ReadFlightNamed(name, used, exact, anyCase);
            if (read < 0) {
                out_.Read(line);
            } else if (now_.contains(read)) {
                const QString wing = TrimBlanks(m_.Flights[now_[read]].WingName).toString();
                const bool renamed =
                    wing != m_.ReadFlightNames[read];  // not just another letter case
                if (wing == name || !renamed) {
                    out_.Read(line);
                } else {
                    out_.Value(wing);
                    out_.Made(WithToken(line, 0, wing));
                }
            }
            if (i == lastEntry) {
                for (int f = 0; f < m_.Flights.size(); ++f) {
                    if (!IsMadeInMemory(f)) continue;
                    const QString wing = TrimBlanks(m_.Flights[f].WingName).toString();
                    out_.Value(wing);
                    out_.Made("  " + wing);
                }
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
                    out_.Read(line);
                    continue;
                }
                const BornPlaceRecord& base = m_.BornPlaces[b++];
                if (base.Army == read.Army && base.Radius == read.Radius) {
                    out_.Read(line);
                    continue;
                }
                QString written = line;
                if (base.Army != read.Army)
                    written = WithToken(written, 0, QString::number(base.Army));
                if (base.Radius != read.Radius)
                    written = WithToken(written, 1, QString::number(base.Radius));
                out_.Made(written);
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
            out_.Read(m_.FileLines, span.First, span.End);
            return;
        }
        if (list.isEmpty()) return;
        out_.Read(m_.FileLines[span.First]);
        for (int e = 0; e < list.size(); ++e) {
            if (e < readList.size() && readList[e] == list[e]) {
                out_.Read(readLines[e]);
            } else {
                out_.Value(list[e]);
                out_.Made("  " + list[e]);
            }
        }
    }

    // Aircraft lists of bases that had none in the file, after the last home-base section.
    void AppendNewAircraftLists() {
        for (int b = 0; b < m_.BornPlaces.size(); ++b) {
            const QStringList& list = m_.BornPlaces[b].AircraftList;
            if (list.isEmpty() || listed_.contains(b)) continue;
            out_.Made(QStringLiteral("[BornPlace%1]").arg(b));
            for (const QString& entry : list) {
                out_.Value(entry);
                out_.Made("  " + entry);
            }
        }
    }

    BuiltLines& out_;
    const MissionRecord& m_;
    const ErrorLog& log_;
    QHash<int, int> now_;               // ReadIndex -> index in Flights
    QHash<int, QList<int>> followers_;  // ReadIndex (-1: none) -> flights made in memory after it
    QHash<int, int> lastSpan_;          // ReadIndex -> its last span in FlightSpans
    QSet<int> listed_;                  // bases whose aircraft list had a section
    bool wingListAsRead_ = false;
};

// Why mission cannot be built at all, before a line of it: "" when it can.
QString UnbuildableReason(const MissionRecord& mission) {
    const int n = static_cast<int>(mission.FileLines.size());
    if (!mission.Loaded || mission.ReadFailed) {
        return mission.ProblemLine > 0
                   ? QStringLiteral("The mission was not read completely (line %1: %2).")
                         .arg(mission.ProblemLine)
                         .arg(mission.ProblemText)
                   : QStringLiteral("The mission was not read completely.");
    }
    if (mission.HeaderEnd < 0 || mission.HeaderEnd > n ||
        !SpansValid(mission.FlightSpans, mission.HeaderEnd, n) ||
        !SpansValid(mission.BornPlaceSpans, mission.HeaderEnd, n))
        return QStringLiteral("Its lines changed since they were read.");
    return {};
}

}  // namespace

bool BuildMissionFile(QStringList& lines, const MissionRecord& mission, const ErrorLog& log,
                      QString* reason) {
    QString why = UnbuildableReason(mission);
    if (why.isEmpty()) {
        const qsizetype first = lines.size();
        lines.reserve(first + mission.FileLines.size());
        BuiltLines out(lines);
        if (Builder(out, mission, log).Build(why)) {
            why = out.Refusal();
            if (why.isEmpty()) return true;
        }
        lines.resize(first);
    }
    log.LogError(why + " Not written: " + mission.Folder + mission.MissionFile + " ", kBuildSource);
    if (reason) *reason = why;
    return false;
}

bool SaveWouldChange(const MissionRecord& mission, const QStringList& lines) {
    if (!UnbuildableReason(mission).isEmpty()) return true;
    BuiltLines out = BuiltLines::ComparedWith(lines);
    const ErrorLog quiet;  // a build that fails is told when the user saves
    QString why;
    return !Builder(out, mission, quiet).Build(why) || !out.Refusal().isEmpty() || out.Differs();
}
