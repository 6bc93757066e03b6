#pragma once
// Unit conversions between metric and imperial measurements, exchanged as text. A text
// that is no number (an empty one too) gives an empty text. Numbers are read and written
// in the C locale, so a stored "12.5" means 12.5 under any user locale. Results are
// rounded half to even.
#include <QString>

QString MilesToKm(const QString& miles);               // also mph to km/h; whole numbers
QString KmToMiles(const QString& km);                  // also km/h to mph; whole numbers
QString MetersToFeet(const QString& meters);           // whole numbers
QString FeetToMeters(const QString& feet);             // whole numbers
QString DecametersToMiles(const QString& decameters);  // tens of metres to miles, 2 decimals

// The part of a number text before its decimal point or comma ("12.75" gives "12",
// "1,234.5" gives "1"); a text with neither comes back unchanged.
QString IntPart(const QString& numberText);
