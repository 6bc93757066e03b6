#pragma once
// Route points that aim at another flight. A point line reads "TYPE x y altitude speed",
// then optionally a target (a wing name and that flight's point number) and the radio
// flag ("NORMFLY 47800.00 66300.00 1500.00 380.00 6GvShAP00 1 &0"). A token after the
// speed that equals a flight's wing name is a target. These keep such references whole
// when flights are renamed or removed; they work on the records only.
#include <QList>
#include <QString>
#include <QStringList>

#include "mission/MissionRecord.h"

// Wing names of the flights, other than those at the indexes in skip, with a route
// point aiming at one of wings; in flight order, each once.
QStringList FlightsAimingAt(const MissionRecord& mission, const QStringList& wings,
                            const QList<int>& skip = {});

// Every route point aiming at from aims at to instead.
void RenameRouteTargets(MissionRecord& mission, const QString& from, const QString& to);

// Every route point aiming at one of wings loses its target (the wing name and the point
// number after it), so the game flies it as a plain point. Returns the wing names of the
// flights that had such a point, in flight order.
QStringList DropRouteTargets(MissionRecord& mission, const QStringList& wings);
