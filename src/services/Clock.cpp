/*
 * Converts between the decimal hours stored in missions and clock times, both ways through text
 * made by the shared number helpers, so results match the stored values digit for digit.
 */
#include "services/Clock.h"

#include "services/Numbers.h"

namespace {
// Minutes as the fraction of an hour the stored missions carry (".25", ".0"), kept in
// single precision, as the stored values were made.
QString MinutesFraction(double minutes) {
    // Minute 15: 15 / 59.9997 = 0.2500013, rounded to 0.25, formatted as ".25"; minute 59 gives
    // 0.98334 and ".98334".
    const float fraction = float(RoundHalfEven(minutes / 59.9997, 5));
    const QString text = FormatNumber(double(fraction), "#.######");
    // Minute 0 formats as a lone ".", which is written as ".0".
    return text == "." ? QStringLiteral(".0") : text;
}
}  // namespace

QString HoursToClock(const QString& hoursText) {
    if (!IsNumeric(hoursText)) return "12:00";
    const QString fixed = FormatNumber(Val(hoursText), "#0.00");
    const QString hours = fixed.section('.', 0, 0);
    const QString hundredths = fixed.contains('.') ? fixed.section('.', 1, 1) : "0";
    const double minutes = RoundHalfEven(hundredths.toInt() * 0.6, 0);
    return hours + ":" + FormatNumber(minutes, "0#");
}

QTime ClockTimeOfHours(const QString& hoursText) {
    const QStringList parts = HoursToClock(hoursText).split(':');
    // "24:00" becomes 0:00 through % 24; a negative hour such as "-1.5" gives -1, an invalid
    // QTime, and so 12:00.
    const QTime time(parts.value(0).toInt() % 24, parts.value(1).toInt());
    return time.isValid() ? time : QTime(12, 0);
}

QString HoursOfClock(QTime time) {
    if (!time.isValid()) return {};
    return QString::number(time.hour()) + MinutesFraction(time.minute());
}
