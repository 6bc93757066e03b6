/*
 * Feeds a build's lines either into a list or into a running comparison with the file's lines as
 * read, and keeps the first refusal of a made line or value. Builders call Read for lines kept as
 * read and Made and Value for edited ones; once Settled, Made and Value do nothing.
 */
#include "mission/BuiltLines.h"

#include "platform/CodePage.h"
#include "services/FileHelpers.h"

namespace {

// Equal texts; shared ones (a line as read against itself) without reading them.
bool SameLine(const QString& a, const QString& b) {
    // Sizes first, then shared data, so only equal-length texts with separate data are compared
    // character by character.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

}  // namespace

BuiltLines::BuiltLines(QStringList& lines, Checks checks)
    : out_(&lines), checked_(checks == Checks::On) {}

BuiltLines BuiltLines::ComparedWith(const QStringList& lines) {
    BuiltLines built;
    built.compared_ = &lines;
    return built;
}

void BuiltLines::Read(const QString& line) {
    if (out_) {
        out_->append(line);
        return;
    }
    if (differs_) return;
    // A line past the end of the file's lines differs too.
    differs_ = at_ >= compared_->size() || !SameLine(line, (*compared_)[at_]);
    ++at_;
}

void BuiltLines::Read(const QStringList& lines, qsizetype first, qsizetype end) {
    if (out_) {
        for (qsizetype i = first; i < end; ++i) out_->append(lines[i]);
        return;
    }
    if (differs_ || end <= first) return;
    // More lines than the rest of the file holds differ without a look at any.
    if (at_ + (end - first) > compared_->size()) {
        differs_ = true;
        return;
    }
    // The file's own lines at their own places: equal without a look.
    if (lines.constData() == compared_->constData() && first == at_) {
        at_ = end;
        return;
    }
    for (qsizetype i = first; i < end; ++i, ++at_) {
        if (!SameLine(lines[i], (*compared_)[at_])) {
            differs_ = true;
            return;
        }
    }
}

void BuiltLines::Made(const QString& line) {
    if (Settled()) return;
    if (checked_) {
        // A refused line is not passed on, so it never reaches a save's list.
        if (const QString refusal = CodePageRefusal(line); !refusal.isEmpty()) {
            Refuse("The line \"" + line.trimmed() + "\" " + refusal + ".");
            return;
        }
    }
    Read(line);
}

void BuiltLines::Made(const QStringList& lines) {
    for (const QString& line : lines) Made(line);
}

void BuiltLines::Value(QStringView value) {
    if (!checked_ || Settled()) return;
    if (const QString problem = NameProblem(value); !problem.isEmpty())
        Refuse("The value \"" + ShownName(value) + "\" " + problem + ".");
}

void BuiltLines::Refuse(const QString& reason) {
    // The first refusal stands; later ones are dropped.
    if (refusal_.isEmpty()) refusal_ = reason;
}
