#pragma once
// Mission and start times: decimal hours as stored in a mission ("12.5") against clock
// times. Both work in the C locale.
#include <QString>

// Decimal hours to "H:MM" ("12.5" gives "12:30", "23.999" gives "24:00"); "12:00" when
// the text is no number.
QString HoursToClock(const QString& hoursText);

// A clock time written "H.MM" to decimal hours ("12.30" gives "12.5", "12.00" gives
// "12.0", "12.59" gives "12.98334"). The minutes are divided by 59.9997, not 60, which
// the stored missions already carry. An empty text when there is no "." or the minutes
// are no number.
QString ClockToHours(const QString& clockText);
