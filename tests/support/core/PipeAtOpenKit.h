#pragma once
// A named pipe that takes a file's name at the very moment the program opens it: what a
// reader meets when another process swaps the file between a look at the name and the
// open. The test program's open() stands in for the system's: for the one armed path it
// first replaces whatever is there by a pipe, then opens. An open of that path that
// would wait for a writer (read-only, no O_NONBLOCK) is counted and made without waiting,
// so the test fails instead of hanging. Every other open goes straight to the system.
#include <QString>

namespace pipe_at_open {
// The next open of path finds a pipe there; opens of path are watched until Disarm.
void Arm(const QString& path);
// Stops watching the armed path.
void Disarm();
// Whether the armed open has happened.
bool Swapped();
// How many opens of the armed path would have waited for a writer since Arm.
int WaitingOpens();
}  // namespace pipe_at_open
