#pragma once
// Gives a window's input controls the user's text and background colours. A control is
// chosen by its object name: it contains "txt", "cbo", "lst", "grd" or "list" (letter
// case as written), and is not "imglst". Qt's own inner widgets ("qt_...") follow their
// owner.
#include <QWidget>

#include "services/DialogService.h"

void ApplyColors(QWidget* window, ColorRef foreColor, ColorRef backColor);

// True when ApplyColors colours a control of that name.
bool IsColoredControlName(const QString& name);
