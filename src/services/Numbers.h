#pragma once
// Numbers in mission files and settings, always in the C locale whatever the user's:
// a text's value is its leading number ("." as the decimal point), 0 when it has none.
#include <QString>

double Val(const QString& text);
// True when the whole trimmed text is one number (sign, digits, ".", exponent).
bool IsNumeric(const QString& text);
