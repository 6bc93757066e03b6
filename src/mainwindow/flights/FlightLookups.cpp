#include "mainwindow/flights/FlightLookups.h"

#include <cmath>

#include "mainwindow/AppContext.h"

namespace flights {

QString PlaneName(const AppContext&, const QString& name) { return name; }
bool KnownAircraft(const AppContext&, const QString&) { return false; }
bool Flyable(const AppContext&, const QString&) { return false; }
bool NoseArtAllowed(const AppContext&, const QString&) { return false; }
QString PlaneFolder(const AppContext&, const QString&) { return {}; }
int AircraftIndex(const AppContext&, const QString&) { return -1; }
QString AircraftDisplayName(const AppContext&, int) { return {}; }
QStringList* AircraftWeapons(AppContext&, int) { return nullptr; }
QString WeaponCode(const AppContext&, const QString&, const QString&) { return {}; }
QString ColorByGroup(const AppContext&, const QString&) { return {}; }
QString CountryByGroup(const AppContext&, const QString&) { return "Unknown"; }
QString CntyNameByGroup(const AppContext&, const QString&) { return "None"; }
QString UserDataByGroup(const AppContext&, const QString&) { return {}; }
bool CountriesLoaded(const AppContext&) { return false; }
QString MissionClock(const QString& hoursText) {
    bool ok = false;
    const double h = hoursText.trimmed().toDouble(&ok);
    if (!ok) return "12:00";
    const int total = int(std::lround(h * 60));
    return QString("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QChar('0'));
}
SkinFolder FindSkinFolder(const AppContext&, const QString&) { return {}; }

}  // namespace flights
