#include "services/Clock.h"

#include "services/Numbers.h"

QString HoursToClock(const QString& hoursText) {
    if (!IsNumeric(hoursText)) return "12:00";
    const QString fixed = FormatNumber(Val(hoursText), "#0.00");
    const QString hours = fixed.section('.', 0, 0);
    const QString hundredths = fixed.contains('.') ? fixed.section('.', 1, 1) : "0";
    const double minutes = RoundHalfEven(hundredths.toInt() * 0.6, 0);
    return hours + ":" + FormatNumber(minutes, "0#");
}

QString ClockToHours(const QString& clockText) {
    if (!clockText.contains('.')) return {};
    const QString hours = clockText.section('.', 0, 0);
    const QString minutes = clockText.section('.', 1, 1);
    if (!IsNumeric(minutes)) return {};
    // Kept in single precision, as the stored values were made.
    const float fraction = float(RoundHalfEven(Val(minutes) / 59.9997, 5));
    QString text = FormatNumber(double(fraction), "#.######");
    if (text == ".") text = ".0";
    return hours + text;
}
