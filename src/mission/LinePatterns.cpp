// Line recognition for mission files: the wildcard matcher and the token helpers.
#include "mission/LinePatterns.h"

#include <algorithm>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype IndexOfSeparator(QStringView text, qsizetype from = 0) {
    for (qsizetype i = from; i < text.size(); ++i)
        if (IsBlank(text[i])) return i;
    return -1;
}

bool MatchesOne(QChar patternChar, QChar textChar) {
    if (patternChar == u'?') return true;
    if (patternChar == u'#') return IsDigit(textChar);
    // A blank in a pattern stands for a blank or a tab in the line.
    if (patternChar == u' ') return IsBlank(textChar);
    return patternChar == textChar;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

}  // namespace

LowerText::LowerText(QStringView text, Kind kind) : buffer_(text.size()) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            made_ = kind == Lowered ? text.toString().toLower() : text.toString().toCaseFolded();
            view_ = made_;
            return;
        }
        buffer_[i] = AsciiLower(c);
    }
    view_ = QStringView(buffer_.data(), buffer_.size());
}

bool MatchesLowered(QStringView text, QStringView pattern) {
    return MatchesPattern(LowerText(text).View(), pattern);
}

bool SameWordIgnoringCase(QStringView text, QStringView lowerAscii) {
    // Texts of different lengths never compare equal, whatever their letters.
    if (text.size() != lowerAscii.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Some letters beyond ASCII fold to ASCII ones (the Kelvin sign to "k"): Qt decides.
        if (c >= 0x80) return text.compare(lowerAscii, Qt::CaseInsensitive) == 0;
        if (AsciiLower(c) != lowerAscii[i]) return false;
    }
    return true;
}

bool MatchesPattern(QStringView text, QStringView pattern) {
    // Greedy scan with one backtrack point: the last "*" seen and where its run began.
    qsizetype t = 0, p = 0;
    qsizetype starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && MatchesOne(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

QStringView TrimBlanks(QStringView text) {
    qsizetype first = 0, end = text.size();
    while (first < end && IsBlank(text[first])) ++first;
    while (end > first && IsBlank(text[end - 1])) --end;
    return text.sliced(first, end - first);
}

QString GetValue(QStringView line) { return ValueOf(line).toString(); }

QStringView ValueOf(QStringView line) {
    const QStringView trimmed = TrimBlanks(line);
    const qsizetype blank = IndexOfSeparator(trimmed);
    if (blank <= 0 || IndexOfSeparator(trimmed, blank + 1) >= 0) return {};
    return trimmed.sliced(blank + 1);
}

int GetNumber(QStringView text) {
    for (QChar c : text)
        if (IsDigit(c)) return c.unicode() - u'0';
    return -1;
}

QStringView FirstWord(QStringView trimmedLine) {
    const qsizetype blank = IndexOfSeparator(trimmedLine);
    return blank < 0 ? trimmedLine : trimmedLine.first(blank);
}

QList<QStringView> SplitTokens(QStringView trimmedLine) {
    // One allocation: as many tokens as blanks, and one.
    QList<QStringView> tokens;
    tokens.reserve(1 + std::count_if(trimmedLine.begin(), trimmedLine.end(), IsBlank));
    qsizetype start = 0;
    for (qsizetype i = 0; i < trimmedLine.size(); ++i) {
        if (IsBlank(trimmedLine[i])) {
            tokens.append(trimmedLine.sliced(start, i - start));
            start = i + 1;
        }
    }
    tokens.append(trimmedLine.sliced(start));
    return tokens;
}

QList<TokenSpan> TokenSpans(QStringView line) {
    QList<TokenSpan> spans;
    spans.reserve(8);
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const qsizetype start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) spans.append(TokenSpan{start, i - start});
    }
    return spans;
}

QString WithToken(const QString& line, qsizetype index, const QString& token) {
    const QList<TokenSpan> spans = TokenSpans(line);
    if (index < spans.size()) {
        QString result = line;
        result.replace(spans[index].Start, spans[index].Length, token);
        return result;
    }
    // A missing token: the line is completed after its last token, one blank apart.
    const qsizetype end = spans.isEmpty() ? line.size() : spans.last().Start + spans.last().Length;
    const QString blank = TrimBlanks(line).isEmpty() ? QString() : QStringLiteral(" ");
    return line.left(end) + blank + token + line.sliced(end);
}
