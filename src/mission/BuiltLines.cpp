#include "mission/BuiltLines.h"

#include "mission/LinePatterns.h"
#include "platform/CodePage.h"

namespace {

// Equal texts; shared ones (a line as read against itself) without reading them.
bool SameLine(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// A control character as the user can see it in a message.
QString ShownControl(QChar c) {
    switch (c.unicode()) {
        case u'\n':
            return QStringLiteral("\\n");
        case u'\r':
            return QStringLiteral("\\r");
        case u'\t':
            return QStringLiteral("\\t");
        default:
            return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
    }
}

QString WhatControlDoes(QChar c) {
    if (c == u'\n' || c == u'\r')
        return QStringLiteral("a line break, which would end its line of the mission");
    if (c == u'\t') return QStringLiteral("a tab, which the game reads as a blank between values");
    return QStringLiteral("a control character (%1)").arg(ShownControl(c));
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
    differs_ = at_ >= compared_->size() || !SameLine(line, (*compared_)[at_]);
    ++at_;
}

void BuiltLines::Read(const QStringList& lines, qsizetype first, qsizetype end) {
    if (out_) {
        for (qsizetype i = first; i < end; ++i) out_->append(lines[i]);
        return;
    }
    if (differs_ || end <= first) return;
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
    qsizetype at = 0;
    while (at < value.size() && !IsControlChar(value[at])) ++at;
    if (at == value.size()) return;
    QString shown;
    for (const QChar c : value) shown += IsControlChar(c) ? ShownControl(c) : QString(c);
    Refuse("The value \"" + shown + "\" holds " + WhatControlDoes(value[at]) + ".");
}

void BuiltLines::Refuse(const QString& reason) {
    if (refusal_.isEmpty()) refusal_ = reason;
}
