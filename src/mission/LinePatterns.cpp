// Line recognition for mission files: the wildcard matcher and the token helpers.
#include "mission/LinePatterns.h"

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool MatchesOne(QChar patternChar, QChar textChar)
{
    if (patternChar == u'?')
        return true;
    if (patternChar == u'#')
        return IsDigit(textChar);
    return patternChar == textChar;
}

}  // namespace

bool MatchesPattern(QStringView text, QStringView pattern)
{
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
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QStringView TrimBlanks(QStringView text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.sliced(first, end - first);
}

QString GetValue(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank <= 0 || trimmed.indexOf(u' ', blank + 1) >= 0)
        return {};
    return trimmed.sliced(blank + 1).toString();
}

int GetNumber(QStringView text)
{
    for (QChar c : text)
        if (IsDigit(c))
            return c.unicode() - u'0';
    return -1;
}

QStringView FirstWord(QStringView trimmedLine)
{
    const qsizetype blank = trimmedLine.indexOf(u' ');
    return blank < 0 ? trimmedLine : trimmedLine.first(blank);
}
