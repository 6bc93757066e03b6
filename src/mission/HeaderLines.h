#pragma once
// The lines of a mission's [MAIN] section that the program reads and edits: which value a
// line holds, the value the reader takes from it, and whether an edit of a value can be
// saved on a mission. The reader, the text builder and the windows share these rules, so
// a control is on exactly where the builder can write its value back. Nothing here fails.
#include <QString>
#include <QStringView>

#include "mission/MissionRecord.h"

enum class HeaderKey {
    Other,
    Map,
    CloudType,
    CloudHeight,
    Time,
    TimeConstant,
    WeaponsConstant,
    Player,
    PlayerNum,
    Sound
};

// The value a [MAIN] line holds, by its first word (any letter case); a sound line also
// needs a blank after it. trimmed: the line without its outer blanks.
HeaderKey HeaderKeyOf(QStringView trimmed);

// The value the reader takes from a line of key: the text of its one value when that is
// understood, else "" (a word too many, two blanks in a row, a number outside its field).
// The map and sound lines have rules of their own: "".
QString HeaderLineValue(HeaderKey key, QStringView trimmed);

// The first line of key in mission's [MAIN] section whose value the reader did not
// understand, as "Line <n> of the mission is not understood: <line>"; "" when none.
QString UnreadHeaderLine(const MissionRecord& mission, HeaderKey key);

// Why an edit of key cannot be saved on mission: "" when it can; else the reason, fit for
// the user: the mission was not read completely or its file may not be written, it has no
// [MAIN] section, or a line of that key in it was not understood (the builder would write
// over a value the reader did not take).
QString HeaderEditProblem(const MissionRecord& mission, HeaderKey key);
