#include "services/Numbers.h"

#include <QLocale>

namespace {
// Length of the number at the start of s (after blanks), 0 when there is none.
qsizetype NumberLength(const QString& s, qsizetype start) {
    qsizetype i = start;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    qsizetype digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && s[j].isDigit()) {
            while (j < s.size() && s[j].isDigit()) ++j;
            i = j;
        }
    }
    return i - start;
}
}  // namespace

double Val(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) ++start;
    const qsizetype len = NumberLength(text, start);
    if (len == 0) return 0;
    // QLocale::c(), not strtod: Qt sets the process locale from the user's environment.
    return QLocale::c().toDouble(QStringView(text).mid(start, len));
}

bool IsNumeric(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && NumberLength(t, 0) == t.size();
}
