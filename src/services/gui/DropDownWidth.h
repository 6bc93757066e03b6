#pragma once
// Widening a combo box's drop-down list to its widest item, as every drop-down list of
// the program does when it opens. The drop-down width is the list view's minimum width
// (the combo box's own width until widened); it only ever grows.
#include <QComboBox>
#include <QObject>

// Widens the drop-down of combo to its widest item plus 30 pixels, at most the screen
// width less 20. False for no combo box or an empty one; true otherwise, also when the
// drop-down was already wide enough and nothing changed.
bool SetDropDownWidth(QComboBox* combo);

// Makes every combo box inside window (present now) widen its drop-down when the user
// opens it (mouse press or key press on it).
void WidenDropDownsOnOpen(QWidget* window);
