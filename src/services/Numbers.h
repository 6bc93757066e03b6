#pragma once
// Numbers in mission files and settings, always in the C locale whatever the user's:
// a text's value is its leading number ("." as the decimal point), 0 when it has none.
#include <QString>
#include <QStringView>
#include <cmath>
#include <limits>
#include <optional>

// A number too large for a double gives an infinity, one too small 0.
double Val(QStringView text);
double Val(const QString& text);
// The value of a text that is a plain decimal of at most 15 digits (an optional sign,
// digits with at most one ".", at least one digit), as Val reads it; nothing for any
// other text. Nearly every number of a mission is one: one pass reads it.
std::optional<double> ShortPlainDecimal(QStringView text);
// True when the whole trimmed text is one number (sign, digits, ".", exponent).
bool IsNumeric(QStringView text);
bool IsNumeric(const QString& text);
// True when both texts are numbers of one value, however written ("3000" and "3000.0").
bool SameNumber(const QString& a, const QString& b);

// value's whole part (toward zero) as Int, held to Int's range: NaN gives 0, values
// beyond the range (infinities too) its nearest end. A plain cast of those is undefined.
template <typename Int>
Int WholePart(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value <= double(Limits::min())) return Limits::min();
    if (value >= double(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

// Rounding and formatting work on the number's decimal digits (15 significant, as the
// number is shown), so 2.675 counts as exactly halfway and binary noise never decides.

// value rounded to `decimals` places, halves to the even digit (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value, int decimals);

// A number as plain text: C locale, no grouping, no exponent, up to 15 significant
// digits, no trailing zeros ("16", "6.21", "-0.5").
QString NumberToText(double value);

// Formats value with a pattern of "#" (optional digit), "0" (required digit) and at most
// one ".": "###.0" gives 1500.0 and .0, "##0.0" 0.0, "0#" 07, "#.######" .5 (the point
// stays even without decimals). Halves round away from zero. Always "." as the decimal
// point, whatever the user's locale.
QString FormatNumber(double value, const QString& pattern);
// The same for a number written as text (C locale); a text that is no number comes back
// unchanged.
QString FormatNumber(const QString& text, const QString& pattern);
