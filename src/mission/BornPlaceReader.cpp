// The home-base group of a dogfight mission: "[BornPlace]" with one line per base
// (army, radius, X, Y), and a "[BornPlace<k>]" section with the aircraft list of base k.
#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "mission/LinePatterns.h"
#include "mission/MissionSections.h"
#include "services/Numbers.h"

namespace {

// A whole number of the base line: a fraction goes to the nearest, halves to even.
bool WholeNumber(QStringView token, int& number, int lowest, int highest) {
    std::optional<double> read = ShortPlainDecimal(token);
    if (!read) {
        if (!IsNumeric(token)) return false;
        read = Val(token);
    }
    const double value = std::nearbyint(*read);
    if (value < lowest || value > highest) return false;
    number = WholePart<int>(value);
    return true;
}

// Army, radius, X and Y: the first four tokens of a base line.
bool ReadBaseNumbers(const QList<QStringView>& tokens, BornPlaceRecord& base) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    return tokens.size() >= 4 && WholeNumber(tokens[0], base.Army, -32768, 32767) &&
           WholeNumber(tokens[1], base.Radius, kMin, kMax) &&
           WholeNumber(tokens[2], base.X, kMin, kMax) && WholeNumber(tokens[3], base.Y, kMin, kMax);
}

bool ReadBase(QStringView trimmed, BornPlaceRecord& base) {
    const QList<QStringView> tokens = SplitTokens(trimmed);
    if (!ReadBaseNumbers(tokens, base)) return false;
    if (tokens.size() <= 4) return true;
    // The later fields one blank apart. Nearly always they stand so in the line: one copy.
    const QStringView later = trimmed.sliced(tokens[4].data() - trimmed.data());
    if (std::none_of(tokens.begin() + 4, tokens.end(), [](QStringView t) { return t.isEmpty(); }) &&
        !later.contains(u'\t')) {
        base.MoreFields = later.toString();
        return true;
    }
    // Else made in one string of its final size.
    qsizetype size = -1;
    for (qsizetype t = 4; t < tokens.size(); ++t)
        if (!tokens[t].isEmpty()) size += 1 + tokens[t].size();
    if (size <= 0) return true;
    base.MoreFields.reserve(size);
    for (qsizetype t = 4; t < tokens.size(); ++t) {
        if (tokens[t].isEmpty()) continue;
        if (!base.MoreFields.isEmpty()) base.MoreFields += u' ';
        base.MoreFields += tokens[t];
    }
    return true;
}

}  // namespace

bool IsAircraftEntry(QStringView trimmed) { return !trimmed.isEmpty() && !trimmed.contains(u'['); }

bool ReadBaseLine(QStringView trimmed, BornPlaceRecord& base) {
    return ReadBaseNumbers(SplitTokens(trimmed), base);
}

QList<LineSpan> LoadBornPlace(MissionRecord& mission, const QStringList& lines,
                              const SectionInfo& bases, const QList<SectionInfo>& lists,
                              ReadContext& context) {
    QList<LineSpan> spans{bases.Span()};
    for (int i = bases.Header + 1; i < bases.End; ++i) {
        const QStringView trimmed = TrimBlanks(lines[i]);
        if (trimmed.isEmpty()) continue;
        BornPlaceRecord base;
        if (!ReadBase(trimmed, base)) {
            context.FailAt(i, trimmed.toString(), "is no home base", "LoadBornPlace");
            return spans;
        }
        mission.BornPlaces.append(std::move(base));
    }

    QList<bool> listed(mission.BornPlaces.size(), false);
    for (const SectionInfo& list : lists) {
        bool isNumber = false;
        const int k =
            LowerText(list.Name).View().sliced(int(qstrlen("bornplace"))).toInt(&isNumber);
        if (!isNumber || k >= mission.BornPlaces.size()) {
            context.FailAt(list.Header, lines[list.Header],
                           "lists aircraft for a home base that does not exist", "LoadBornPlace");
            continue;
        }
        // A second list for one base: which one the game takes is not known, and the
        // builder keeps one list per base, so the mission stays as read.
        if (listed[k]) {
            context.FailAt(list.Header, lines[list.Header],
                           "lists aircraft for a home base a second time", "LoadBornPlace");
            continue;
        }
        listed[k] = true;
        QStringList aircraft;
        for (int i = list.Header + 1; i < list.End; ++i) {
            const QStringView trimmed = TrimBlanks(lines[i]);
            if (IsAircraftEntry(trimmed)) aircraft.append(context.texts.Text(trimmed));
        }
        mission.BornPlaces[k].AircraftList = aircraft;
        LineSpan span = list.Span();
        span.Owner = k;
        spans.append(span);
    }
    return spans;
}
