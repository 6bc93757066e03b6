#pragma once
// A named pipe that takes a file's name at the very moment the program opens it: what a
// reader meets when another process swaps the file between a look at the name and the
// open. The test program's open() stands in for the system's: for the one armed path it
// first replaces whatever is there by a pipe, then opens. An open of that path that
// would wait for a writer (read-only, no O_NONBLOCK) is counted and made without waiting,
// so the test fails instead of hanging. Every other open goes straight to the system.
//
// The same open() can also hold the open of one path, as a slow disk would hold a read:
// a test then sees on which thread, and while what else, the file is being read.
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

namespace held_open {
// The next opens of path wait in open() until Release, or five seconds at most, so that
// an open on the test's own thread fails the test instead of hanging it.
void Hold(const QString& path);
// Whether an open of the held path is waiting now.
bool Holding();
// Lets the held opens go on, and the next ones straight through.
void Release();
}  // namespace held_open
