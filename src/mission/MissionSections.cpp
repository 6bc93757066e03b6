// The section scan and the error context of the mission reader.
#include "mission/MissionSections.h"

#include <QVarLengthArray>
#include <charconv>

#include "mission/LinePatterns.h"
#include "mission/MissionReader.h"
#include "mission/TextKey.h"
#include "services/ErrorLog.h"

QList<SectionInfo> ScanSections(const QStringList& lines) {
    // One pass over the lines finds the headers; the list is then made in its full size.
    QVarLengthArray<int, 128> headers;
    const int count = int(lines.size());
    for (int i = 0; i < count; ++i)
        if (!lines[i].isEmpty() && lines[i].front() == u'[') headers.append(i);
    QList<SectionInfo> sections;
    sections.reserve(headers.size());
    for (const int i : headers) {
        const QString& line = lines[i];
        if (!sections.isEmpty()) sections.last().End = i;
        SectionInfo section;
        section.Header = i;
        section.End = count;
        const qsizetype close = line.indexOf(u']');
        section.Name = close > 0 ? QStringView(line).sliced(1, close - 1)
                                 : TrimBlanks(QStringView(line).sliced(1));
        section.Malformed = close <= 1 || section.Name.contains(u'[') ||
                            IsBlank(section.Name.front()) || IsBlank(section.Name.back());
        sections.append(section);
    }
    return sections;
}

QString SharedTexts::Text(QStringView text) {
    if (text.isNull()) return {};
    // An empty place is a null string, which equals an empty text: isNull tells them apart.
    QString& place = texts_[qHash(TextKey{text}) % texts_.size()];
    if (place.isNull() || place != text) place = text.toString();
    return place;
}

QString SharedTexts::Number(qint64 value) {
    auto& [known, text] = numbers_[quint64(value) % numbers_.size()];
    if (text.isNull() || known != value) {
        known = value;
        text = NumberText(value);
    }
    return text;
}

QString SharedTexts::NumberText(qint64 value) {
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, written.ptr - digits);
}

void ReadContext::Fail(const QString& text, const QString& source) {
    failed = true;
    // The log puts the source right after the text; the blank keeps the two apart.
    services.log.LogError(fileName + ": " + text + " ", source);
}

void ReadContext::FailAt(int index, const QString& line, const QString& why,
                         const QString& source) {
    if (!failed) {
        problemLine = index + 1;
        problemText = line;
    }
    Fail(QString("line %1 %2: %3").arg(index + 1).arg(why, line), source);
}

QStringView SectionNameView(QStringView headerLine) {
    const qsizetype close = headerLine.indexOf(u']');
    return close > 0 ? headerLine.sliced(1, close - 1) : QStringView();
}

bool HasPlanesLine(const QStringList& lines, const SectionInfo& section) {
    for (int i = section.Header + 1; i < section.End; ++i) {
        // The pattern takes exactly eight characters: most lines need no closer look.
        if (lines[i].size() < 8) continue;
        const QStringView trimmed = TrimBlanks(lines[i]);
        if (trimmed.size() == 8 && SameWordIgnoringCase(FirstWord(trimmed), u"planes") &&
            MatchesLowered(trimmed, u"planes #"))
            return true;
    }
    return false;
}
