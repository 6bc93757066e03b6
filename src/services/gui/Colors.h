#pragma once
// The one place where Windows colour values (&HBBGGRR, red in the lowest byte) meet
// QColor. A value with the high bit set names a system colour (&H80000000 + the
// GetSysColor index), resolved from the application's palette; an unknown index gives
// the window colour.
#include <QColor>

#include "services/DialogService.h"

QColor ColorFromRef(ColorRef ref);
// Always a plain RGB value (high byte 0); the alpha is dropped.
ColorRef RefFromColor(const QColor& color);
