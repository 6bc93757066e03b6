/*
 * Converts measurements held as text by scaling their C-locale value and rounding half to even
 * before writing it back.
 */
#include "services/Units.h"

#include "services/Numbers.h"

namespace {
QString Convert(const QString& text, double factor, int decimals) {
    // Non-numeric input, the empty text included, gives an empty text before any arithmetic.
    if (!IsNumeric(text)) return {};
    return NumberToText(RoundHalfEven(Val(text) * factor, decimals));
}
}  // namespace

QString MilesToKm(const QString& miles) { return Convert(miles, 1.609344, 0); }
QString KmToMiles(const QString& km) { return Convert(km, 0.621371192, 0); }
QString MetersToFeet(const QString& meters) { return Convert(meters, 3.2808399, 0); }
QString FeetToMeters(const QString& feet) { return Convert(feet, 0.3048, 0); }
QString DecametersToMiles(const QString& decameters) {
    // Example: 1000 decametres times 0.00621371192 is 6.21371192, rounded to 6.21 and written
    // "6.21".
    return Convert(decameters, 0.00621371192, 2);
}

QString IntPart(const QString& numberText) {
    // A comma wins over a point: "1,234.5" gives "1".
    if (numberText.contains(',')) return numberText.section(',', 0, 0);
    // A text that begins with its separator gives an empty text: ".5" gives "".
    if (numberText.contains('.')) return numberText.section('.', 0, 0);
    return numberText;
}
