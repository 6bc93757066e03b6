// Rounding and pattern formatting of numbers (declared in Numbers.h). Each works on
// the number's decimal digits, never on the user's locale.
#include <QLocale>
#include <cmath>

#include "services/Numbers.h"

namespace {

// A decimal number: the digits, with the point after `point` of them (point may lie
// before the first digit or after the last one).
struct Decimal {
    bool negative = false;
    QString digits;  // no leading or trailing zeros; empty for zero
    int point = 0;
};

Decimal ToDecimal(double value) {
    Decimal d;
    if (!std::isfinite(value) || value == 0) return d;
    d.negative = value < 0;
    // "d.dddddddddddddde+XX": 15 significant digits.
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf('e');
    d.digits = e.left(ePos).remove('.');
    d.point = e.mid(ePos + 1).toInt() + 1;
    while (d.digits.startsWith('0')) {
        d.digits.remove(0, 1);
        --d.point;
    }
    while (d.digits.endsWith('0')) d.digits.chop(1);
    return d;
}

bool IsZero(const Decimal& d) { return d.digits.isEmpty(); }

// Rounds to `decimals` places; halfEven picks the even neighbour for an exact half,
// otherwise a half goes away from zero.
Decimal Round(Decimal d, int decimals, bool halfEven) {
    const qsizetype keep = d.point + decimals;  // digits that stay
    if (keep >= d.digits.size()) return d;
    if (keep < 0) return Decimal{};
    const QChar first = d.digits[keep];
    const bool exactHalf = first == '5' && keep + 1 == d.digits.size();
    bool up = first > '5' || (first == '5' && !exactHalf);
    if (exactHalf) up = !halfEven || (keep > 0 && (d.digits[keep - 1].digitValue() % 2) == 1);
    d.digits.truncate(keep);
    if (up) {
        qsizetype i = d.digits.size() - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            d.digits[i] = QChar(d.digits[i].unicode() + 1);
        } else {
            d.digits.prepend('1');
            ++d.point;
        }
    }
    while (d.digits.endsWith('0')) d.digits.chop(1);
    if (d.digits.isEmpty()) return Decimal{};
    return d;
}

// Integer digits (without leading zeros) and fraction digits (without trailing zeros).
QString IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    return d.digits.left(d.point).leftJustified(d.point, '0');
}
QString FractionDigits(const Decimal& d) {
    if (d.point >= d.digits.size()) return {};
    if (d.point >= 0) return d.digits.mid(d.point);
    return QString(-d.point, '0') + d.digits;
}

double FromDecimal(const Decimal& d) {
    if (IsZero(d)) return 0;
    QString text = (d.negative ? "-0." : "0.") + d.digits + "e" + QString::number(d.point);
    return QLocale::c().toDouble(text);
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    return FromDecimal(Round(ToDecimal(value), decimals, true));
}

QString NumberToText(double value) {
    const Decimal d = ToDecimal(value);
    if (IsZero(d)) return "0";
    QString integer = IntegerDigits(d);
    if (integer.isEmpty()) integer = "0";
    const QString fraction = FractionDigits(d);
    return (d.negative ? "-" : "") + integer + (fraction.isEmpty() ? "" : "." + fraction);
}

QString FormatNumber(double value, const QString& pattern) {
    const qsizetype dot = pattern.indexOf('.');
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    // From the first "0" of the integer part on, every place is written.
    const qsizetype firstZero = intPattern.indexOf('0');
    const int minInt = firstZero < 0 ? 0 : int(intPattern.size() - firstZero);
    const int maxFrac = int(fracPattern.count('#') + fracPattern.count('0'));
    const int minFrac = int(fracPattern.lastIndexOf('0') + 1);

    const Decimal d = Round(ToDecimal(value), maxFrac, false);
    QString integer = IntegerDigits(d);
    if (integer.size() < minInt) integer = integer.rightJustified(minInt, '0');
    QString fraction = FractionDigits(d);
    if (fraction.size() < minFrac) fraction = fraction.leftJustified(minFrac, '0');
    const QString sign = d.negative && !IsZero(d) ? "-" : "";
    return sign + integer + (dot < 0 ? "" : "." + fraction);
}

QString FormatNumber(const QString& text, const QString& pattern) {
    if (!IsNumeric(text)) return text;
    return FormatNumber(Val(text), pattern);
}
