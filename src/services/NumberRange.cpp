/*
 * Checks number texts against a field's closed range and words refusals. PlainValueIn tries
 * ShortPlainDecimal's exact reading first, then Val for longer plain decimals. NumberIn accepts
 * any form IsNumeric allows. Both end in FiniteIn.
 */
#include "services/NumberRange.h"

#include <cmath>

#include "services/Numbers.h"

bool IsPlainDecimal(QStringView text) {
    qsizetype i = 0;
    // A lone sign or "." gives false because no digit is seen; "1." and ".5" pass.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::optional<double> FiniteIn(double value, FieldRange range) {
    // NaN fails every comparison, so isfinite is what refuses it; both bounds are inclusive.
    if (!std::isfinite(value) || value < range.Low || value > range.High) return std::nullopt;
    return value;
}

std::optional<double> NumberIn(const QString& text, FieldRange range) {
    return IsNumeric(text) ? FiniteIn(Val(text), range) : std::nullopt;
}

std::optional<double> PlainValueIn(QStringView text, FieldRange range) {
    if (const std::optional<double> value = ShortPlainDecimal(text)) return FiniteIn(*value, range);
    if (!IsPlainDecimal(text) || text.size() > 40) return std::nullopt;
    return FiniteIn(Val(text), range);
}

QString RangeMessage(FieldRange range, const QString& unit) {
    // Example: kAltitudeRange with unit "m" gives "Enter a number from 0 to 30000 m."
    const QString text = QStringLiteral("Enter a number from %1 to %2")
                             .arg(NumberToText(range.Low), NumberToText(range.High));
    return (unit.isEmpty() ? text : text + u' ' + unit) + u'.';
}

QString TypedRefusal(const QString& field, const QString& typed, const QString& rule) {
    return field + QStringLiteral(": \"") + typed + QStringLiteral("\" is refused. ") + rule;
}
