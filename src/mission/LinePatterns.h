#pragma once
// Small text routines the mission reader (and the text builder) use to recognise lines.
// No state, no logging: every routine has a defined result for any input.
#include <QString>
#include <QStringView>

// Wildcard match of a whole text: "*" any run of characters, "?" one character, "#" one
// decimal digit; every other character matches itself exactly. Callers pass the
// lower-cased line and a lower-case pattern, so letter case never matters.
bool MatchesPattern(QStringView text, QStringView pattern);

// The text without leading and trailing blanks (spaces only, as the files use them).
QStringView TrimBlanks(QStringView text);

// The value of an item line: the second token when the trimmed line splits at single
// blanks into exactly two tokens, else "" (a key alone, several values, two blanks in a row).
QString GetValue(QStringView line);

// The value of the first decimal digit in the text; -1 when it has none.
int GetNumber(QStringView text);

// The first word of the trimmed line (up to the first blank), as it stands.
QStringView FirstWord(QStringView trimmedLine);
