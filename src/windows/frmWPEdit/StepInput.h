#pragma once
// What the duplicate-flight dialog accepts in its four boxes and the unit tooltips it
// shows beside them. Qt Core only, so tests call it without a window.
#include <QString>
#include <optional>

namespace wpedit {

// The box's value when its text counts as a number: signs and a decimal point are
// allowed, the value is the leading number rounded half to even. std::nullopt for an
// empty text, a non-number, a number outside the 16-bit range the caller works in, or a
// negative number in a box whose range does not go below 0.
std::optional<qint16> AcceptedNumber(const QString& text, bool negativeAllowed = true);

// True for a lone minus sign in a box that takes negative numbers: the start of one,
// kept in the box without a value until a digit follows.
bool IsSignAlone(const QString& text, bool negativeAllowed);

// Tooltips of the height and distance boxes ("33 feet" for "10") and of the speed box
// ("6 Mph" for "10"); the number part is empty when the text is no number.
QString FeetTip(const QString& metres);
QString MphTip(const QString& kmh);

}  // namespace wpedit
