#pragma once
// The mouse wheel changes a list or a number box only while the box has the keyboard
// focus: scrolling over a panel never edits. Such a box takes the focus by a click or Tab,
// never by the wheel; a wheel turned over it without the focus goes on to its parents, as
// over any other part of the window. Nothing here fails.
#include <QWidget>

// Applies this to every drop-down list and spin box (the time picker among them) inside
// window, present now.
void WheelOnlyWithFocus(QWidget* window);
