#pragma once
// The briefing-sound line that a mission gets when a sound file is attached to it. The
// game finds the sound relative to its own folder, so only a file inside the game folder
// can be named.
#include <QString>

// "  briefSound " followed by soundPath relative to gamePath with "/" separators; "" when
// soundPath's folder does not lie inside gamePath (or either is empty). The folders are
// resolved through their links; the file's own name is not: the sound is written there,
// in place of any link.
QString BriefSoundLineFor(const QString& gamePath, const QString& soundPath);
