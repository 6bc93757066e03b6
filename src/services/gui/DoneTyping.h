#pragma once
// When the user is done typing in a box: Enter, or the focus leaving it for another
// control of the program. Switching to another program is not being done: the box keeps
// what was typed and gets the focus back with its window, and the check of what was typed
// (and its refusal) comes once the user leaves the box there. Nothing here fails.
#include <QLineEdit>
#include <functional>

// True while no window of the program is active: the user is in another program.
bool InOtherProgram();

// Calls done() when the user is done with box (see above). done() is the box's commit: it
// checks for itself whether the box was typed into. The watch lives as long as box.
void WhenDoneTyping(QLineEdit* box, std::function<void()> done);
