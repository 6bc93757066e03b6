#pragma once
// Mission and start times: decimal hours as stored in a mission ("12.5") against clock
// times. Both work in the C locale.
#include <QString>
#include <QTime>

// Decimal hours to "H:MM" ("12.5" gives "12:30", "23.999" gives "24:00"); "12:00" when
// the text is no number.
QString HoursToClock(const QString& hoursText);

// The clock time a picker shows for decimal hours: HoursToClock's, "24:00" as midnight.
QTime ClockTimeOfHours(const QString& hoursText);

// A clock time as decimal hours the way the game's missions write them: the hour without
// a leading zero ("8:15" gives "8.25", "12:59" gives "12.98334"). The minutes are divided
// by 59.9997, not 60, which the stored missions already carry.
QString HoursOfClock(QTime time);
