#include "services/Numbers.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <limits>

namespace {
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the number at the start of s, 0 when there is none.
qsizetype NumberLength(QStringView s) {
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < s.size() && IsAsciiDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && IsAsciiDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
        if (j < s.size() && IsAsciiDigit(s[j])) {
            while (j < s.size() && IsAsciiDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// For a number that no double can hold: true when it is too large, false when too small.
// Its size is where its first significant digit stands, moved by the exponent.
bool BeyondLargest(const char* p, const char* end) {
    if (p != end && (*p == '+' || *p == '-')) ++p;
    long long place = 0;  // of the first significant digit: 0 = units, -1 = tenths
    bool found = false;
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        if (found || *p != '0') found = true, ++place;
    if (found) --place;
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p)
            if (!found && (--place, *p != '0')) found = true;
    }
    long long exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '+' || *p == '-')) ++p;
        for (; p != end && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    return place + exponent >= 0;
}
}  // namespace

std::optional<double> ShortPlainDecimal(QStringView text) {
    // Its digits make a whole number a double holds exactly, and so does the power of
    // ten: the one division rounds as from_chars does.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QChar* c = text.data();
    const QChar* const end = c + text.size();
    const bool negative = c != end && *c == u'-';
    if (c != end && (*c == u'-' || *c == u'+')) ++c;
    qint64 digits = 0;
    int count = 0, fraction = -1;  // digits after the point; -1 before it
    for (; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u >= u'0' && u <= u'9') {
            if (++count > 15) return std::nullopt;
            digits = digits * 10 + (u - u'0');
            if (fraction >= 0) ++fraction;
        } else if (u == u'.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double value = double(digits) / kPowers[std::max(fraction, 0)];
    return negative ? -value : value;
}

double Val(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) ++start;
    const QStringView number = text.sliced(start, NumberLength(text.sliced(start)));
    if (number.isEmpty()) return 0;
    if (const std::optional<double> value = ShortPlainDecimal(number)) return *value;
    // The number is plain ASCII; from_chars reads it in the C locale whatever the
    // process's locale, but takes no "+".
    QVarLengthArray<char, 64> ascii(number.size());
    for (qsizetype i = 0; i < number.size(); ++i) ascii[i] = char(number[i].unicode());
    const char* first = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    const char* last = ascii.data() + ascii.size();
    double value = 0;
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small 0.
        if (!BeyondLargest(first, last)) return 0;
        value = std::numeric_limits<double>::infinity();
        return *first == '-' ? -value : value;
    }
    return value;
}

double Val(const QString& text) { return Val(QStringView(text)); }

bool IsNumeric(QStringView text) {
    const QStringView t = text.trimmed();
    return !t.isEmpty() && NumberLength(t) == t.size();
}

bool IsNumeric(const QString& text) { return IsNumeric(QStringView(text)); }

bool SameNumber(const QString& a, const QString& b) {
    return IsNumeric(a) && IsNumeric(b) && Val(a) == Val(b);
}
